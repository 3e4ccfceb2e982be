#include "PupilsWay.h"

#include "WaySteps.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace fagmosaik::law {

namespace {

// Why nothing legal follows an item: the rule that keeps it out, and the reason to show.
struct DeadEnd {
    std::optional<Rule> rule;
    std::string reason;  // the judge's reason, or what else ends the way
};

// What the final plans and the stuck ways after an item break, counted once each.
class DeadEndCount {
public:
    explicit DeadEndCount(const way::Steps& steps) : m_steps(steps) {}

    void walk(way::State at) {
        if (!m_steps.settle(at)) return final(at);
        if (!m_seen.insert(at.key()).second) return;
        bool any = false;
        for (const way::Item& item : m_steps.items(at)) {
            if (item.forbiddenBy()) continue;
            any = true;
            walk(m_steps.after(at, item));
        }
        if (!any) stuck(at);
    }

    // The rule most final plans break, then the school's requirements, then a stuck way.
    DeadEnd worst() const {
        const auto most = std::max_element(m_byRule.begin(), m_byRule.end());
        if (*most > 0 && *most >= m_byRequirement) {
            const auto rule = static_cast<Rule>(most - m_byRule.begin());
            return {rule, m_reasons[static_cast<std::size_t>(rule)]};
        }
        if (m_byRequirement > 0) return {std::nullopt, "med det kan planen ikke opfylde skolens egne krav"};
        return {std::nullopt, std::string("bagefter er der intet at vælge ved ") + wayStepName(m_stuckAt)};
    }

private:
    void final(const way::State& at) {
        if (!m_finals.insert(way::keyOf(at.levels)).second) return;
        const std::vector<Breach> breaches = m_steps.breaches(at);
        for (const Breach& b : breaches) count(b);
        if (breaches.empty()) ++m_byRequirement;  // no legal plan follows, so the school's requirements fail
    }

    void stuck(const way::State& at) {
        m_stuckAt = at.step;
        const std::optional<Rule> rule = ruleOfStep(at.step);
        if (!rule) return;
        for (const Breach& b : m_steps.breaches(at))
            if (b.rule == *rule) count(b);
    }

    void count(const Breach& b) {
        const auto k = static_cast<std::size_t>(b.rule);
        if (m_byRule[k]++ == 0) m_reasons[k] = b.reason;
    }

    const way::Steps& m_steps;
    std::unordered_set<way::StateKey, way::StateKeyHash> m_seen;
    std::set<way::LevelsKey> m_finals;
    std::array<std::size_t, RuleCount> m_byRule{};
    std::array<std::string, RuleCount> m_reasons;
    std::size_t m_byRequirement = 0;
    WayStep m_stuckAt = WayStep::Elective;
};

}  // namespace

// One direction's steps, the memo of its walk and the reasons found, shared by a way's copies.
struct PupilsWay::Shared {
    Shared(const TodaysProfile& profile, std::size_t direction) : steps(profile, direction), walk(steps) {}

    // Why no legal plan follows the way after an item; remembered by the state it leads to.
    const DeadEnd& deadEnd(const way::State& next) {
        way::State settled = next;
        steps.settle(settled);
        const way::StateKey key = settled.key();
        if (const auto known = deadEnds.find(key); known != deadEnds.end()) return known->second;
        DeadEndCount count(steps);
        count.walk(settled);
        return deadEnds.emplace(key, count.worst()).first->second;
    }

    // The judge's own words for an elective the rules on electives forbid at this point;
    // remembered by the state the pick would lead to.
    const std::string& forbiddenReason(const way::State& next, Rule rule) {
        const way::StateKey key = next.key();
        if (const auto known = forbidden.find(key); known != forbidden.end()) return known->second;
        std::string reason;
        for (const Breach& b : steps.breaches(next))
            if (b.rule == rule) reason = b.reason;
        return forbidden.emplace(key, std::move(reason)).first->second;
    }

    way::Steps steps;
    way::Walk walk;
    std::unordered_map<way::StateKey, DeadEnd, way::StateKeyHash> deadEnds;
    std::unordered_map<way::StateKey, std::string, way::StateKeyHash> forbidden;
};

