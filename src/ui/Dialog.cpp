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

    Label1 = new QLabel(
        QStringLiteral(" I stedet for et opgraderet B-niveau fag kan du vælge latinC og et valgfag mere på C-niveau. "
                       "Vil du det?"),
        this);
    place(Label1, "Label1", "label", 8, 8, 665, 25);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    setPaletteColour(Label1, QPalette::Window, toQColor(clBtnFace));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(15);
    Label1->setFont(labelFont);

    Bevel1 = new TBevel(this);
    place(Bevel1, "Bevel1", "bevel", 8, 8, 665, 25);

    OKBtn = new QPushButton(QStringLiteral("JA"), this);
    place(OKBtn, "OKBtn", "button", 239, 36, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton(QStringLiteral("NEJ"), this);
    place(CancelBtn, "CancelBtn", "button", 327, 36, 75, 25);
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(OKBtn, CancelBtn);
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
    OKBtn->setFocus();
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
