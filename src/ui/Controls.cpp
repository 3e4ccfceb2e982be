#include "Controls.h"

#include "AccessibleControls.h"
#include "engine/KeyboardAccess.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>

namespace fagmosaik {

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(p);
}

void drawFocusRing(QPainter& painter, const QRect& bounds, const QPalette& palette) {
    constexpr int Width = 2;
    painter.save();
    painter.setPen(
        QPen(palette.color(QPalette::Active, QPalette::Highlight), Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen of width 2 on a rectangle one pixel inside covers the outer two pixels.
    painter.drawRect(QRectF(bounds).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    painter.restore();
}

namespace {

// Rows of the drop-down list are 19 pixels high, as designed.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
    static constexpr int ItemHeight = 19;
};

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    installControlAccessibility();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt's editable combo box picks an item equal to the typed text on Return
    // and when editing finishes; here typing must never pick.
    disconnect(lineEdit(), nullptr, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::textTyped);

    auto* list = new QListView(this);
    list->setItemDelegate(new ItemHeightDelegate(list));
    list->setUniformItemSizes(true);
    setView(list);

    connect(this, &QComboBox::activated, this, [this] { Q_EMIT picked(); });
}

bool TComboBox::event(QEvent* event) {
    // Left unaccepted, the key goes on to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return true;
    return QComboBox::event(event);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        event->ignore();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    // Qt would pick with the arrows and the page keys at once; a closed box
    // follows the rule every front end keeps (engine/KeyboardAccess.h). Home,
    // End and letters go to the text field, where they pick nothing.
    std::optional<BoxKey> key;
    switch (event->key()) {
    case Qt::Key_Up:
        key = BoxKey::Up;
        break;
    case Qt::Key_Down:
        key = BoxKey::Down;
        break;
    case Qt::Key_PageUp:
        key = BoxKey::PageUp;
        break;
    case Qt::Key_PageDown:
        key = BoxKey::PageDown;
        break;
    default:
        break;
    }
    if (key && (plain || !opensList(*key))) {
        if (opensList(*key)) showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void TComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    drawFocusRing(painter, rect(), palette());
}

bool TEdit::textCutOff() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // Qt scrolls the text once it, one pixel and the cursor are wider than the
    // contents less two pixels a side.
    return fontMetrics().horizontalAdvance(text()) + 2 > contents.width() - 4;
}

bool TEdit::showWholeText(const QPoint& pos) {
    if (!isReadOnly() || !textCutOff()) return false;
    QToolTip::showText(pos, text(), this);
    return true;
}

bool TEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (!showWholeText(static_cast<QHelpEvent*>(event)->globalPos())) QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    showWholeText(mapToGlobal(QPoint(0, height())));
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (QToolTip::isVisible() && QToolTip::text() == text()) QToolTip::hideText();
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    drawFocusRing(painter, rect(), palette());
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

bool TMemo::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        drawFocusRing(painter, rect(), palette());
    }
    return handled;
}

void TMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    update();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

TPanel::TPanel(QWidget* parent) : QAbstractButton(parent) {
    installControlAccessibility();
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // The keyboard and the accessible press go through the button's own click,
    // which reports pressed, then clicked: the same order as the mouse below.
    connect(this, &QAbstractButton::pressed, this, &TPanel::mouseDown);
    connect(this, &QAbstractButton::clicked, this, [this] {
        Q_EMIT clicked();
        Q_EMIT mouseUp();
    });
}

void TPanel::setCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void TPanel::setLowered(bool lowered) {
    if (lowered == m_lowered) return;
    m_lowered = lowered;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), m_lowered, 1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), CaptionFlags, m_caption);
    if (hasFocus()) {
        // A dotted frame inside the bevel, as a focused button shows it; drawn
        // here, since the style would draw it only after keyboard use.
        painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine));
        painter.drawRect(inside.adjusted(2, 2, -3, -3));
    }
}

// The mouse is handled here rather than by the button: a release outside the
// panel still reports mouse up, and a click comes before it.
void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    Q_EMIT mouseDown();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
    Q_EMIT mouseUp();
}

void TPanel::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TPanel::nextCheckState() {}

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace fagmosaik
