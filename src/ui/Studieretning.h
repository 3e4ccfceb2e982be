#pragma once
// The main window of Fagmosaik: builds its widgets once from the window
// model's design table, turns each user action into a handler of the engine
// acting on the pupil's session, and renders the session's window model into
// the widgets. It applies no rule of its own (see the README's map).
// Rendering draws again only the controls whose model changed since they were
// last drawn, and touches a widget only where it differs from the model, so
// nothing flickers and text the user typed stays until the program writes that field.

#include "QtDialogs.h"
#include "engine/ChoiceEngine.h"
#include "engine/KeyboardAccess.h"
#include "engine/MainWindowModel.h"
#include "engine/Session.h"
#include "explore/Path.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <type_traits>

class QAction;
class QMenu;
class QPrinter;

namespace fagmosaik {

class TOmprogrammetForm;
class TValgfagsform;
class TOnskeform;
class TVejledningsform;
class TOKBottomDlg;

class TBasisForm : public QMainWindow {
    Q_OBJECT
public:
    // What the window's outer bounds hold besides the client area
    // (engine/KeyboardAccess.h), whatever the window manager draws.
    static constexpr int FrameWidth = fagmosaik::FrameWidth;
    static constexpr int FrameHeight = fagmosaik::FrameHeight;

    // Builds the widgets and runs FormCreate, for a school under the 2005 rules or today's.
    explicit TBasisForm(const SchoolProfile& profile, QWidget* parent = nullptr);
    explicit TBasisForm(const TodaysProfile& profile, QWidget* parent = nullptr);
    ~TBasisForm() override;

    // The windows this one shows; set once, right after they are created.
    void attachWindows(TOmprogrammetForm* omprogrammetForm, TValgfagsform* valgfagsform,
                       TVejledningsform* vejledningsform, TOKBottomDlg* okBottomDlg);

    // The wishes window, opened from "Find studieretning"; set once, right after it is created.
    void attachWishesWindow(TOnskeform* onskeform) { m_onskeform = onskeform; }

    // Puts a plan into the window as the pupil's own clicks would: the area, the
    // direction and each pick through their handlers, from whatever state the
    // window is in, so that "Fortryd valg" takes the picks back one by one.
    void applyPath(AreaIndex area, const Text& direction, const explore::Path& picks);

    const Session& session() const { return m_session; }
    const MainWindowModel& model() const { return m_session.window(); }
    const ChoiceEngine& engine() const { return m_engine; }
    // Brings every widget up to date with the session's window model.
    void render();

    // The window's current fill colour, which the other windows take over.
    QColor windowColour() const;
    // The area holding the controls; its coordinates are the design's client coordinates.
    QWidget* clientArea() const { return m_client; }
    QWidget* control(Ctl id) const { return m_widgets[static_cast<std::size_t>(id)]; }
    QAction* menuAction(Menu id) const { return m_actions[static_cast<std::size_t>(id)]; }

public Q_SLOTS:
    void FormCreate();
    // A menu item, by what it does (engine/Actions.h).
    void MenuItemClick(Menu id);
    void Luk1Click();
    void Filer1Click();
    void FindStudieretning1Click();
    void Vejledning1Click();
    void Om1Click();
    void StudieretningComboBoxClick();
    void ComboBoxClick();
    void Fortrydvalg1Click();
    void Print1Click();

protected:
    // Asks for the keyboard when shown, also where no window manager gives it.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenu();
    // Tab order, the controls that take no focus, headings tied to their boxes.
    void setUpKeyboard();
    void connectHandlers();
    void renderWindow();
    void renderControl(Ctl id);
    void renderMenu();
    // What a screen reader says about a control, from the session as shown.
    void renderAccessibleText(Ctl id);
    // Controls out of view leave the Tab order; the focus does not stay on one.
    void renderFocus();
    // The text a combo box shows: the picked item, or what was typed into it.
    Text shownText(Ctl combo) const;
    // One of the two profiles.
    TBasisForm(const SchoolProfile* school, const TodaysProfile* todays, QWidget* parent);
    // Runs a handler of the engine on the session and shows the result.
    template <class... Args>
    void dispatch(void (ChoiceEngine::*handler)(Session&, Args...) const, std::type_identity_t<Args>... args);

    // A control as it was last drawn: its model, and the font and colour it showed.
    struct DrawnControl {
        Control control;
        Font font;
        Colour colour = 0;
        friend bool operator==(const DrawnControl&, const DrawnControl&) = default;
    };

    Session m_session;
    std::array<std::optional<DrawnControl>, ControlCount> m_drawn{};
    QtDialogs m_dialogs;
    ChoiceEngine m_engine;

    QWidget* m_client = nullptr;
    std::array<QWidget*, ControlCount> m_widgets{};
    std::array<QAction*, MenuItemCount> m_actions{};
    // The focus policy of each control in the Tab order while it is in view.
    std::array<Qt::FocusPolicy, ControlCount> m_focusPolicies{};

    TOmprogrammetForm* m_omprogrammetForm = nullptr;
    TValgfagsform* m_valgfagsform = nullptr;
    TOnskeform* m_onskeform = nullptr;
    TVejledningsform* m_vejledningsform = nullptr;
    // Made at the first printout; keeps the user's printer and file choice until the program ends.
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace fagmosaik
