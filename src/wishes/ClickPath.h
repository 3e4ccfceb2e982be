#pragma once
// Clicks a found plan into a pupil's session through the handlers a pupil's own
// clicks run: the area, the direction, then each pick. The questions on the way
// are answered as the sequence says, and its messages, which the pupil would
// only acknowledge, are passed over. No Qt here.

#include "engine/Session.h"
#include "explore/Explorer.h"

namespace fagmosaik::wishes {

// Works from any state of the session: the area click starts the plan afresh.
void clickPath(const SchoolProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const explore::Path& picks);

}  // namespace fagmosaik::wishes
