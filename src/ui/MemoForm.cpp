#include "MemoForm.h"

#include <QPlainTextEdit>

namespace fagmosaik {

TMemoForm::TMemoForm(const FormDesign& design, const MemoDesign& memo, QStringList lines, ColourSource mainWindowColour,
                     QWidget* parent)
    : TSecondaryForm(design, std::move(mainWindowColour), parent), m_memoDesign(memo), m_lines(std::move(lines)) {}

void TMemoForm::buildControls() {
    const MemoDesign& d = m_memoDesign;
    m_memo1 = addMemo("Memo1", d.left, d.top, d.width, d.height);
    if (d.font == MemoFont::StandardBold) m_memo1->setFont(standardBoldFont());
    setLines(m_memo1, m_lines);
}

QPlainTextEdit* TMemoForm::Memo1() {
    ensureControls();
    return m_memo1;
}

}  // namespace fagmosaik
