#pragma once
// From the subjects a pupil needs to the directions and picks that give them.
// The answer comes from the final plans of every direction, worked out once: under the
// 2005 rules the explored plans (Explorer.h), under today's the plans the law allows
// (law/LegalPlans.h); each change of wish only filters those plans. No Qt here.

#include "explore/Explorer.h"
#include "law/LegalPlans.h"
#include "profile/TodaysProfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fagmosaik::wishes {

// The lowest level a subject must end at; a higher level meets it too.
enum class Wish : std::uint8_t { None, C, B, A };
using WishList = std::array<Wish, TodaysCatalogueCapacity>;  // by subject index of the plans' catalogue

// A final plan: each subject's level (law::NotHeld for one it does not hold) and the
// picks after the direction that reach it.
struct Plan {
    law::PlanLevels levels;
    explore::Path picks;
};

struct DirectionPlans {
    AreaIndex area = 0;
    Text areaCaption;  // as the area panel shows it
    Text direction;
    std::vector<Plan> plans;
};

// A school's final plans under either rule set, with the names of its catalogue.
struct SchoolPlans {
    std::vector<DirectionPlans> directions;
    std::vector<Text> names;  // by subject index
};

// The 2005 rules: the explored plans, named by the 2005 catalogue.
SchoolPlans schoolPlans(const explore::Report& report);
// Today's rules: the legal plans, each with the pupil's picks of its way, named by the
// school's catalogue; the area captions are the window's.
SchoolPlans schoolPlans(const TodaysProfile& profile, const law::PlansOfProfile& plans);

// One direction with a final plan that meets every wish.
struct Match {
    AreaIndex area = 0;
    Text areaCaption;
    Text direction;
    int matchingPlans = 0;
    // A matching plan with the fewest picks; points into the Finder's plans, so it lives as long.
    const Plan* shortest = nullptr;
};

// A wish, or a pair of wishes, whose removal would give an answer.
struct Relief {
    std::vector<SubjectIndex> without;
    int directions = 0;  // how many directions then match
};

struct Answer {
    std::vector<Match> matches;   // best first
    std::vector<Relief> reliefs;  // only when nothing matches
};

bool meets(const Plan& plan, const WishList& wishes);

class Finder {
public:
    explicit Finder(SchoolPlans plans);

    // Every subject some final plan of the school holds, in catalogue order.
    const std::vector<SubjectIndex>& subjects() const { return m_subjects; }
    // A subject's name in the plans' catalogue.
    const Text& name(SubjectIndex subject) const { return m_plans.names[subject]; }

    // Fewest picks first, then most matching plans, then the order of the walk.
    // With no wish every direction matches.
    Answer answer(const WishList& wishes) const;

private:
    std::vector<Match> matches(const WishList& wishes) const;

    SchoolPlans m_plans;
    std::vector<SubjectIndex> m_subjects;
};

}  // namespace fagmosaik::wishes
