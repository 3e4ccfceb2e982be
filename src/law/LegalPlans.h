#pragma once
// The plans a school's profile allows under today's rules: every combination of the
// pupil's choices, taken in the order of the pupil's way, whose final plan meets the
// law (Rules.h) and the school's requirements. The pupil's way: the area and the
// direction; the level of each open direction subject; the second foreign language,
// the artistic subject and the nr. 12 sciences where the plan does not yet meet their
// rule; the science raise outside Naturvidenskab where the plan does not yet meet
// gymnasieloven § 25, stk. 2, or a requirement of the school that the raise can meet;
// then each elective slot the pupil gets, in the school's
// order. One plan is one direction's subjects with their levels, however each came.
// The way itself is defined once (WaySteps.h); PupilsWay.h walks it pick by pick.

#include "Plan.h"
#include "Rules.h"
#include "profile/TodaysProfile.h"

#include <array>
#include <cstddef>
#include <compare>
#include <optional>
#include <vector>

namespace fagmosaik::law {

// The steps of the pupil's way after the direction, in their order.
enum class WayStep : std::uint8_t {
    OpenLevel,     // the level of an open direction subject
    Language,      // the second foreign language
    Artistic,      // the artistic subject
    Science,       // a nr. 12 science (or Latin in a Sprog direction)
    ScienceRaise,  // the science raised to B
    Elective,      // an elective slot
};
inline constexpr std::size_t WayStepCount = 6;

// Danish name of a step, for the counsellor: "det kunstneriske fag".
const char* wayStepName(WayStep step);

// The rule a step serves: the step is asked while the plan breaks it, and a way that ends
// there with nothing to choose fails it. None for an open level or an elective slot.
std::optional<Rule> ruleOfStep(WayStep step);

struct LegalPlan {
    PlanLevels levels;
    LawPlan way;  // one way to it: every entry as the pupil's picks brought it
};

// Why the combinations of a direction that are not legal plans fail.
struct DirectionFailures {
    std::array<std::size_t, RuleCount> byRule{};          // final plans that break each rule (index: Rule)
    std::size_t byRequirement = 0;                 // final plans that break only the school's requirements
    std::array<std::size_t, WayStepCount> stuck{}; // ways that end at a step with nothing to choose
    std::optional<LawPlan> example;                // one final plan that is not legal, when any
    std::optional<LawPlan> requirementExample;     // one that breaks only the school's requirements
};

// An item the pupil can pick at a step of the way and still reach a legal plan.
struct WayChoice {
    WayStep step = WayStep::OpenLevel;
    std::size_t index = 0;  // the open subject's or the slot's number; 0 for the other steps
    SubjectIndex subject = 0;
    Level level = LevelC;
    friend auto operator<=>(const WayChoice&, const WayChoice&) = default;
};

struct DirectionPlans {
    std::size_t direction = 0;      // index of TodaysProfile::directions
    std::vector<LegalPlan> plans;   // distinct by their levels, in a fixed order
    std::vector<WayChoice> choices; // distinct, in the order of the way
    std::size_t states = 0;         // distinct states of the way walked
    std::size_t finalPlans = 0;     // distinct final plans reached, legal or not
    DirectionFailures failures;
};

// For an elective slot's item: whether some legal plan takes it in that slot, and why not.
struct ItemUse {
    bool offered = false;       // the item could be picked on some way
    bool inLegalPlan = false;
    bool heldAlready = false;   // some pupil who gets the slot holds the subject that high already
    bool levelBelowMissing = false;  // some pupil who gets the slot lacks the level below (§ 13)
    std::array<std::size_t, RuleCount> breaking{};  // final plans with the item that break each rule
};

struct PlansOfProfile {
    std::vector<DirectionPlans> directions;   // in the profile's order
    std::vector<std::vector<ItemUse>> items;  // [slot][item]
};

PlansOfProfile legalPlans(const TodaysProfile& profile);

// Whether the entry is one the pupil chose on the way: an open level of the direction, or
// a pick at a later step; not a mandatory subject or one the direction fixes.
bool isPupilsChoice(const TodaysDirection& direction, const PlanEntry& entry);

// Whether a plan of a direction in `area` meets one of the school's requirements.
bool meets(const TodaysRequirement& requirement, const PlanLevels& levels, AreaIndex area);

// Whether the slot is the pupil's, with the plan as it stands and the direction chosen.
bool getsSlot(const SlotAudience& audience, const PlanLevels& levels, AreaIndex area, std::size_t direction);

}  // namespace fagmosaik::law
