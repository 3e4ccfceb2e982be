#include "SecondaryForm.h"

#include "QtText.h"

#include <QEvent>

namespace fagmosaik {

TSecondaryForm::TSecondaryForm(const FormDesign& design, ColourSource mainWindowColour, QWidget* parent)
    : QDialog(parent), m_mainWindowColour(std::move(mainWindowColour)) {
    setObjectName(QString::fromUtf8(design.name));
    setProperty("kind", "window");
    setWindowTitle(QString::fromUtf8(design.caption));
    setAutoFillBackground(true);
    setColour(toQColor(design.colour));
    // The windows' own font, used by controls that have none of their own.
    setFont(toQFont(Font{U"MS Sans Serif", 8, {}, clWindowText}));
    setFixedSize(design.width - FrameWidth, design.height - FrameHeight);
    move(design.left, design.top);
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

bool TSecondaryForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// Showing the window modally activates it; some window managers never report
// that activation, so the colour is taken on showing as well.
void TSecondaryForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

}  // namespace fagmosaik
