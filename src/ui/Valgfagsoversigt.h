#pragma once
// Overview of the school's electives at A, B and C level, listed afresh from
// the school profile each time the window is activated. Shown modally from
// the main menu.

#include "SecondaryForm.h"

class QLabel;
class QPlainTextEdit;

namespace fagmosaik {

struct SchoolProfile;

class TValgfagsform : public TSecondaryForm {
    Q_OBJECT
public:
    TValgfagsform(const SchoolProfile& profile, ColourSource mainWindowColour, QWidget* parent);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* MemoA = nullptr;
    QPlainTextEdit* MemoB = nullptr;
    QPlainTextEdit* MemoC = nullptr;

public slots:
    void FormActivate() override;

private:
    const SchoolProfile& m_profile;
};

}  // namespace fagmosaik
