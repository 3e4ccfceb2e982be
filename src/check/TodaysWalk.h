#pragma once
// The planner's own walk of a profile under today's rules: every path a pupil can click
// in the window, through the engine's verbs, with "Fortryd valg" proven right after every
// pick. It proves for the program what the law module's plans promise: no path leaves
// the pupil at an empty choice box, every finished plan is legal, and the finished plans
// are exactly the law module's.

#include "explore/WalkBound.h"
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
        TooLarge,     // the walk past its bound (explore::WalkBound)
    };
    Kind kind = Kind::Stranded;
    std::vector<std::string> path;  // the pupil's picks after the direction, first first
};

struct TodaysDirectionWalk {
    std::size_t direction = 0;  // index of TodaysProfile::directions
    explore::WalkUse use;       // the distinct ways walked, and the time and memory they took
    std::size_t finalPlans = 0;
    std::optional<TodaysWalkFault> fault;  // the first found
};

// Walks each direction of `plans` (legalPlans of the same profile), each within the bound,
// as the 2005 walk does; the largest real school has a few thousand ways a direction.
std::vector<TodaysDirectionWalk> walkTodaysProfile(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                                                   explore::WalkBound bound = {});

// The diagnostic kind of a fault: "path-undo-not-back".
Problem problemOf(TodaysWalkFault::Kind kind);

// A diagnostic at its direction for each fault: the program's own, to be reported.
void addTodaysWalkDiagnostics(const TodaysProfile& profile, const std::vector<TodaysDirectionWalk>& walks,
                              explore::WalkBound bound, Diagnostics& diagnostics);

}  // namespace fagmosaik
