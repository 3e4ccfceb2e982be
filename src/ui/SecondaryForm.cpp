#include "SecondaryForm.h"

#include "Controls.h"
#include "QtText.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>

namespace fagmosaik {

TSecondaryForm::TSecondaryForm(const char* name, TextView caption, QSize clientSize, Colour colour,
                               ColourSource mainWindowColour, QWidget* parent)
    : QDialog(parent), m_mainWindowColour(std::move(mainWindowColour)) {
    setObjectName(QString::fromUtf8(name));
    setProperty("kind", "window");
    setWindowTitle(toQString(caption));
    setAutoFillBackground(true);
    setColour(toQColor(colour));
    // The windows' own font, used by controls that have none of their own.
    setFont(toQFont(Font{U"MS Sans Serif", 8, {}, clWindowText}));
    setFixedSize(clientSize);
}

TSecondaryForm::TSecondaryForm(const FormDesign& design, ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(design.name, design.caption, QSize(design.width - FrameWidth, design.height - FrameHeight),
                     design.colour, std::move(mainWindowColour), parent) {
    move(design.left, design.top);
}

TSecondaryForm::TSecondaryForm(const DialogDesign& design, ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(design.name, design.caption, QSize(design.clientWidth, design.clientHeight), design.colour,
                     std::move(mainWindowColour), parent) {
    m_centred = true;
}

void TSecondaryForm::ensureControls() {
    if (m_controlsBuilt) return;
    m_controlsBuilt = true;
    buildControls();
}

// Built before Qt shows the window, so the controls are shown with it.
void TSecondaryForm::setVisible(bool visible) {
    if (visible) ensureControls();
    QDialog::setVisible(visible);
}

void TSecondaryForm::FormActivate() {
    if (m_mainWindowColour) setColour(m_mainWindowColour());
}

void TSecondaryForm::setColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void TSecondaryForm::place(QWidget* control, const char* name, const char* kind, int left, int top, int width,
                           int height) {
    control->setObjectName(QString::fromUtf8(name));
    control->setProperty("kind", kind);
    control->setGeometry(left, top, width, height);
}

int TSecondaryForm::widenFor(QWidget* control, int width) {
    const int extra = width - control->width();
    if (extra <= 0) return 0;
    control->resize(width, control->height());
    setFixedSize(this->width() + extra, height());
    return extra;
}

QFont TSecondaryForm::standardBoldFont() {
    return toQFont(Font{U"Times New Roman", 12, {.bold = true}, clWindowText});
}

QPlainTextEdit* TSecondaryForm::addMemo(const char* name, int left, int top, int width, int height) {
    auto* memo = new QPlainTextEdit(this);
    place(memo, name, "memo", left, top, width, height);
    memo->setReadOnly(true);
    // The texts are broken into lines as written; a window whose lines this
    // platform's font makes wider than its memo widens the memo (TMemoForm).
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The design's memos keep their text close to the frame; the guidance text needs the room.
    memo->document()->setDocumentMargin(0);
    return memo;
}

QLabel* TSecondaryForm::addLabel(const char* name, TextView caption, int left, int top, int width, int height,
                                 Colour colour, Qt::Alignment horizontal) {
    auto* label = new QLabel(toQString(caption), this);
    place(label, name, "label", left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setAutoFillBackground(true);
    setPaletteColour(label, QPalette::Window, toQColor(colour));
    return label;
}

void TSecondaryForm::setLines(QPlainTextEdit* memo, const QStringList& lines) {
    QString text = lines.join(QLatin1Char('\n'));
    // An empty last line exists only with a break of its own; otherwise a final
    // break would add an empty line below the text that takes room but says nothing.
    if (!lines.isEmpty() && lines.back().isEmpty()) text += QLatin1Char('\n');
    memo->setPlainText(text);
}

bool TSecondaryForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// Showing the window modally activates it; some window managers never report
// that activation, so the colour is taken on showing as well.
void TSecondaryForm::showEvent(QShowEvent* event) {
    if (m_centred) centreOnDesktop();
    FormActivate();
    QDialog::showEvent(event);
}

// On the desktop the main window is on.
void TSecondaryForm::centreOnDesktop() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(desktop.center());
    move(frame.topLeft());
}

}  // namespace fagmosaik
