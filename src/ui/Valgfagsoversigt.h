#pragma once
// Overview of the school's electives at A, B and C level, listed afresh each
// time the window is activated. Shown modally from the main menu.

#include "SecondaryForm.h"
#include "engine/WindowTexts.h"

class QLabel;
class QPlainTextEdit;

namespace fagmosaik {

class TValgfagsform : public TSecondaryForm {
    Q_OBJECT
public:
    TValgfagsform(ElectiveLists lists, ColourSource mainWindowColour, QWidget* parent);

    QLabel* Label1();
    QLabel* Label2();
    QLabel* Label3();
    QPlainTextEdit* MemoA();
    QPlainTextEdit* MemoB();
    QPlainTextEdit* MemoC();

public Q_SLOTS:
    void FormActivate() override;

protected:
    void buildControls() override;

private:
    ElectiveLists m_lists;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QPlainTextEdit* m_memoA = nullptr;
    QPlainTextEdit* m_memoB = nullptr;
    QPlainTextEdit* m_memoC = nullptr;
};

}  // namespace fagmosaik
