/*
 * Draws the main window from the engine's model and turns what a person does in it into engine
 * calls. The constructor builds widgets and menu actions from the model's tables, sets up keyboard
 * and signals, then runs FormCreate, which draws the first state. From then on a click or a pick
 * goes through dispatch: an engine handler works on m_session, and render carries the result over
 * to the widgets. Typed text goes straight from its widget into m_session, without a redraw. The
 * arrays of widgets, actions and focus policies are indexed by id and are filled before
 * connectHandlers and render rely on them.
 */
#include "Studieretning.h"

#include "AccessibleText.h"
#include "Controls.h"
#include "Dialog.h"
#include "engine/Actions.h"
#include "engine/KeyboardAccess.h"
#include "Onskeform.h"
#include "PlanPrinter.h"
#include "QtText.h"
#include "Unit2.h"
#include "Valgfagsoversigt.h"
#include "Vejledningsunit.h"
#include "engine/Printout.h"
#include "explore/ClickPath.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QShowEvent>

namespace fagmosaik {

namespace {

// The render helpers compare before they write, since setting a font or palette makes Qt send
// change events and repaint even when a handler changed nothing.
void renderFont(QWidget* w, const QFont& font) {
    if (w->font() != font) w->setFont(font);
}

// Both colour groups are compared, so a disabled control whose fill alone is out of date is
// corrected too.
void renderFill(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    if (w->palette().color(QPalette::Active, role) != colour || w->palette().color(QPalette::Disabled, role) != colour)
        setPaletteColour(w, role, colour);
}

// Compares the active group only, unlike renderFill: a disabled control's text may have another
// colour without being written anew at each render.
void renderTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    if (w->palette().color(QPalette::Active, role) != colour) setTextColour(w, role, colour);
}

}  // namespace

// The public constructors pass one profile and a null for the other; the private one tells the two
// rule sets apart by which pointer is set.
TBasisForm::TBasisForm(const SchoolProfile& profile, QWidget* parent) : TBasisForm(&profile, nullptr, parent) {}

TBasisForm::TBasisForm(const TodaysProfile& profile, QWidget* parent) : TBasisForm(nullptr, &profile, parent) {}

// Exactly one of school and todays must be non-null. A non-null todays selects Law2017 and its
// engine; otherwise school is dereferenced unchecked for Reform2005.
TBasisForm::TBasisForm(const SchoolProfile* school, const TodaysProfile* todays, QWidget* parent)
    : QMainWindow(parent),
      m_session(todays ? RuleSet::Law2017 : RuleSet::Reform2005),
      m_dialogs(this),
      m_engine(todays ? ChoiceEngine(*todays, m_dialogs) : ChoiceEngine(*school, m_dialogs)) {
    setObjectName(toQString(model()[Ctl::BasisForm].name));
    setProperty("kind", kindName(Kind::Window));
    // A modal question shows the window as the handler has left it so far.
    m_dialogs.setBeforeModal([this] { render(); });

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("BasisFormClient"));
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    // The window's size follows the client area's fixed size; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The order matters: setUpKeyboard and connectHandlers look up the widgets and actions made by
    // the first two calls, and FormCreate ends in a render that needs them all, with the focus
    // policies recorded by setUpKeyboard.
    createControls();
    createMenu();
    setUpKeyboard();
    connectHandlers();
    FormCreate();
}

// Defined here, where QPrinter is a complete type, as deleting the printer held by m_printer
// requires.
TBasisForm::~TBasisForm() = default;

void TBasisForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; only a show asked for by the program activates the window.
    if (!event->spontaneous()) activateWindow();
}

void TBasisForm::attachWindows(TOmprogrammetForm* omprogrammetForm, TValgfagsform* valgfagsform,
                               TVejledningsform* vejledningsform, TOKBottomDlg* okBottomDlg) {
    m_omprogrammetForm = omprogrammetForm;
    m_valgfagsform = valgfagsform;
    m_vejledningsform = vejledningsform;
    m_dialogs.setThreeLanguageDialog(okBottomDlg);
}

