#include "MemoForm.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace fagmosaik {

TMemoForm::TMemoForm(const FormDesign& design, const MemoDesign& memo, QStringList lines, ColourSource mainWindowColour,
                     QWidget* parent)
    : TSecondaryForm(design, std::move(mainWindowColour), parent), m_memoDesign(memo), m_lines(std::move(lines)) {}

void TMemoForm::buildControls() {
    const MemoDesign& d = m_memoDesign;
    m_memo1 = addMemo("Memo1", d.left, d.top, d.width, d.height);
    if (d.font == MemoFont::StandardBold) m_memo1->setFont(standardBoldFont());
    setLines(m_memo1, m_lines);
    // Every line in view: the memo is as wide as its widest line, the cursor
    // after it and its frame. Qt's layout keeps a few pixels more past the
    // widest line than the text needs; no scroll bar offers that empty room.
    qreal widest = 0;
    for (const QString& line : m_lines) widest = std::max(widest, QFontMetricsF(m_memo1->font()).horizontalAdvance(line));
    widenFor(m_memo1, static_cast<int>(std::ceil(widest)) + m_memo1->cursorWidth() + 2 * m_memo1->frameWidth());
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QPlainTextEdit* TMemoForm::Memo1() {
    ensureControls();
    return m_memo1;
}

}  // namespace fagmosaik
