#pragma once
// For a step that opens empty in one direction, the changes to the direction's slot that
// mend it, found by walking the direction again with each change: the counsellor is told
// only what was tried and helped, cheapest first.

#include "explore/Explorer.h"
#include "profile/ProfileFile.h"

#include <string>
#include <vector>

namespace fagmosaik {

// The changes that leave no step empty where `step` opened empty and bring no error the
// direction did not have, in the counsellor's words ("skriv kunstnerisk_fag = "Musik" på
// pladsen"), cheapest first: a field added to the slot, a subject set a level down, a subject
// taken out.
std::vector<std::string> mendsOfEmptyStep(const ProfileDocument& document, const explore::DirectionReport& d,
                                          Step step);

}  // namespace fagmosaik