// Ids are taken in ascending order, and a child looks up its parent's widget while being built, so
// a parent's id must come before those of its children. Text, font, colours and state are left to
// render.
void TBasisForm::createControls() {
    for (std::size_t i = 1; i < ControlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        const Control& c = model()[id];
        // The slot in m_widgets stays null for a control that does not exist; loops over all the
        // widgets must test for that.
        if (!c.exists) continue;
        // Controls placed directly on the form become children of the client widget, so their
        // design coordinates count from the client area's corner, not from under the menu bar.
        QWidget* parent = (!c.parent || *c.parent == Ctl::BasisForm) ? m_client : control(*c.parent);
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setAutoFillBackground(true);
            w = label;
            break;
        }
        case Kind::Edit: {
            // textEdited is sent for a person's edits and not for setText, so render can write to
            // the box without the text coming back here as typing.
            auto* edit = new TEdit(parent);
            // Typing is kept in the model so that the program's next write shows as a change.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { m_session.setUserText(id, toText(text)); });
            w = edit;
            break;
        }
        case Kind::Memo: {
            auto* memo = new TMemo(parent);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            w = memo;
            break;
        }
        case Kind::Combo: {
            auto* combo = new TComboBox(parent);
            connect(combo, &TComboBox::textTyped, this,
                    [this, id](const QString& text) { m_session.setUserText(id, toText(text)); });
            w = combo;
            break;
        }
        case Kind::Group: {
            auto* group = new QGroupBox(parent);
            group->setAutoFillBackground(true);
            w = group;
            break;
        }
        case Kind::Panel:
            w = new TPanel(parent);
            break;
        default:
            continue;  // the design has no other kind on this window
        }
        w->setObjectName(toQString(c.name));
        w->setProperty("kind", kindName(c.kind));
        // Coordinates are relative to the parent widget, so a control inside a group or panel
        // moves along with it.
        w->setGeometry(c.left, c.top, c.width, c.height);
        m_widgets[i] = w;
    }
}

// A parent item must come before its children in the Menu ids: its entry in menus is filled at its
// own turn and dereferenced unchecked when a child is added.
void TBasisForm::createMenu() {
    std::array<QMenu*, MenuItemCount> menus{};
    auto hasChildren = [this](Menu id) {
        for (std::size_t i = 0; i < MenuItemCount; ++i)
            if (model()[static_cast<Menu>(i)].parent == id) return true;
        return false;
    };
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        const MenuItem& item = model()[id];
        const QString text = menuText(toQString(item.caption), mnemonicOf(id));
        QAction* action = nullptr;
        // An item becomes a submenu if some other item names it as parent, otherwise a plain
        // action. For an id i without children, menus[i] stays null.
        if (hasChildren(id)) {
            QMenu* menu =
                item.parent ? menus[static_cast<std::size_t>(*item.parent)]->addMenu(text) : menuBar()->addMenu(text);
            menu->setObjectName(toQString(item.name));
            menus[i] = menu;
            // A submenu is represented by its own action, so every id has an entry in m_actions
            // and renderMenu can treat submenus and plain items alike.
            action = menu->menuAction();
        } else {
            action = item.parent ? menus[static_cast<std::size_t>(*item.parent)]->addAction(text)
                                 : menuBar()->addAction(text);
        }
        action->setObjectName(toQString(item.name));
        action->setProperty("kind", kindName(Kind::MenuItem));
        action->setProperty("parentName",
                            item.parent ? toQString(model()[*item.parent].name) : QStringLiteral("MainMenu1"));
        m_actions[i] = action;
    }
}

