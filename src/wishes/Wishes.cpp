#include "Wishes.h"

#include <algorithm>

namespace fagmosaik::wishes {

bool meets(const explore::FinalPlan& plan, const WishList& wishes) {
    for (std::size_t s = 0; s < wishes.size(); ++s) {
        switch (wishes[s]) {
        case Wish::None:
            break;
        case Wish::A:
            if (!plan.a.contains(static_cast<unsigned>(s))) return false;
            break;
        case Wish::B:
            if (!(plan.a | plan.b).contains(static_cast<unsigned>(s))) return false;
            break;
        case Wish::C:
            if (!(plan.a | plan.b | plan.c).contains(static_cast<unsigned>(s))) return false;
            break;
        }
    }
    return true;
}

Finder::Finder(explore::Report report) : m_report(std::move(report)) {
    SubjectSet all;
    for (const explore::DirectionReport& d : m_report.directions)
        for (const explore::FinalPlan& p : d.plans) all = all | p.a | p.b | p.c;
    m_subjects = all.members().toVector();
}

std::vector<Match> Finder::matches(const WishList& wishes) const {
    std::vector<Match> found;
    for (const explore::DirectionReport& d : m_report.directions) {
        Match m{d.area, d.areaCaption, d.direction, 0, nullptr};
        for (const explore::FinalPlan& p : d.plans) {
            if (!meets(p, wishes)) continue;
            ++m.matchingPlans;
            if (!m.shortest || p.picks.size() < m.shortest->picks.size()) m.shortest = &p;
        }
        if (m.shortest) found.push_back(std::move(m));
    }
    std::stable_sort(found.begin(), found.end(), [](const Match& x, const Match& y) {
        if (x.shortest->picks.size() != y.shortest->picks.size())
            return x.shortest->picks.size() < y.shortest->picks.size();
        return x.matchingPlans > y.matchingPlans;
    });
    return found;
}

Answer Finder::answer(const WishList& wishes) const {
    Answer result{matches(wishes), {}};
    if (!result.matches.empty()) return result;

    std::vector<SubjectIndex> wished;
    for (std::size_t s = 0; s < wishes.size(); ++s)
        if (wishes[s] != Wish::None) wished.push_back(static_cast<SubjectIndex>(s));
    const auto tryWithout = [&](std::vector<SubjectIndex> without) {
        WishList fewer = wishes;
        for (SubjectIndex s : without) fewer[s] = Wish::None;
        const auto count = static_cast<int>(matches(fewer).size());
        if (count > 0) result.reliefs.push_back({std::move(without), count});
    };
    for (SubjectIndex s : wished) tryWithout({s});
    // When no single wish is in the way, two together may be.
    if (result.reliefs.empty())
        for (std::size_t i = 0; i < wished.size(); ++i)
            for (std::size_t j = i + 1; j < wished.size(); ++j) tryWithout({wished[i], wished[j]});
    return result;
}

}  // namespace fagmosaik::wishes
