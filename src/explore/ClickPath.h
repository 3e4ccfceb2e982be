#pragma once
// Clicks a found plan into a pupil's session through the verbs a pupil's own
// clicks run: the area, the direction, then each pick. The questions on the way
// are answered as the sequence says, and its messages, which the pupil would
// only acknowledge, are passed over. No Qt here.

#include "Path.h"
#include "engine/Session.h"
#include "profile/SchoolProfile.h"
#include "profile/TodaysProfile.h"

namespace fagmosaik::explore {

// Works from any state of the session: the area click starts the plan afresh.
void clickPath(const SchoolProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const Path& picks);
// The same for a school under today's rules.
void clickPath(const TodaysProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const Path& picks);

}  // namespace fagmosaik::explore