// Focus is first taken from every widget and then given to those in the tab order, so labels,
// groups and other controls outside it are skipped. The policies are recorded because renderFocus
// switches them off and on as controls leave and enter view.
void TBasisForm::setUpKeyboard() {
    for (QWidget* w : m_widgets)
        if (w) w->setFocusPolicy(Qt::NoFocus);
    const std::vector<Ctl> order = tabOrder(model());
    for (Ctl id : order) {
        QWidget* w = control(id);
        // A panel takes the focus from Tab only, so that a click looks as it always did.
        m_focusPolicies[static_cast<std::size_t>(id)] =
            model()[id].kind == Kind::Panel ? Qt::TabFocus : Qt::StrongFocus;
        w->setFocusPolicy(m_focusPolicies[static_cast<std::size_t>(id)]);
    }
    // Chains neighbours: for the order A, B, C the calls are (A, B) and (B, C). The order must not
    // be empty, as its first control takes the focus below.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(control(order[i - 1]), control(order[i]));
    // The pupil starts at the areas; taken when the window is first activated.
    control(order.front())->setFocus(Qt::OtherFocusReason);
    for (std::size_t i = 1; i < ControlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        // The casts here are unchecked: boxNamedBy may answer for labels only, and controlAction
        // may give Area for panels only.
        if (const std::optional<Ctl> box = boxNamedBy(id)) static_cast<QLabel*>(control(id))->setBuddy(control(*box));
        // An area is chosen or not: to a screen reader, checked or not.
        if (controlAction(id) == ControlAction::Area) static_cast<TPanel*>(control(id))->setCheckable(true);
    }
    // The band toggle is on or off; in the menu bar this shows no mark.
    menuAction(Menu::Slvalgboksvisningtil1)->setCheckable(true);
}

void TBasisForm::connectHandlers() {
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        // setChecked and setText do not send triggered, so renderMenu can update an action without
        // starting its handler again. Submenu actions are connected as well; MenuItemClick ignores
        // them.
        connect(menuAction(id), &QAction::triggered, this, [this, id] { MenuItemClick(id); });
    }
    for (std::size_t i = 1; i < ControlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        // The action of an id decides both the signal and the widget type it is cast to, so a new
        // ControlAction must match the kind createControls builds for that id.
        switch (controlAction(id)) {
        case ControlAction::Area:
            connect(static_cast<TPanel*>(control(id)), &TPanel::clicked, this,
                    [this, area = areaOf(id)] { dispatch(&ChoiceEngine::AreaPanelClick, area); });
            break;
        case ControlAction::Undo: {
            // Press, click and release have an engine handler each, and each is followed by a
            // render, so what the press changes is on screen before the button is let go.
            auto* fortryd = static_cast<TPanel*>(control(id));
            connect(fortryd, &TPanel::mouseDown, this, [this] { dispatch(&ChoiceEngine::FortrydPanelMouseDown); });
            connect(fortryd, &TPanel::clicked, this, [this] { dispatch(&ChoiceEngine::FortrydPanelClick); });
            connect(fortryd, &TPanel::mouseUp, this, [this] { dispatch(&ChoiceEngine::FortrydPanelMouseUp); });
            break;
        }
        // Combo boxes reach the engine when an item is picked; typing in them is merely stored by
        // the connection made in createControls.
        case ControlAction::Direction:
            connect(static_cast<TComboBox*>(control(id)), &TComboBox::picked, this,
                    &TBasisForm::StudieretningComboBoxClick);
            break;
        case ControlAction::Pick:
            connect(static_cast<TComboBox*>(control(id)), &TComboBox::picked, this, &TBasisForm::ComboBoxClick);
            break;
        case ControlAction::None:
            break;
        }
    }
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &TBasisForm::Fortrydvalg1Click);
    // F10 takes the keyboard to the menu bar, as on the desktop the window was made for.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        // value(0) gives a null action for an empty menu bar, where indexing would be out of
        // range.
        menuBar()->setActiveAction(menuBar()->actions().value(0));
    });
}

// Runs one engine handler on the session and redraws the window. The engine is const here, so
// lasting changes belong in m_session. type_identity_t keeps the arguments out of template
// deduction: Args comes from the handler's signature alone, and a caller may pass anything that
// converts to it. A handler taking a const reference can be given a temporary, which lives until
// the call has ended.
template <class... Args>
void TBasisForm::dispatch(void (ChoiceEngine::*handler)(Session&, Args...) const, std::type_identity_t<Args>... args) {
    (m_engine.*handler)(m_session, args...);
    render();
}

