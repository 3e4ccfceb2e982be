#pragma once
// From the subjects a pupil needs to the directions and picks that give them.
// The answer comes from the explored final plans of every direction (Explorer.h),
// walked once; each change of wish only filters those plans. No Qt here.

#include "explore/Explorer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fagmosaik::wishes {

// The lowest level a subject must end at; a higher level meets it too.
enum class Wish : std::uint8_t { None, C, B, A };
using WishList = std::array<Wish, SubjectCatalogueSize>;  // by subject index

// One direction with a final plan that meets every wish.
struct Match {
    AreaIndex area = 0;
    Text areaCaption;
    Text direction;
    int matchingPlans = 0;
    // A matching plan with the fewest picks; points into the Finder's report, so it lives as long.
    const explore::FinalPlan* shortest = nullptr;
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

bool meets(const explore::FinalPlan& plan, const WishList& wishes);

class Finder {
public:
    explicit Finder(explore::Report report);

    // Every subject some final plan of the school holds, in catalogue order.
    const std::vector<SubjectIndex>& subjects() const { return m_subjects; }

    // Fewest picks first, then most matching plans, then the order of the walk.
    // With no wish every direction matches.
    Answer answer(const WishList& wishes) const;

private:
    std::vector<Match> matches(const WishList& wishes) const;

    explore::Report m_report;
    std::vector<SubjectIndex> m_subjects;
};

}  // namespace fagmosaik::wishes
