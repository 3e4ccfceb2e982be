#include "LegalPlans.h"

#include "WaySteps.h"

#include <algorithm>
#include <set>

namespace fagmosaik::law {

namespace {

// The walk of every combination, keeping account of what it meets: the legal plans, why
// the others fail, where ways end stuck, and how each slot's items fare.
class Walker final : public way::Observer {
public:
    Walker(const TodaysProfile& profile, std::size_t direction, PlansOfProfile& out)
        : m_steps(profile, direction), m_out(out) {
        m_result.direction = direction;
    }

    DirectionPlans run() {
        way::Walk(m_steps, this).reachable(m_steps.start());
        // By their levels' keys, each worked out once.
        std::vector<std::pair<way::LevelsKey, std::size_t>> order;
        for (std::size_t k = 0; k < m_result.plans.size(); ++k) order.emplace_back(way::keyOf(m_result.plans[k].levels), k);
        std::sort(order.begin(), order.end());
        std::vector<LegalPlan> sorted;
        sorted.reserve(order.size());
        for (const auto& entry : order) sorted.push_back(std::move(m_result.plans[entry.second]));
        m_result.plans = std::move(sorted);
        m_result.choices.assign(m_choices.begin(), m_choices.end());
        return std::move(m_result);
    }

private:
    void state(const way::State& at, const std::vector<way::Item>& items, const std::vector<bool>& heldAlready) override {
        ++m_result.states;
        bool any = false;
        for (const way::Item& item : items) {
            any = any || !item.forbiddenBy();
            if (item.levelBelowMissing) m_out.items[at.index][item.item].levelBelowMissing = true;
        }
        for (std::size_t k = 0; k < heldAlready.size(); ++k)
            if (heldAlready[k]) m_out.items[at.index][k].heldAlready = true;
        if (!any) ++m_result.failures.stuck[static_cast<std::size_t>(at.step)];
    }

    void picked(const way::State& at, const way::Item& item, bool reached) override {
        if (reached) {
            const std::size_t index = at.step == WayStep::OpenLevel || at.step == WayStep::Elective ? at.index : 0;
            m_choices.insert({at.step, index, item.subject, item.level});
        }
        if (at.step == WayStep::Elective) {
            ItemUse& use = m_out.items[at.index][item.item];
            use.offered = true;
            use.inLegalPlan = use.inLegalPlan || reached;
        }
    }

    void final(const way::State& at, const std::vector<Breach>& breaches, bool meetsSchool, bool first) override {
        if (first) ++m_result.finalPlans;
        if (breaches.empty() && meetsSchool) {
            m_result.plans.push_back({at.levels, at.plan});
            return;
        }
        for (const Breach& b : breaches) {
            ++m_result.failures.byRule[static_cast<std::size_t>(b.rule)];
            for (const PlanEntry& e : at.plan.entries)
                if (e.origin == Origin::Elective) noteBreach(e, b.rule);
        }
        if (breaches.empty()) {
            ++m_result.failures.byRequirement;
            if (!m_result.failures.requirementExample) m_result.failures.requirementExample = at.plan;
        }
        if (!m_result.failures.example) m_result.failures.example = at.plan;
    }

    void noteBreach(const PlanEntry& elective, Rule rule) {
        const TodaysProfile& profile = m_steps.profile();
        for (std::size_t s = 0; s < profile.slots.size(); ++s)
            for (std::size_t k = 0; k < profile.slots[s].items.size(); ++k) {
                const SubjectAtLevel& item = profile.slots[s].items[k];
                if (item.subject == elective.subject && item.level == elective.level)
                    ++m_out.items[s][k].breaking[static_cast<std::size_t>(rule)];
            }
    }

    way::Steps m_steps;
    PlansOfProfile& m_out;
    DirectionPlans m_result;
    std::set<WayChoice> m_choices;
};

}  // namespace

const char* wayStepName(WayStep step) {
    switch (step) {
    case WayStep::OpenLevel:
        return "niveauet af et studieretningsfag";
    case WayStep::Language:
        return "det andet fremmedsprog";
    case WayStep::Artistic:
        return "det kunstneriske fag";
    case WayStep::Science:
        return "de naturvidenskabelige fag";
    case WayStep::ScienceRaise:
        return "det naturvidenskabelige fag, der hæves til B";
    case WayStep::Elective:
        return "et valgfag";
    }
    return "";
}

bool isPupilsChoice(const TodaysDirection& direction, const PlanEntry& entry) {
    if (entry.origin == Origin::Direction)
        return std::any_of(direction.subjects.begin(), direction.subjects.end(),
                           [&](const DirectionSubject& d) { return d.subject == entry.subject && d.open(); });
    return entry.origin != Origin::Mandatory;
}

bool meets(const TodaysRequirement& requirement, const PlanLevels& levels, AreaIndex area) {
    switch (requirement.kind) {
    case TodaysRequirement::Kind::Subject:
        return std::any_of(requirement.subjects.begin(), requirement.subjects.end(),
                           [&](SubjectIndex s) { return levels.holdsAtLeast(s, requirement.level); }) ||
               (requirement.exemptingLanguages > 0 && foreignLanguageCount(levels) >= requirement.exemptingLanguages);
    case TodaysRequirement::Kind::SubjectsAtA:
        return levels.countAt(LevelA) >= requirement.subjectsAtA;
    case TodaysRequirement::Kind::OneOf:
        return !requirement.areas[area] ||
               std::any_of(requirement.subjects.begin(), requirement.subjects.end(),
                           [&](SubjectIndex s) { return levels.holdsAtLeast(s, requirement.level); });
    }
    return true;
}

bool getsSlot(const SlotAudience& audience, const PlanLevels& levels, AreaIndex area, std::size_t direction) {
    if (audience.everyone) return true;
    if (audience.continuationLanguage)
        for (SubjectIndex s : today::ContinuationLanguages.members())
            if (levels.holds(s)) return true;
    if (audience.areas[area]) return true;
    return std::find(audience.directions.begin(), audience.directions.end(), direction) != audience.directions.end();
}

PlansOfProfile legalPlans(const TodaysProfile& profile) {
    PlansOfProfile out;
    for (const ElectiveSlot& slot : profile.slots) out.items.emplace_back(slot.items.size());
    for (std::size_t d = 0; d < profile.directions.size(); ++d) out.directions.push_back(Walker(profile, d, out).run());
    return out;
}

}  // namespace fagmosaik::law
