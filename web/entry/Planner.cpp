#include "Planner.h"

#include "engine/Actions.h"
#include "engine/Printout.h"
#include "explore/ClickPath.h"
#include "explore/Explorer.h"
#include "profile/StaticChecks.h"
#include "profile/CheckStamp.h"
#include "profile/ProfileReport.h"
#include "profile/SchoolName.h"

namespace fagmosaik::web {

namespace {

void run(const ChoiceEngine& engine, Session& session, const Action& action) {
    if (action.kind == Action::Kind::MenuItem) {
        if (menuAction(action.item) == MenuAction::Setting) engine.chooseSetting(session, action.item);
        return;
    }
    switch (controlAction(action.control)) {
    case ControlAction::Area:
        engine.AreaPanelClick(session, areaOf(action.control));
        return;
    case ControlAction::Direction:
        engine.chooseDirection(session, action.text);
        return;
    case ControlAction::Pick:
        engine.pick(session, action.text);
        return;
    case ControlAction::Undo:
        engine.FortrydPanelClick(session);
        return;
    case ControlAction::None:
        return;
    }
}

}  // namespace

Planner::Planner(std::string_view profileText, std::string fileName) {
    ProfileReadResult read = readProfile(profileText, fileName);
    if (read.document) checkStatically(*read.document, read.diagnostics);
    // A profile with errors gives no planner: a half-working one would mislead the pupil.
    if ((!read.document && !read.todays) || exitStatus(read.diagnostics) != 0) {
        m_report = textReport(fileName, read.diagnostics);
        return;
    }
    // Only the whole check, the walk of every pupil's path included, proves a profile; its
    // stamp says it ran on exactly this text.
    if (!carriesCheckStamp(profileText)) {
        m_report = fileName + ": profilen er ikke tjekket, eller den er ændret siden: tjek den på tjek.html og gem "
                              "den derfra, eller læg den på siden med scripts/web.sh\n";
        return;
    }
    RecordingDialogs none({});
    if (read.todays) {
        m_todays = std::make_unique<TodaysProfile>(std::move(*read.todays));
        m_session = std::make_unique<Session>(RuleSet::Law2017);
        engine(none).FormCreate(*m_session);
        return;
    }
    m_document = std::move(read.document);
    // The checks have made sure the name is there and fits the characters the scrambling takes.
    if (m_document->schoolName) m_scrambledName = ScrambleText(m_document->schoolName->text).value_or(Text());
    m_profile = schoolProfileOf(*m_document, m_scrambledName);
    m_session = std::make_unique<Session>();
    engine(none).FormCreate(*m_session);
}

ChoiceEngine Planner::engine(Dialogs& dialogs) const {
    return m_todays ? ChoiceEngine(*m_todays, dialogs) : ChoiceEngine(m_profile, dialogs);
}

wishes::SchoolPlans Planner::schoolPlans() const {
    return m_todays ? wishes::schoolPlans(*m_todays, law::legalPlans(*m_todays))
                    : wishes::schoolPlans(explore::exploreProfile(m_profile));
}

ElectiveLists Planner::electiveLists() const {
    return m_todays ? fagmosaik::electiveLists(*m_todays) : fagmosaik::electiveLists(m_profile);
}

Outcome Planner::act(const Action& action, const std::vector<Answer>& answers) {
    RecordingDialogs dialogs(answers);
    const ChoiceEngine engine = this->engine(dialogs);
    if (action.kind == Action::Kind::MenuItem && menuAction(action.item) == MenuAction::Print) {
        // The pupil's name lives in this run only: it is neither kept nor sent anywhere.
        const std::optional<Text> nameLine = engine.AskNameForPrintout(*m_session);
        Outcome outcome{dialogs.messages(), dialogs.unanswered(), {}};
        if (!outcome.question)
            outcome.printout =
                PrintoutLines(*m_session, nameLine);
        return outcome;
    }
    Session copy = *m_session;
    run(engine, copy, action);
    Outcome outcome{dialogs.messages(), dialogs.unanswered(), {}};
    if (!outcome.question) *m_session = std::move(copy);
    return outcome;
}

std::vector<Text> Planner::printout() const {
    return PrintoutLines(*m_session, std::nullopt);
}

bool Planner::type(Ctl id, Text text) {
    if (!m_session->takesTyping(id)) return false;
    m_session->setUserText(id, std::move(text));
    return true;
}

void Planner::showPath(AreaIndex area, const Text& direction, const explore::Path& picks) {
    if (area >= AreaCount) return;
    if (m_todays)
        explore::clickPath(*m_todays, *m_session, area, direction, picks);
    else
        explore::clickPath(m_profile, *m_session, area, direction, picks);
}

}  // namespace fagmosaik::web
