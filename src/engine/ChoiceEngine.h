#pragma once
// The choice engine's public face: the main window's handlers, each acting on
// one pupil's session (Session.h). The school profile and the modal dialogs are
// passed in and outlive the engine; the engine itself holds no state, so one
// engine serves any number of sessions. No Qt here.

#include "Dialogs.h"
#include "Session.h"
#include "profile/SchoolProfile.h"
#include "profile/TodaysProfile.h"

#include <optional>
#include <type_traits>

namespace fagmosaik {

class ChoiceSteps;

class ChoiceEngine {
public:
    ChoiceEngine(const SchoolProfile& profile, Dialogs& dialogs) : m_profile(&profile), m_dialogs(dialogs) {}
    // A school under today's rules.
    ChoiceEngine(const TodaysProfile& profile, Dialogs& dialogs) : m_todays(&profile), m_dialogs(dialogs) {}

    RuleSet rules() const { return m_todays ? RuleSet::Law2017 : RuleSet::Reform2005; }
    // A session of this engine's school, before its start-up.
    Session newSession() const { return Session(rules()); }
    // Precondition: rules() == RuleSet::Reform2005.
    const SchoolProfile& profile() const { return *m_profile; }
    // Precondition: rules() == RuleSet::Law2017.
    const TodaysProfile& todaysProfile() const { return *m_todays; }

    // Start-up: appearance defaults, the start state of the window, the first instruction.
    void FormCreate(Session& session) const;

    // --- Handlers of the main window ---
    // NaturPanelClick, SamfundsPanelClick, SprogligPanelClick, KunstneriskPanelClick.
    // Precondition: area < AreaCount.
    void AreaPanelClick(Session& session, AreaIndex area) const;
    // The pupil picks a direction from the direction box's list; typing into the box runs no handler.
    void chooseDirection(Session& session, const Text& direction) const;
    // The pupil picks a line from the choice box's list; typing into the box runs no handler.
    void pick(Session& session, const Text& item) const;
    void FortrydPanelClick(Session& session) const;
    void FortrydPanelMouseDown(Session& session) const;
    void FortrydPanelMouseUp(Session& session) const;

    // --- The menu ---
    // A menu item whose handler is the engine's: a colour, a font, the name on
    // the printout, the block view shown or hidden.
    // Precondition: menuAction(item) == MenuAction::Setting (Actions.h).
    void chooseSetting(Session& session, Menu item) const;

    // The pupil's name line for one printout: asked when the name is switched on,
    // nothing otherwise; one line without control characters, at most 100 characters.
    // Never kept.
    std::optional<Text> AskNameForPrintout(const Session& session) const;

private:
    // Runs a routine, or its counterpart under today's rules where it has one.
    template <class... Args>
    void run(Session& session, void (ChoiceSteps::*routine)(Args...),
             std::type_identity_t<void (ChoiceSteps::*)(Args...)> todays, std::type_identity_t<Args>... args) const;

    const SchoolProfile* m_profile = nullptr;  // one of the two
    const TodaysProfile* m_todays = nullptr;
    Dialogs& m_dialogs;
};

}  // namespace fagmosaik
