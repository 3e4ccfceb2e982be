#pragma once
// For a step that opens empty in one direction, the changes to the direction's slot that
// mend it, found by walking the direction again with each change: the counsellor is told
// only what was tried and helped, cheapest first.

#include "explore/Explorer.h"
#include "profile/ProfileFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fagmosaik {

// How many states the walks of the changes may take for all the empty steps of one check
// together, so that the report of a profile with many of them still comes in seconds.
inline constexpr std::size_t MendStates = 100'000;

// The changes that leave no step empty where `step` opened empty and bring no error the
// direction did not have, in the counsellor's words ("skriv kunstnerisk_fag = "Musik" på
// pladsen"), cheapest first: a field added to the slot, a subject set a level down, a subject
// taken out. The walks of the changes take their states from statesLeft; a change whose walk
// it cuts short is not named, and none is tried once it is spent.
std::vector<std::string> mendsOfEmptyStep(const ProfileDocument& document, const explore::DirectionReport& d, Step step,
                                          std::size_t& statesLeft);

}  // namespace fagmosaik
