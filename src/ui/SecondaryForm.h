#pragma once
// Common ground of the secondary windows (About box, electives overview,
// guidance window, wishes window, three-language dialog): a fixed-size modal
// window whose colour follows the main window's colour each time it is
// activated.
//
// The controls are built when the window is first shown or first asked for
// one: the program creates every window at start, but most are never opened.
//
// A window stands at its design place, and the design's bounds are outer
// bounds on the platform it was made for, where frame and caption take
// FrameWidth and FrameHeight pixels; the client area, in which the controls
// stand at their design coordinates, is the rest. A dialog's design gives its
// client size only, and the dialog is centred on the desktop each time it is shown.

#include "catalogue/Text.h"
#include "engine/Colours.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace fagmosaik {

// The main window's current colour.
using ColourSource = std::function<QColor()>;

struct FormDesign {
    const char* name;
    TextView caption;
    int left, top, width, height;  // outer bounds
    Colour colour;
};

// Centred on the desktop, so only the client area's size is given.
struct DialogDesign {
    const char* name;
    TextView caption;
    int clientWidth, clientHeight;
    Colour colour;
};

class TSecondaryForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;

    TSecondaryForm(const FormDesign& design, ColourSource mainWindowColour, QWidget* parent);
    TSecondaryForm(const DialogDesign& design, ColourSource mainWindowColour, QWidget* parent);

    void setVisible(bool visible) override;

    // Gives a memo these lines (read back by splitting at line breaks, a final break ignored).
    static void setLines(QPlainTextEdit* memo, const QStringList& lines);

public Q_SLOTS:
    // Takes over the main window's colour; a window with more to do on
    // activation extends this.
    virtual void FormActivate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Puts the window's controls in place; called once, by ensureControls.
    virtual void buildControls() = 0;
    void ensureControls();
    // Gives a control its name and kind and puts it at its design place in the client area.
    void place(QWidget* control, const char* name, const char* kind, int left, int top, int width, int height);
    void setColour(const QColor& colour);
    // Widens a control narrower than width to width, and the window by as much,
    // so that a text the design's size is too small for is shown whole: the
    // design was drawn for fonts whose metric twins measure a little wider.
    // Returns by how much.
    int widenFor(QWidget* control, int width);
    // The design's standard font, "Times New Roman" 12 points, in bold.
    static QFont standardBoldFont();
    // A read-only memo in the window's font.
    QPlainTextEdit* addMemo(const char* name, int left, int top, int width, int height);
    // A label of fixed size, filled in its colour, its text at the top: centred unless aligned otherwise.
    QLabel* addLabel(const char* name, TextView caption, int left, int top, int width, int height, Colour colour,
                     Qt::Alignment horizontal = Qt::AlignHCenter);

private:
    TSecondaryForm(const char* name, TextView caption, QSize clientSize, Colour colour, ColourSource mainWindowColour,
                   QWidget* parent);
    void centreOnDesktop();

    ColourSource m_mainWindowColour;
    bool m_centred = false;
    bool m_controlsBuilt = false;
};

}  // namespace fagmosaik
