#pragma once
// The school's requirements ([krav] in the profile) proven on the walk: every final
// plan of every direction must meet each of them. Where a plan does not, the direction
// gets an error at its place in the file with the shortest path to such a plan.

#include "explore/Explorer.h"
#include "profile/Diagnostic.h"
#include "profile/ProfileFile.h"

namespace fagmosaik {

// Appends an error for every direction and requirement that one of its final plans breaks.
void addRequirementDiagnostics(const ProfileDocument& document, const explore::Report& report,
                               Diagnostics& diagnostics);

}  // namespace fagmosaik
