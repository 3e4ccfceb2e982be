#pragma once
// The three-language dialog: asks whether the pupil takes Latin at C level and
// one more C-level subject instead of an upgraded B-level subject. "JA"
// (Enter) accepts, "NEJ" (Escape, or closing the window) rejects.

#include "SecondaryForm.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace fagmosaik {

class TBevel;

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 680;
    static constexpr int ClientHeight = 66;

    TOKBottomDlg(ColourSource mainWindowColour, QWidget* parent);

    // Built on first show or first asked for: the dialog is rarely needed.
    QLabel* Label1();
    TBevel* Bevel1();
    QPushButton* OKBtn();
    QPushButton* CancelBtn();

    void setVisible(bool visible) override;

public slots:
    // Takes over the main window's colour.
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ensureControls();
    void centreOnDesktop();

    ColourSource m_mainWindowColour;
    QLabel* m_label1 = nullptr;
    TBevel* m_bevel1 = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};

}  // namespace fagmosaik
