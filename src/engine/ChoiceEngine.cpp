#include "ChoiceEngine.h"

#include "Actions.h"
#include "detail/ChoiceSteps.h"

#include <cassert>

namespace fagmosaik {

namespace {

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

template <class... Args>
void ChoiceEngine::run(Session& session, void (ChoiceSteps::*routine)(Args...),
                       std::type_identity_t<void (ChoiceSteps::*)(Args...)> todays,
                       std::type_identity_t<Args>... args) const {
    assert(session.rules() == rules());
    if (m_todays) {
        ChoiceSteps steps(*m_todays, m_dialogs, session);
        (steps.*(todays ? todays : routine))(args...);
    } else {
        ChoiceSteps steps(*m_profile, m_dialogs, session);
        (steps.*routine)(args...);
    }
}

void ChoiceEngine::FormCreate(Session& session) const {
    run(session, &ChoiceSteps::FormCreate, &ChoiceSteps::TodaysFormCreate);
}

void ChoiceEngine::AreaPanelClick(Session& session, AreaIndex area) const {
    assert(area < AreaCount);
    run(session, &ChoiceSteps::AreaPanelClick, &ChoiceSteps::TodaysAreaPanelClick, area);
}

// The routines read the picked line from the box, where the window put it.
void ChoiceEngine::chooseDirection(Session& session, const Text& direction) const {
    session.setUserText(Ctl::StudieretningComboBox, direction);
    run(session, &ChoiceSteps::StudieretningComboBoxClick, &ChoiceSteps::TodaysDirectionClick);
}

void ChoiceEngine::pick(Session& session, const Text& item) const {
    session.setUserText(Ctl::ComboBox, item);
    run(session, &ChoiceSteps::ComboBoxClick, &ChoiceSteps::TodaysPick);
}

// clang-format off
void ChoiceEngine::FortrydPanelClick(Session& s) const { run(s, &ChoiceSteps::UndoLastChoice, &ChoiceSteps::TodaysUndo); }
void ChoiceEngine::FortrydPanelMouseDown(Session& s) const { run(s, &ChoiceSteps::FortrydPanelMouseDown, nullptr); }
void ChoiceEngine::FortrydPanelMouseUp(Session& s) const { run(s, &ChoiceSteps::FortrydPanelMouseUp, nullptr); }
// clang-format on

void ChoiceEngine::chooseSetting(Session& session, Menu item) const {
    assert(menuAction(item) == MenuAction::Setting);
    for (const auto& [setting, routine] : SettingRoutines)
        if (setting == item) run(session, routine, nullptr);
}

std::optional<Text> ChoiceEngine::AskNameForPrintout(const Session& session) const {
    const SessionSettings& settings = session.settings();
    // An absent value means that no name is wanted. Once the setting is on, whatever the dialog
    // returns comes back as a value, even an empty text. The line is cleaned before it is cut, so
    // the limit of 100 applies to the text that is printed.
    if (!settings.NameOnPrintout) return std::nullopt;
    // The name is printed as one line of the summary: nothing in it may start
    // another line or reach the printer as a control code, and it is kept to
    // the length of the program's other entered texts.
    return cutText(plainLine(m_dialogs.InputBox(settings.NameBoxCaption, settings.NameBoxPrompt, U"")), 100);
}

}  // namespace fagmosaik