PupilsWay::PupilsWay(const TodaysProfile& profile, std::size_t direction)
    : m_shared(std::make_shared<Shared>(profile, direction)) {
    way::State start = m_shared->steps.start();
    m_shared->steps.settle(start);
    m_states.push_back(std::move(start));
}

PupilsWay::PupilsWay(const PupilsWay&) = default;
PupilsWay::PupilsWay(PupilsWay&&) noexcept = default;
PupilsWay& PupilsWay::operator=(const PupilsWay&) = default;
PupilsWay& PupilsWay::operator=(PupilsWay&&) noexcept = default;
PupilsWay::~PupilsWay() = default;

const TodaysProfile& PupilsWay::profile() const { return m_shared->steps.profile(); }

std::size_t PupilsWay::direction() const { return m_shared->steps.direction(); }

std::optional<WayPosition> PupilsWay::step() const {
    if (finished()) return std::nullopt;
    return WayPosition{m_states.back().step, m_states.back().index};
}

bool PupilsWay::finished() const { return m_shared->steps.finished(m_states.back()); }

std::vector<WayOffer> PupilsWay::offers() const {
    if (finished()) return {};
    const way::State& at = m_states.back();
    const TodaysCatalogue& catalogue = m_shared->steps.profile().catalogue;
    std::vector<WayOffer> out;
    for (const way::Item& item : m_shared->steps.items(at)) {
        WayOffer offer{item.subject, item.level, false, std::nullopt, {}};
        const way::State next = m_shared->steps.after(at, item);
        std::string reason;
        if (const std::optional<Rule> forbidden = item.forbiddenBy()) {
            offer.rule = forbidden;
            reason = m_shared->forbiddenReason(next, *forbidden);
        } else if (m_shared->walk.reachable(next)) {
            offer.offered = true;
        } else {
            const DeadEnd& end = m_shared->deadEnd(next);
            offer.rule = end.rule;
            reason = end.reason;
        }
        if (!offer.offered) {
            // The judge names the subject first; after "er ikke med:" a pronoun reads better.
            const std::string name = catalogue.nameAt(item.subject, item.level);
            if (reason.starts_with(name + " kræver ")) reason = "den" + reason.substr(name.size());
            if (reason.starts_with("Planen ")) reason[0] = 'p';
            offer.reason = name + " er ikke med: " + reason;
            if (offer.rule) offer.reason += std::string(" (") + ruleParagraph(*offer.rule) + ")";
        }
        out.push_back(std::move(offer));
    }
    return out;
}

bool PupilsWay::pick(SubjectIndex subject, Level level) {
    if (finished()) return false;
    const way::State& at = m_states.back();
    for (const way::Item& item : m_shared->steps.items(at)) {
        if (item.subject != subject || item.level != level || item.forbiddenBy()) continue;
        way::State next = m_shared->steps.after(at, item);
        m_shared->steps.settle(next);
        if (!m_shared->walk.reachableSettled(next)) return false;
        m_states.push_back(std::move(next));
        return true;
    }
    return false;
}

bool PupilsWay::undo() {
    if (m_states.size() < 2) return false;
    m_states.pop_back();
    return true;
}

std::vector<WayPick> PupilsWay::picks() const {
    std::vector<WayPick> out;
    // Each pick adds one entry, and settling adds none.
    for (std::size_t k = 1; k < m_states.size(); ++k) {
        const PlanEntry& entry = m_states[k].plan.entries.back();
        out.push_back({{m_states[k - 1].step, m_states[k - 1].index}, entry.subject, entry.level});
    }
    return out;
}

const LawPlan& PupilsWay::plan() const { return m_states.back().plan; }

bool operator==(const PupilsWay& a, const PupilsWay& b) {
    return &a.m_shared->steps.profile() == &b.m_shared->steps.profile() && a.direction() == b.direction() &&
           a.m_states == b.m_states;
}

}  // namespace fagmosaik::law
