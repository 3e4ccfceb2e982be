#pragma once
// Seeded school profiles under today's rules, for the tests, the soak and the walk's fuzz
// target: one to three directions an area from subjects schools build them of, some
// with a level the pupil chooses, random language, artistic and science offers, a
// science-raise step or none, and one to three elective slots for every pupil or only
// some. Only profiles the checker passes before the planner's own walk are handed out:
// every direction has a legal plan, so the walk has every path to prove.

#include "Choices.h"
#include "RandomProfile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fagmosaik::randomprofile {

// One profile as the choices make it; the checker may refuse it.
std::string draftTodaysProfile(Choices& choices, Size size = Size::Full);

// The first draft of the seed that the checker passes, each attempt from its own
// choices; none when a thousand attempts all fail.
std::optional<GeneratedProfile> generateTodaysProfile(std::uint64_t seed, Size size = Size::Full);

}  // namespace fagmosaik::randomprofile
