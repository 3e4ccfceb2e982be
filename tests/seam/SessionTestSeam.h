#pragma once
// Test-only: the one way a test reaches inside a session, for a state that no
// sequence of handlers reaches with the school at hand (a block ledger at its
// edges, a colour already in a slot) or for what a window renders. The program,
// the tools and the engine's headers know nothing of it: it needs no friend and
// no hook. It takes the private members' addresses in explicit instantiations
// of Grant, where the language does not check access, and hands them to the
// friend function memberOf, which the tests then call.
//
// A test that can reach its state through the engine's verbs uses them instead.

#include "engine/Session.h"

namespace fagmosaik::test {

namespace seam {

template <class Tag, typename Tag::Member member>
struct Grant {
    friend typename Tag::Member memberOf(Tag) { return member; }
};

// One tag per member: its type, and the friend that Grant defines for it.
struct SessionPlan {
    using Member = PlanningState Session::*;
    friend Member memberOf(SessionPlan);
};
struct SessionWindow {
    using Member = MainWindowModel Session::*;
    friend Member memberOf(SessionWindow);
};
struct SessionSettingsOf {
    using Member = SessionSettings Session::*;
    friend Member memberOf(SessionSettingsOf);
};

template struct Grant<SessionPlan, &Session::m_state>;
template struct Grant<SessionWindow, &Session::m_window>;
template struct Grant<SessionSettingsOf, &Session::m_settings>;

}  // namespace seam

struct SessionTestSeam {
    static PlanningState& plan(Session& session) { return session.*memberOf(seam::SessionPlan{}); }
    static MainWindowModel& window(Session& session) { return session.*memberOf(seam::SessionWindow{}); }
    static SessionSettings& settings(Session& session) { return session.*memberOf(seam::SessionSettingsOf{}); }
};

}  // namespace fagmosaik::test
