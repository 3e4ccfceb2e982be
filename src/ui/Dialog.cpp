#include "Dialog.h"

#include "Controls.h"
#include "QtText.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace fagmosaik {

namespace {

void place(QWidget* control, const char* name, const char* kind, int left, int top, int width, int height) {
    control->setObjectName(QString::fromUtf8(name));
    control->setProperty("kind", kind);
    control->setGeometry(left, top, width, height);
}

}  // namespace

TOKBottomDlg::TOKBottomDlg(ColourSource mainWindowColour, QWidget* parent)
    : QDialog(parent), m_mainWindowColour(std::move(mainWindowColour)) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setProperty("kind", "window");
    setWindowTitle(QStringLiteral("Særlig valgmulighed med 3 fremmedsprog, hvoraf mindst 2 er på A-niveau"));
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    setPaletteColour(this, QPalette::Window, toQColor(clBtnFace));
    setFont(toQFont(Font{U"MS Sans Serif", 8, {}, clWindowText}));
}

void TOKBottomDlg::ensureControls() {
    if (m_label1) return;
    m_label1 = new QLabel(
        QStringLiteral(" I stedet for et opgraderet B-niveau fag kan du vælge latinC og et valgfag mere på C-niveau. "
                       "Vil du det?"),
        this);
    place(m_label1, "Label1", "label", 8, 8, 665, 25);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setAutoFillBackground(true);
    setPaletteColour(m_label1, QPalette::Window, toQColor(clBtnFace));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(15);
    m_label1->setFont(labelFont);

    m_bevel1 = new TBevel(this);
    place(m_bevel1, "Bevel1", "bevel", 8, 8, 665, 25);

    m_okBtn = new QPushButton(QStringLiteral("JA"), this);
    place(m_okBtn, "OKBtn", "button", 239, 36, 75, 25);
    m_okBtn->setDefault(true);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);

    m_cancelBtn = new QPushButton(QStringLiteral("NEJ"), this);
    place(m_cancelBtn, "CancelBtn", "button", 327, 36, 75, 25);
    m_cancelBtn->setAutoDefault(false);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_okBtn, m_cancelBtn);
}

QLabel* TOKBottomDlg::Label1() {
    ensureControls();
    return m_label1;
}

TBevel* TOKBottomDlg::Bevel1() {
    ensureControls();
    return m_bevel1;
}

QPushButton* TOKBottomDlg::OKBtn() {
    ensureControls();
    return m_okBtn;
}

QPushButton* TOKBottomDlg::CancelBtn() {
    ensureControls();
    return m_cancelBtn;
}

// Built before Qt shows the dialog, so the controls are shown with it.
void TOKBottomDlg::setVisible(bool visible) {
    if (visible) ensureControls();
    QDialog::setVisible(visible);
}

void TOKBottomDlg::FormActivate() {
    if (m_mainWindowColour) setPaletteColour(this, QPalette::Window, m_mainWindowColour());
}

bool TOKBottomDlg::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// Showing the dialog modally activates it; the colour is taken on showing too,
// for window managers that never report the activation.
void TOKBottomDlg::showEvent(QShowEvent* event) {
    centreOnDesktop();
    FormActivate();
    QDialog::showEvent(event);
    m_okBtn->setFocus();
}

void TOKBottomDlg::centreOnDesktop() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(desktop.center());
    move(frame.topLeft());
}

}  // namespace fagmosaik
