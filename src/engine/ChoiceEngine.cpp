#include "ChoiceEngine.h"

#include "Actions.h"
#include "detail/ChoiceSteps.h"

#include <cassert>

namespace fagmosaik {

namespace {

// Runs one routine of the engine on a session.
template <class... Args>
void run(const SchoolProfile& profile, Dialogs& dialogs, Session& session, void (ChoiceSteps::*routine)(Args...),
         Args... args) {
    ChoiceSteps steps(profile, dialogs, session);
    (steps.*routine)(args...);
}

// The menu items whose handler is the engine's, by item.
constexpr std::pair<Menu, void (ChoiceSteps::*)()> SettingRoutines[] = {
    {Menu::Baggrund1, &ChoiceSteps::Baggrund1Click},
    {Menu::Fagenesbaggrund1, &ChoiceSteps::Fagenesbaggrund1Click},
    {Menu::Studieretningsfag1, &ChoiceSteps::Studieretningsfag1Click},
    {Menu::Valgfag1, &ChoiceSteps::Valgfag1Click},
    {Menu::Valgboksene1, &ChoiceSteps::Valgboksene1Click},
    {Menu::Nat1, &ChoiceSteps::Nat1Click},
    {Menu::Valfagsblok1, &ChoiceSteps::Valfagsblok1Click},
    {Menu::OverskriftValgbokse1, &ChoiceSteps::OverskriftValgbokse1Click},
    {Menu::Valgbokse1, &ChoiceSteps::Valgbokse1Click},
    {Menu::Instruksfeltet1, &ChoiceSteps::Instruksfeltet1Click},
    {Menu::OverskriftGruppebokse1, &ChoiceSteps::OverskriftGruppebokse1Click},
    {Menu::Fag1, &ChoiceSteps::Fag1Click},
    {Menu::Slnavnpudskrifttil1, &ChoiceSteps::Slnavnpudskrifttil1Click},
    {Menu::Slvalgboksvisningtil1, &ChoiceSteps::Slvalgboksvisningtil1Click},
};

}  // namespace

void ChoiceEngine::FormCreate(Session& session) const {
    run(m_profile, m_dialogs, session, &ChoiceSteps::FormCreate);
}

void ChoiceEngine::AreaPanelClick(Session& session, AreaIndex area) const {
    assert(area < AreaCount);
    run(m_profile, m_dialogs, session, &ChoiceSteps::AreaPanelClick, area);
}

// The routines read the picked line from the box, where the window put it.
void ChoiceEngine::chooseDirection(Session& session, const Text& direction) const {
    session.setUserText(Ctl::StudieretningComboBox, direction);
    run(m_profile, m_dialogs, session, &ChoiceSteps::StudieretningComboBoxClick);
}

void ChoiceEngine::pick(Session& session, const Text& item) const {
    session.setUserText(Ctl::ComboBox, item);
    run(m_profile, m_dialogs, session, &ChoiceSteps::ComboBoxClick);
}

// clang-format off
void ChoiceEngine::FortrydPanelClick(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::UndoLastChoice); }
void ChoiceEngine::FortrydPanelMouseDown(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::FortrydPanelMouseDown); }
void ChoiceEngine::FortrydPanelMouseUp(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::FortrydPanelMouseUp); }
// clang-format on

void ChoiceEngine::chooseSetting(Session& session, Menu item) const {
    assert(menuAction(item) == MenuAction::Setting);
    for (const auto& [setting, routine] : SettingRoutines)
        if (setting == item) run(m_profile, m_dialogs, session, routine);
}

std::optional<Text> ChoiceEngine::AskNameForPrintout(const Session& session) const {
    const SessionSettings& settings = session.settings();
    if (!settings.NameOnPrintout) return std::nullopt;
    // The name is printed as one line of the summary: nothing in it may start
    // another line or reach the printer as a control code, and it is kept to
    // the length of the program's other entered texts.
    return cutText(plainLine(m_dialogs.InputBox(settings.NameBoxCaption, settings.NameBoxPrompt, U"")), 100);
}

}  // namespace fagmosaik
