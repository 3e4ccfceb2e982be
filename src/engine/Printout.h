#pragma once
// The lines of the printed plan, built from the plan alone.

#include "PlanningState.h"
#include "Session.h"
#include "catalogue/Text.h"

#include <optional>
#include <vector>

namespace fagmosaik {

// The line that names a direction's natural sciences, in the message box when
// the direction is chosen and on the printout.
Text NaturalScienceLine(SubjectSet sciences);

// The printout of the session's finished plan, under the rules it follows. nameLine: the
// pupil's name line when the name is switched on (where the settings put it).
std::vector<Text> PrintoutLines(const Session& session, const std::optional<Text>& nameLine);

// Under the 2005 rules. schoolName: the plain school name. nameLine: the pupil's name line when the name
// is switched on (printed at the top when nameAtTop, else at the bottom).
std::vector<Text> PrintoutLines(const PlanningState& state, const Text& schoolName, const std::optional<Text>& nameLine,
                                bool nameAtTop);

}  // namespace fagmosaik
