/*
 * Connects the window's handlers to the routines of ChoiceSteps. Apart from AskNameForPrintout,
 * each handler goes through run, which builds a ChoiceSteps on the session, calls one routine and
 * drops the object again. Whatever the next handler needs must therefore be left in the session.
 * Most handlers share their routine's name; FortrydPanelClick runs UndoLastChoice, while
 * chooseDirection and pick first put the chosen text in its box and then run the click routine.
 */
#include "ChoiceEngine.h"

#include "detail/ChoiceSteps.h"

#include <cassert>

namespace fagmosaik {

namespace {

// Runs one routine of the engine on a session.
template <class... Args>
void run(const SchoolProfile& profile, Dialogs& dialogs, Session& session, void (ChoiceSteps::*routine)(Args...),
         Args... args) {
    // The argument types are deduced both from the routine and from the values passed, so the two
    // must match exactly; a handler that passes another type fails to compile instead of
    // converting silently. The routine must be a non-const member of ChoiceSteps that returns
    // void.
    ChoiceSteps steps(profile, dialogs, session);
    (steps.*routine)(args...);
}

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
    // The text has to be in the box first, because ComboBoxClick takes no argument. A typed line
    // that names no subject is accepted here and ends there without a pick.
    session.setUserText(Ctl::ComboBox, item);
    run(m_profile, m_dialogs, session, &ChoiceSteps::ComboBoxClick);
}

// clang-format off
void ChoiceEngine::FortrydPanelClick(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::UndoLastChoice); }
void ChoiceEngine::FortrydPanelMouseDown(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::FortrydPanelMouseDown); }
void ChoiceEngine::FortrydPanelMouseUp(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::FortrydPanelMouseUp); }
void ChoiceEngine::Slvalgboksvisningtil1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Slvalgboksvisningtil1Click); }
void ChoiceEngine::Baggrund1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Baggrund1Click); }
void ChoiceEngine::Fagenesbaggrund1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Fagenesbaggrund1Click); }
void ChoiceEngine::Studieretningsfag1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Studieretningsfag1Click); }
void ChoiceEngine::Valgfag1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Valgfag1Click); }
void ChoiceEngine::Valgboksene1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Valgboksene1Click); }
void ChoiceEngine::Nat1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Nat1Click); }
void ChoiceEngine::Valfagsblok1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Valfagsblok1Click); }
void ChoiceEngine::OverskriftValgbokse1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::OverskriftValgbokse1Click); }
void ChoiceEngine::Valgbokse1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Valgbokse1Click); }
void ChoiceEngine::Instruksfeltet1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Instruksfeltet1Click); }
void ChoiceEngine::OverskriftGruppebokse1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::OverskriftGruppebokse1Click); }
void ChoiceEngine::Fag1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Fag1Click); }
void ChoiceEngine::Slnavnpudskrifttil1Click(Session& s) const { run(m_profile, m_dialogs, s, &ChoiceSteps::Slnavnpudskrifttil1Click); }
// clang-format on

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
