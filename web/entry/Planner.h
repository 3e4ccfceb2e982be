#pragma once
// The planner as the web page drives it: the school's profile, read at run time
// from the page's own skoleprofil.toml with the checker's reader and checks, and
// one pupil's session. The page sends what the person does (Action) with the
// answers given so far, and gets back either the next question to ask or the
// messages to show; it then renders the session (ModelJson.h). No rule here:
// every action is a verb of the engine.

#include "Questions.h"
#include "engine/ChoiceEngine.h"
#include "profile/ProfileFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace fagmosaik::web {

// What a person does on the page, by the engine's verb it runs.
struct Action {
    enum class Kind : std::uint8_t { Area, Direction, Pick, Undo, Menu, Print };
    Kind kind;
    AreaIndex area = 0;                                 // Area
    Text text = {};                                     // Direction, Pick
    fagmosaik::Menu menu = fagmosaik::Menu::Baggrund1;  // Menu: a settings item or the band toggle
};

struct Outcome {
    std::vector<Text> messages;        // every message of the run, in order
    std::optional<Question> question;  // asked and not yet answered: the session is as before
    std::vector<Text> printout;        // Print: the printout's lines, the pupil's name among them if asked for
};

class Planner {
public:
    // Reads and checks the profile. On errors the planner does not start and
    // report() holds the checker's located report.
    Planner(std::string_view profileText, std::string fileName);
    // The school profile views the document's texts, so a planner stays where it is made.
    Planner(const Planner&) = delete;
    Planner& operator=(const Planner&) = delete;

    bool started() const { return m_session != nullptr; }
    const std::string& report() const { return m_report; }
    const Session& session() const { return *m_session; }  // precondition: started()
    const SchoolProfile& profile() const { return m_profile; }

    // Runs the action with these answers on a copy; keeps the copy unless a question is left open.
    // Precondition: started().
    Outcome act(const Action& action, const std::vector<Answer>& answers);

private:
    std::string m_report;
    std::optional<ProfileDocument> m_document;
    Text m_scrambledName;
    SchoolProfile m_profile;
    std::unique_ptr<Session> m_session;
};

}  // namespace fagmosaik::web
