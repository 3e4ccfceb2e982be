#pragma once
// The control classes the windows are built from where a plain Qt widget does
// not behave like the design's control: the combo box that runs its handler
// only for a pick from its list, the panel with a raised or lowered inner
// bevel, and the bevel frame.

#include <QComboBox>
#include <QFrame>
#include <QPalette>

class QPaintEvent;

namespace fagmosaik {

// Sets a colour role in every colour group.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// Sets a text colour role for the active and inactive groups only, so that a
// disabled control keeps the greyed text of the platform.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// An editable combo box. Typing into its text field runs no handler: only an
// item picked from the list (the mouse or keyboard in the open list, or the
// Up and Down keys on the closed box) emits picked(). The completer and the
// combo box's own Return and editing-finished handling are removed, since Qt
// would otherwise take typed text that equals an item as a pick.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

signals:
    // An item was picked; currentText() is its text.
    void picked();
    // The user changed the text field by typing.
    void textTyped(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel picks nothing: scrolling past a closed box must not make a choice.
    void wheelEvent(QWheelEvent* event) override;

private:
    void pickByStep(int step);
};

// A panel: filled in its colour, a one-pixel inner bevel (raised or lowered)
// and a centred caption. Mouse down, click (release inside) and mouse up are
// reported in that order, as the design's handlers expect.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool lowered() const { return m_lowered; }
    void setLowered(bool lowered);

signals:
    void mouseDown();
    void clicked();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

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
