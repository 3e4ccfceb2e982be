#pragma once
// The planner's own walk of a profile under today's rules: every path a pupil can click
// in the window, through the engine's verbs, with "Fortryd valg" proven right after every
// pick. It proves for the program what the law module's plans promise: no path leaves
// the pupil at an empty choice box, every finished plan is legal, and the finished plans
// are exactly the law module's.

#include "law/LegalPlans.h"
#include "profile/Diagnostic.h"
#include "profile/TodaysProfile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fagmosaik {

struct TodaysWalkFault {
    enum class Kind : std::uint8_t {
        Stranded,     // a step whose choice box is empty before the plan is finished
        IllegalPlan,  // a finished plan the law or the school forbids
        UndoNotBack,  // "Fortryd valg" right after a pick did not give the session back
        PlansDiffer,  // the finished plans are not the law module's
        TooLarge,     // more ways than the walk goes through (MaxTodaysWalkStates)
    };
    Kind kind = Kind::Stranded;
    std::vector<std::string> path;  // the pupil's picks after the direction, first first
};

// How many ways of one direction the walk goes through before it stops, as the 2005
// walk's bound does (explore::WalkBound); the largest real school has a few thousand.
inline constexpr std::size_t MaxTodaysWalkStates = 2'000'000;

struct TodaysDirectionWalk {
    std::size_t direction = 0;  // index of TodaysProfile::directions
    std::size_t states = 0;     // distinct ways walked
    std::size_t finalPlans = 0;
    std::optional<TodaysWalkFault> fault;  // the first found
};

// Walks each direction of `plans` (legalPlans of the same profile).
std::vector<TodaysDirectionWalk> walkTodaysProfile(const TodaysProfile& profile, const law::PlansOfProfile& plans);

// The diagnostic kind of a fault: "path-undo-not-back".
Problem problemOf(TodaysWalkFault::Kind kind);

// A diagnostic at its direction for each fault: the program's own, to be reported.
void addTodaysWalkDiagnostics(const TodaysProfile& profile, const std::vector<TodaysDirectionWalk>& walks,
                              Diagnostics& diagnostics);

}  // namespace fagmosaik
