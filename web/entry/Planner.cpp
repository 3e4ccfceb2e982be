#include "Planner.h"

#include "engine/Printout.h"
#include "profile/ProfileChecks.h"
#include "profile/ProfileReport.h"
#include "profile/SchoolName.h"

namespace fagmosaik::web {

namespace {

// The settings items and the band toggle, by their menu item.
using MenuVerb = void (ChoiceEngine::*)(Session&) const;
constexpr std::pair<fagmosaik::Menu, MenuVerb> MenuVerbs[] = {
    {fagmosaik::Menu::Baggrund1, &ChoiceEngine::Baggrund1Click},
    {fagmosaik::Menu::Fagenesbaggrund1, &ChoiceEngine::Fagenesbaggrund1Click},
    {fagmosaik::Menu::Studieretningsfag1, &ChoiceEngine::Studieretningsfag1Click},
    {fagmosaik::Menu::Valgfag1, &ChoiceEngine::Valgfag1Click},
    {fagmosaik::Menu::Valgboksene1, &ChoiceEngine::Valgboksene1Click},
    {fagmosaik::Menu::Nat1, &ChoiceEngine::Nat1Click},
    {fagmosaik::Menu::Valfagsblok1, &ChoiceEngine::Valfagsblok1Click},
    {fagmosaik::Menu::OverskriftValgbokse1, &ChoiceEngine::OverskriftValgbokse1Click},
    {fagmosaik::Menu::Valgbokse1, &ChoiceEngine::Valgbokse1Click},
    {fagmosaik::Menu::Instruksfeltet1, &ChoiceEngine::Instruksfeltet1Click},
    {fagmosaik::Menu::OverskriftGruppebokse1, &ChoiceEngine::OverskriftGruppebokse1Click},
    {fagmosaik::Menu::Fag1, &ChoiceEngine::Fag1Click},
    {fagmosaik::Menu::Slnavnpudskrifttil1, &ChoiceEngine::Slnavnpudskrifttil1Click},
    {fagmosaik::Menu::Slvalgboksvisningtil1, &ChoiceEngine::Slvalgboksvisningtil1Click},
};

void run(const ChoiceEngine& engine, Session& session, const Action& action) {
    switch (action.kind) {
    case Action::Kind::Area:
        if (action.area < AreaCount) engine.AreaPanelClick(session, action.area);
        return;
    case Action::Kind::Direction:
        engine.chooseDirection(session, action.text);
        return;
    case Action::Kind::Pick:
        engine.pick(session, action.text);
        return;
    case Action::Kind::Undo:
        engine.FortrydPanelClick(session);
        return;
    case Action::Kind::Menu:
        for (const auto& [item, verb] : MenuVerbs)
            if (item == action.menu) (engine.*verb)(session);
        return;
    case Action::Kind::Print:
        return;  // asks, but changes nothing: see Planner::act
    }
}

}  // namespace

Planner::Planner(std::string_view profileText, std::string fileName) {
    ProfileReadResult read = readProfile(profileText, fileName);
    if (read.document) checkProfile(*read.document, read.diagnostics);
    // A profile with errors gives no planner: a half-working one would mislead the pupil.
    if (!read.document || exitStatus(read.diagnostics) != 0) {
        m_report = textReport(fileName, read.diagnostics);
        return;
    }
    m_document = std::move(read.document);
    // The checks have made sure the name is there and fits the characters the scrambling takes.
    if (m_document->schoolName) m_scrambledName = ScrambleText(m_document->schoolName->text).value_or(Text());
    m_profile = schoolProfileOf(*m_document, m_scrambledName);
    m_session = std::make_unique<Session>();
    RecordingDialogs none({});
    ChoiceEngine(m_profile, none).FormCreate(*m_session);
}

Outcome Planner::act(const Action& action, const std::vector<Answer>& answers) {
    RecordingDialogs dialogs(answers);
    const ChoiceEngine engine(m_profile, dialogs);
    if (action.kind == Action::Kind::Print) {
        // The pupil's name lives in this run only: it is neither kept nor sent anywhere.
        const std::optional<Text> nameLine = engine.AskNameForPrintout(*m_session);
        Outcome outcome{dialogs.messages(), dialogs.unanswered(), {}};
        if (!outcome.question)
            outcome.printout =
                PrintoutLines(m_session->plan(), m_session->schoolName(), nameLine, m_session->settings().NameAtTop);
        return outcome;
    }
    Session copy = *m_session;
    run(engine, copy, action);
    Outcome outcome{dialogs.messages(), dialogs.unanswered(), {}};
    if (!outcome.question) *m_session = std::move(copy);
    return outcome;
}

}  // namespace fagmosaik::web