QColor TBasisForm::windowColour() const {
    return toQColor(model().effectiveColour(Ctl::BasisForm));
}

// Brings all widgets in line with the model. It may be called at any time after construction has
// built them, also in the middle of a handler, when a modal question is about to open.
void TBasisForm::render() {
    renderWindow();
    for (std::size_t i = 1; i < ControlCount; ++i) {
        if (!m_widgets[i]) continue;
        const Ctl id = static_cast<Ctl>(i);
        // An action changes a few controls of many: the others are drawn as they were.
        // A control a person types or picks in is drawn always, since the widget may
        // show what the person did and the engine did not keep.
        DrawnControl now{model()[id], model().effectiveFont(id), model().effectiveColour(id)};
        if (m_session.takesTyping(id) || m_drawn[i] != now) {
            renderControl(id);
            m_drawn[i] = std::move(now);
        }
        // Done for unchanged controls too: the spoken text is worked out from the whole session,
        // not just from the state compared above.
        renderAccessibleText(id);
    }
    renderMenu();
    // Comes after the controls, because the search for a new focus asks the widgets whether they
    // are visible and enabled.
    renderFocus();
}

void TBasisForm::renderWindow() {
    const Control& form = model()[Ctl::BasisForm];
    const QString caption = titleText(toQString(form.text));
    if (windowTitle() != caption) setWindowTitle(caption);
    renderFill(m_client, QPalette::Window, toQColor(form.colour));
    renderFont(m_client, toQFont(form.font));
    // The model holds outer bounds; taking off the frame leaves the client area. The layout's
    // fixed-size constraint then sizes the window around it and the menu bar.
    const QSize client(form.width - FrameWidth, form.height - FrameHeight);
    // setFixedSize sets minimum and maximum alike, so both must match before the call can be left
    // out.
    if (m_client->minimumSize() != client || m_client->maximumSize() != client) m_client->setFixedSize(client);
    // For a window both pos and move count the frame in, which matches the model's outer position.
    if (pos() != QPoint(form.left, form.top)) move(form.left, form.top);
}

// The widget must exist; render skips the empty slots before calling. Properties common to all
// kinds come first, then those of the kind, whose cast relies on the class createControls chose
// for it.
void TBasisForm::renderControl(Ctl id) {
    const Control& c = model()[id];
    QWidget* w = control(id);
    const QRect geometry(c.left, c.top, c.width, c.height);
    if (w->geometry() != geometry) w->setGeometry(geometry);
    // isHidden tells whether the control itself is set to hidden. isVisible would also be false
    // for every control while the window is not yet shown, and so could not be compared with the
    // model.
    if (w->isHidden() == c.visible) w->setVisible(c.visible);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);

    const Font& font = model().effectiveFont(id);
    renderFont(w, toQFont(font));
    const QColor fill = toQColor(model().effectiveColour(id));
    const QColor ink = toQColor(font.colour);
    const QString text = toQString(c.text);

    switch (c.kind) {
    case Kind::Label: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != text) label->setText(text);
        renderFill(w, QPalette::Window, fill);
        renderTextColour(w, QPalette::WindowText, ink);
        break;
    }
    case Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        // Writing the text moves the cursor and drops the selection. As typing is already in the
        // model, the texts normally agree while a person types, and the cursor stays where it is.
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(0);  // a long text shows from its start
        }
        if (edit->isReadOnly() != c.readOnly) edit->setReadOnly(c.readOnly);
        renderFill(w, QPalette::Base, fill);
        renderTextColour(w, QPalette::Text, ink);
        break;
    }
    case Kind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(w);
        const QString content = memoText(c.lines);
        // setPlainText puts the cursor and the scroll position back to the start, so it is left
        // out when the content is the same.
        if (memo->toPlainText() != content) memo->setPlainText(content);
        if (memo->isReadOnly() != c.readOnly) memo->setReadOnly(c.readOnly);
        renderFill(w, QPalette::Base, fill);
        renderTextColour(w, QPalette::Text, ink);
        break;
    }
    case Kind::Combo: {
        auto* combo = static_cast<TComboBox*>(w);
        QStringList items;
        for (const Text& item : c.items) items << toQString(item);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        // Refilling the list loses the current item and the text, which is why both are set after
        // it.
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        // The list's current item is the one equal to the text, if any, so that
        // the arrow keys move on from what the box shows.
        const auto index = static_cast<int>(items.indexOf(text));
        // The index is that of the first equal item, or -1 if there is none: in the list A, B, C
        // the text B gives 1 and the text X gives -1.
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
        // Must follow setCurrentIndex, which writes the item's text into the box and empties it
        // for -1. With the text X from no item, this line is what puts X back.
        if (combo->currentText() != text) combo->setEditText(text);
        if (combo->maxVisibleItems() != c.dropDownCount) combo->setMaxVisibleItems(c.dropDownCount);
        renderFill(w, QPalette::Base, fill);
        renderTextColour(w, QPalette::Text, ink);
        break;
    }
    case Kind::Group: {
        auto* group = static_cast<QGroupBox*>(w);
        if (group->title() != text) group->setTitle(text);
        renderFill(w, QPalette::Window, fill);
        renderTextColour(w, QPalette::WindowText, ink);
        break;
    }
    case Kind::Panel: {
        auto* panel = static_cast<TPanel*>(w);
        panel->setCaption(text);
        panel->setLowered(c.lowered);
        // The chosen area is shown lowered; to a screen reader it is checked.
        if (panel->isCheckable() && panel->isChecked() != c.lowered) panel->setChecked(c.lowered);
        renderFill(w, QPalette::Window, fill);
        renderTextColour(w, QPalette::WindowText, ink);
        break;
    }
    default:
        break;
    }
}

