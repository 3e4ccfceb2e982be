#pragma once
// Test-only. Lets unit tests set up a session in a state that no sequence of
// handlers reaches with the school at hand (a block ledger at its edges, a colour
// already in a slot) and run one inner step of the engine on it, or set what the
// window renders. The program and the tools never include this header; a test
// that can reach its state through the handlers uses them instead.

#include "ChoiceEngine.h"
#include "ChoiceSteps.h"

namespace fagmosaik {

struct SessionTestSeam {
    static PlanningState& plan(Session& session) { return session.m_state; }
    static MainWindowModel& window(Session& session) { return session.m_window; }
    static SessionSettings& settings(Session& session) { return session.m_settings; }
    // The engine's inner steps, run on the session.
    static ChoiceSteps steps(const ChoiceEngine& engine, Dialogs& dialogs, Session& session) {
        return ChoiceSteps(engine.profile(), dialogs, session);
    }
};

}  // namespace fagmosaik
