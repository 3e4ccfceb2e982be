#include "Wishes.h"

#include "engine/MainWindowModel.h"

#include <algorithm>

namespace fagmosaik::wishes {

namespace {

// The lowest level that meets a wish: A, B or C.
Level levelOf(Wish wish) {
    return wish == Wish::A ? LevelA : wish == Wish::B ? LevelB : LevelC;
}

}  // namespace

SchoolPlans schoolPlans(const explore::Report& report) {
    SchoolPlans out;
    out.names.assign(SubjectNames.begin(), SubjectNames.end());
    for (const explore::DirectionReport& d : report.directions) {
        DirectionPlans direction{d.area, d.areaCaption, d.direction, {}};
        for (const explore::FinalPlan& p : d.plans) {
            Plan plan{{}, p.picks};
            for (const auto& [set, level] : {std::pair{p.a, LevelA}, {p.b, LevelB}, {p.c, LevelC}})
                for (SubjectIndex s : set.members()) plan.levels.raise(s, level);
            direction.plans.push_back(std::move(plan));
        }
        out.directions.push_back(std::move(direction));
    }
    return out;
}

SchoolPlans schoolPlans(const TodaysProfile& profile, const law::PlansOfProfile& plans) {
    SchoolPlans out;
    const MainWindowModel window(RuleSet::Law2017);
    out.names.resize(TodaysCatalogueCapacity);
    for (SubjectIndex s : profile.catalogue.subjects()) out.names[s] = Text(profile.catalogue.name(s));
    for (const law::DirectionPlans& d : plans.directions) {
        const TodaysDirection& direction = profile.directions[d.direction];
        DirectionPlans found{direction.area, window[AreaPanels[direction.area]].text, direction.name, {}};
        for (const law::LegalPlan& p : d.plans) {
            Plan plan{p.levels, {}};
            for (const law::PlanEntry& e : p.way.entries)
                if (law::isPupilsChoice(direction, e))
                    plan.picks.push_back(
                        {explore::Action::Kind::Pick, fromUtf8(profile.catalogue.nameAt(e.subject, e.level)), {}});
            found.plans.push_back(std::move(plan));
        }
        out.directions.push_back(std::move(found));
    }
    return out;
}

bool meets(const Plan& plan, const WishList& wishes) {
    for (std::size_t s = 0; s < wishes.size(); ++s)
        if (wishes[s] != Wish::None && !plan.levels.holdsAtLeast(static_cast<SubjectIndex>(s), levelOf(wishes[s])))
            return false;
    return true;
}

Finder::Finder(SchoolPlans plans) : m_plans(std::move(plans)) {
    std::vector<bool> held(m_plans.names.size());
    for (const DirectionPlans& d : m_plans.directions)
        for (const Plan& p : d.plans)
            for (SubjectIndex s : p.levels.subjects()) held[s] = true;
    for (std::size_t s = 0; s < held.size(); ++s)
        if (held[s]) m_subjects.push_back(static_cast<SubjectIndex>(s));
}

std::vector<Match> Finder::matches(const WishList& wishes) const {
    std::vector<Match> found;
    for (const DirectionPlans& d : m_plans.directions) {
        Match m{d.area, d.areaCaption, d.direction, 0, nullptr};
        for (const Plan& p : d.plans) {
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