// Names and descriptions are written only when they differ, because Qt reports each write to
// assistive technology.
void TBasisForm::renderAccessibleText(Ctl id) {
    QWidget* w = control(id);
    const AccessibleText said = accessibleTextOf(m_session, id);
    if (w->accessibleName() != said.name) w->setAccessibleName(said.name);
    if (w->accessibleDescription() != said.description) w->setAccessibleDescription(said.description);
}

// Works in two passes: the first gives each control in the tab order its recorded policy, or none
// while it is out of view; the second moves the focus if its holder was among those switched off.
void TBasisForm::renderFocus() {
    bool focusLost = false;
    for (Ctl id : tabOrder(model())) {
        QWidget* w = control(id);
        const Qt::FocusPolicy policy =
            inView(model(), id) ? m_focusPolicies[static_cast<std::size_t>(id)] : Qt::NoFocus;
        // A control whose policy stays as it was cannot lose the focus here, so repeated renders
        // leave the focus alone.
        if (w->focusPolicy() == policy) continue;
        w->setFocusPolicy(policy);
        // Changing the policy to NoFocus does not take the focus away, so hasFocus still tells the
        // truth after the change.
        focusLost = focusLost || (policy == Qt::NoFocus && w->hasFocus());
    }
    if (!focusLost) return;
    // The focus goes to the first control in tab order that can take it. If there is none, it
    // stays where it is.
    for (Ctl id : tabOrder(model())) {
        QWidget* w = control(id);
        // isVisibleTo answers as if the client area were on screen, so the choice also works
        // before the window is shown.
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(m_client) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TBasisForm::renderMenu() {
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        const MenuItem& item = model()[id];
        QAction* action = m_actions[i];
        const QString text = menuText(toQString(item.caption), mnemonicOf(id));
        if (action->text() != text) action->setText(text);
        if (action->isEnabled() != item.enabled) action->setEnabled(item.enabled);
    }
    QAction* band = menuAction(Menu::Slvalgboksvisningtil1);
    // Qt flips a checkable action by itself before it sends triggered. If the engine settled on
    // something else, the mark is set back here to what the setting says.
    if (band->isChecked() != m_session.settings().BlockViewShown) band->setChecked(m_session.settings().BlockViewShown);
}

// Reads the widget, not the model: a pick shows in the box first, and the model learns of it when
// the engine is called with this text. The id must be that of a combo box.
Text TBasisForm::shownText(Ctl combo) const {
    return toText(static_cast<TComboBox*>(control(combo))->currentText());
}

void TBasisForm::FormCreate() {
    dispatch(&ChoiceEngine::FormCreate);
}

void TBasisForm::MenuItemClick(Menu id) {
    // Qualified with the namespace because the class has a menuAction of its own, which returns
    // the QAction and would hide this function.
    switch (fagmosaik::menuAction(id)) {
    case MenuAction::Submenu:
        return;
    case MenuAction::Setting:
        return dispatch(&ChoiceEngine::chooseSetting, id);
    case MenuAction::Print:
        return Print1Click();
    case MenuAction::Close:
        return Luk1Click();
    case MenuAction::Electives:
        return Filer1Click();
    case MenuAction::Wishes:
        return FindStudieretning1Click();
    case MenuAction::Guidance:
        return Vejledning1Click();
    case MenuAction::About:
        return Om1Click();
    }
}

void TBasisForm::Luk1Click() {
    close();
}

void TBasisForm::Filer1Click() {
    // exec blocks until the dialog is closed. Without an attached window the click does nothing;
    // the other window handlers follow the same pattern.
    if (m_valgfagsform) m_valgfagsform->exec();
}

void TBasisForm::FindStudieretning1Click() {
    if (m_onskeform) m_onskeform->exec();
}

// Replays a direction and its picks on the session without going through the widgets, and draws
// once at the end. The engine must be asked for the profile of its own rule set, hence the branch.
void TBasisForm::applyPath(AreaIndex area, const Text& direction, const explore::Path& picks) {
    if (m_engine.rules() == RuleSet::Law2017)
        explore::clickPath(m_engine.todaysProfile(), m_session, area, direction, picks);
    else
        explore::clickPath(m_engine.profile(), m_session, area, direction, picks);
    render();
}

void TBasisForm::Vejledning1Click() {
    if (m_vejledningsform) m_vejledningsform->exec();
}

void TBasisForm::Om1Click() {
    if (m_omprogrammetForm) m_omprogrammetForm->exec();
}

void TBasisForm::StudieretningComboBoxClick() {
    dispatch(&ChoiceEngine::chooseDirection, shownText(Ctl::StudieretningComboBox));
}

void TBasisForm::ComboBoxClick() {
    dispatch(&ChoiceEngine::pick, shownText(Ctl::ComboBox));
}

// Bound to the standard undo key; takes a pick back as "Fortryd valg" does.
void TBasisForm::Fortrydvalg1Click() {
    // Calls the click handler alone: with the keyboard no panel is pressed, so the press and
    // release handlers have nothing to do.
    dispatch(&ChoiceEngine::FortrydPanelClick);
}

void TBasisForm::Print1Click() {
    // The pupil's name lives in this handler only: it is neither kept nor logged.
    const std::optional<Text> nameLine = m_engine.AskNameForPrintout(m_session);
    // Made at the first printout and then kept, so the same printer object serves later printouts.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    preparePlanPrinter(*m_printer);
    // This handler does not go through dispatch, so it draws the session itself before the print
    // dialog opens.
    render();
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // Cancelling ends here, before any line is put together or sent to the printer.
    if (dialog.exec() != QDialog::Accepted) return;

    QStringList lines;
    for (const Text& line :
         PrintoutLines(m_session, nameLine))
        lines << toQString(line);
    const Font& font = model().effectiveFont(Ctl::Memo);
    // The size is given in points because a pixel size would shrink with the printer's resolution:
    // 12 points are 16 pixels at 96 dpi, a sixth of an inch, but 16 pixels at 600 dpi are under
    // 0.03 inch.
    const QString failure = printLines(*m_printer, lines, toQFontInPoints(font), toQColor(font.colour));
    // An empty string from printLines means success; anything else is the reason, shown below the
    // heading.
    if (!failure.isEmpty()) m_dialogs.ShowWarning(QStringLiteral("Udskriften mislykkedes.\n") + failure);
}

}  // namespace fagmosaik
