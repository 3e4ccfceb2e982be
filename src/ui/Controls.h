#pragma once
// The control classes the windows are built from where a plain Qt widget does
// not behave like the design's control: the combo box that runs its handler
// only for a pick from its list, the panel with a raised or lowered inner
// bevel, and the bevel frame. Every control that takes the keyboard shows
// where the focus is, also when it is empty or read-only.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

class QPainter;
class QPaintEvent;

namespace fagmosaik {

// Sets a colour role in every colour group.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// Sets a text colour role for the active and inactive groups only, so that a
// disabled control keeps the greyed text of the platform.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Draws the focus ring over a control's two-pixel border, in the highlight colour.
void drawFocusRing(QPainter& painter, const QRect& bounds, const QPalette& palette);

// An editable combo box. Typing into its text field runs no handler: only an
// item picked from the open list (a click, or Return on the highlighted item)
// emits picked(). Up and Down on the closed box open the list and pick
// nothing, so that a stray arrow key cannot throw a plan away; Escape closes
// the list without a pick. The completer and the combo box's own Return and
// editing-finished handling are removed, since Qt would otherwise take typed
// text that equals an item as a pick.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

Q_SIGNALS:
    // An item was picked; currentText() is its text.
    void picked();
    // The user changed the text field by typing.
    void textTyped(const QString& text);

protected:
    // Ctrl+Z takes back the last pick, not the typing in the text field.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel picks nothing: scrolling past a closed box must not make a choice.
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A one-line edit that shows its focus. A read-only edit too narrow for its
// text shows the whole text in a tip when it takes the focus and under the
// mouse; the keyboard scrolls it, and a screen reader reads it whole as the
// edit's value.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The text is wider than the room the edit shows it in.
    bool textCutOff() const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the whole text at pos (global) when the edit is read-only and its text cut off.
    bool showWholeText(const QPoint& pos);
};

// A memo that shows its focus; Tab leaves it, as it holds no typing.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    // The border belongs to the memo itself, not to its viewport's paintEvent.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A panel: filled in its colour, a one-pixel inner bevel (raised or lowered)
// and a centred caption, which may use the whole width, bevel included, and
// breaks at blanks where one line is too narrow for it. Mouse down, click (release inside) and mouse up are
// reported in that order, as the design's handlers expect. It is a button to
// the keyboard and to a screen reader: Tab reaches it (a click does not focus
// it), and Space, Return and the accessible press action report the same three
// signals as a click. A checkable panel's checked state is set by its owner
// only; activating it does not toggle it.
class TPanel : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool lowered() const { return m_lowered; }
    void setLowered(bool lowered);

Q_SIGNALS:
    void mouseDown();
    void clicked();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    QString m_caption;
    bool m_lowered = false;
    bool m_pressed = false;
};

// A lowered frame drawn over other controls; it takes no input.
class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
};

}  // namespace fagmosaik
