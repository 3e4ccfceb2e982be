#include "Dialog.h"

#include "Controls.h"
#include "QtText.h"
#include "engine/WindowTexts.h"

#include <QLabel>
#include <QPushButton>

namespace fagmosaik {

namespace {

constexpr DialogDesign Design{"OKBottomDlg", ThreeLanguageCaption, 680, 66, clBtnFace};

}  // namespace

TOKBottomDlg::TOKBottomDlg(ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent) {}

void TOKBottomDlg::buildControls() {
    m_label1 = addLabel("Label1", ThreeLanguageQuestion, 8, 8, 665, 25, clBtnFace, Qt::AlignLeft);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(15);
    m_label1->setFont(labelFont);
    // The question stays on one line: where Arial's metric twin needs more
    // than the design's width, label and window widen, and the buttons keep
    // their place from the middle.
    const int extra = widenFor(m_label1, m_label1->fontMetrics().horizontalAdvance(m_label1->text()));

    place(new TBevel(this), "Bevel1", "bevel", 8, 8, m_label1->width(), 25);

    m_okBtn = new QPushButton(toQString(ThreeLanguageYes), this);
    place(m_okBtn, "OKBtn", "button", 239 + extra / 2, 36, 75, 25);
    m_okBtn->setDefault(true);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);

    m_cancelBtn = new QPushButton(toQString(ThreeLanguageNo), this);
    place(m_cancelBtn, "CancelBtn", "button", 327 + extra / 2, 36, 75, 25);
    m_cancelBtn->setAutoDefault(false);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_okBtn, m_cancelBtn);
}

QLabel* TOKBottomDlg::Label1() {
    ensureControls();
    return m_label1;
}

QPushButton* TOKBottomDlg::OKBtn() {
    ensureControls();
    return m_okBtn;
}

QPushButton* TOKBottomDlg::CancelBtn() {
    ensureControls();
    return m_cancelBtn;
}

// Each showing starts with the focus on "JA".
void TOKBottomDlg::showEvent(QShowEvent* event) {
    TSecondaryForm::showEvent(event);
    m_okBtn->setFocus();
}

}  // namespace fagmosaik
