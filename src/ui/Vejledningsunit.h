#pragma once
// Guidance on using the program. Shown modally from the main menu.

#include "SecondaryForm.h"

class QPlainTextEdit;

namespace fagmosaik {

class TVejledningsform : public TSecondaryForm {
    Q_OBJECT
public:
    TVejledningsform(ColourSource mainWindowColour, QWidget* parent);

    QPlainTextEdit* Memo1();

protected:
    void buildControls() override;

private:
    QPlainTextEdit* m_memo1 = nullptr;
};

}  // namespace fagmosaik
