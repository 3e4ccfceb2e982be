#pragma once
// About box: the program's name and version and three lines of credits.
// Shown modally from the main menu.

#include "SecondaryForm.h"

class QPlainTextEdit;

namespace fagmosaik {

class TOmprogrammetForm : public TSecondaryForm {
    Q_OBJECT
public:
    TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent);

    QPlainTextEdit* Memo1();

protected:
    void buildControls() override;

private:
    QPlainTextEdit* m_memo1 = nullptr;
};

}  // namespace fagmosaik
