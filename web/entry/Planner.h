#pragma once
// The planner as the web page drives it: the school's profile, read at run time
// from the page's own skoleprofil.toml with the checker's reader and checks, and
// one pupil's session. The page sends what the person does (Action) with the
// answers given so far, and gets back either the next question to ask or the
// messages to show; it then renders the session (ModelJson.h). No rule here:
// every action is a verb of the engine.

#include "Questions.h"
#include "engine/ChoiceEngine.h"
#include "engine/WindowTexts.h"
#include "explore/Path.h"
#include "wishes/Wishes.h"
#include "profile/ProfileFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace fagmosaik::web {

// What a person does on the page: uses a control or chooses a menu item. The
// verb it runs is the control's or the item's action (engine/Actions.h).
struct Action {
    enum class Kind : std::uint8_t { Control, MenuItem };
    Kind kind;
    Ctl control = Ctl::BasisForm;                       // Control
    Text text = {};                                     // Control: the item picked from a box's list
    fagmosaik::Menu item = fagmosaik::Menu::Baggrund1;  // MenuItem
};

struct Outcome {
    std::vector<Text> messages;        // every message of the run, in order
    std::optional<Question> question;  // asked and not yet answered: the session is as before
    std::vector<Text> printout;        // Print: the printout's lines, the pupil's name among them if asked for
};

class Planner {
public:
    // Reads the profile and runs the static checks. A profile with errors, or without the
    // whole check's stamp for its text (CheckStamp.h), starts no planner: report() says why
    // for the school, notice() what the pupil is told.
    Planner(std::string_view profileText, std::string fileName);
    // The school profile views the document's texts, so a planner stays where it is made.
    Planner(const Planner&) = delete;
    Planner& operator=(const Planner&) = delete;

    bool started() const { return m_session != nullptr; }
    const std::string& report() const { return m_report; }
    // What the pupil is told when the planner did not start.
    static constexpr const char* Notice =
        "Skolens planlægger er ikke klar endnu. Spørg skolens studievejleder; det, skolen skal rette, står "
        "under \"Oplysninger til skolen\".";
    const Session& session() const { return *m_session; }  // precondition: started()
    RuleSet rules() const { return m_todays ? RuleSet::Law2017 : RuleSet::Reform2005; }
    // Under the 2005 rules. Precondition: rules() == RuleSet::Reform2005.
    const SchoolProfile& profile() const { return m_profile; }
    ElectiveLists electiveLists() const;
    // Every final plan of the school, for "Find studieretning": walked or worked out here.
    wishes::SchoolPlans schoolPlans() const;

    // Runs the action with these answers on a copy; keeps the copy unless a question is left open.
    // Precondition: started().
    // A control without an action, and a menu item that opens a window of the
    // page's own, run nothing. Precondition: started().
    Outcome act(const Action& action, const std::vector<Answer>& answers);
    // The printout's lines as the browser's own print gives them, where no name
    // was asked for. Precondition: started().
    std::vector<Text> printout() const;
    // What a person typed into a field; false, and nothing kept, where no typing is taken.
    // Precondition: started().
    bool type(Ctl id, Text text);
    // "Vis i planen": the found plan clicked in as the pupil's own clicks would (explore/ClickPath.h).
    // Precondition: started().
    void showPath(AreaIndex area, const Text& direction, const explore::Path& picks);

private:
    std::string m_report;
    std::optional<ProfileDocument> m_document;
    Text m_scrambledName;
    SchoolProfile m_profile;
    std::unique_ptr<TodaysProfile> m_todays;  // a profile under today's rules; its place stays fixed
    std::unique_ptr<Session> m_session;

    ChoiceEngine engine(Dialogs& dialogs) const;
};

}  // namespace fagmosaik::web
