#pragma once
// Lookups of a study direction in the selected area of a school profile.

#include "ListItemNumber.h"
#include "SchoolProfile.h"

#include <optional>

namespace fagmosaik {

// Slot of the area whose direction text equals name (first 100 characters),
// case-sensitive; nothing when no slot matches.
std::optional<int> FindDirectionSlot(const SchoolProfile& profile, AreaIndex area, TextView name);

// chosen: the picked open subject ("Name L"), empty when there is none.
// A name not in the area, or a row offset beyond the area's slots, gives empty results.
Text DirectionNaturalScienceText(const SchoolProfile& profile, AreaIndex area, TextView name, TextView chosen);

// The direction's fixed artistic subject as a set of zero or one member. Applies
// the profile's Musik rule: the first direction of the language area puts Musik into planC.
SubjectSet DirectionArtSubjectSet(const SchoolProfile& profile, AreaIndex area, TextView name, TextView chosen,
                                  SubjectSet& planC);

Text ThirdSubjectOptionsText(const SchoolProfile& profile, AreaIndex area, TextView name);

}  // namespace fagmosaik
