#pragma once
// The three-language dialog: asks whether the pupil takes Latin at C level and
// one more C-level subject instead of an upgraded B-level subject. "JA"
// (Enter) accepts, "NEJ" (Escape, or closing the window) rejects.

#include "SecondaryForm.h"

class QLabel;
class QPushButton;

namespace fagmosaik {

class TOKBottomDlg : public TSecondaryForm {
    Q_OBJECT
public:
    TOKBottomDlg(ColourSource mainWindowColour, QWidget* parent);

    QLabel* Label1();
    QPushButton* OKBtn();
    QPushButton* CancelBtn();

protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_label1 = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};

}  // namespace fagmosaik
