#pragma once
// A secondary window that shows a fixed text in one read-only memo: the About
// box and the guidance window. Shown modally from the main menu.

#include "SecondaryForm.h"

class QPlainTextEdit;

namespace fagmosaik {

// The window's own font, or the design's standard bold font (TSecondaryForm::standardBoldFont).
enum class MemoFont { Window, StandardBold };

// Where the memo stands in the client area, and in which font.
struct MemoDesign {
    int left, top, width, height;
    MemoFont font;
};

class TMemoForm : public TSecondaryForm {
    Q_OBJECT
public:
    QPlainTextEdit* Memo1();

protected:
    TMemoForm(const FormDesign& design, const MemoDesign& memo, QStringList lines, ColourSource mainWindowColour,
              QWidget* parent);

    void buildControls() override;

private:
    MemoDesign m_memoDesign;
    QStringList m_lines;
    QPlainTextEdit* m_memo1 = nullptr;
};

}  // namespace fagmosaik
