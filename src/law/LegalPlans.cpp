#include "LegalPlans.h"

#include "Equivalences.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace fagmosaik::law {

namespace {

// Two bits a subject: the plan's levels as a key.
struct LevelsKey {
    std::uint64_t low = 0, high = 0;
    friend bool operator==(const LevelsKey&, const LevelsKey&) = default;
    friend bool operator<(const LevelsKey& a, const LevelsKey& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};

LevelsKey keyOf(const PlanLevels& levels) {
    LevelsKey key;
    for (unsigned s = 0; s < TodaysCatalogueCapacity; ++s) {
        // NotHeld is stored as 0, so that a plan's key does not change with the capacity.
        const std::uint64_t code = (NotHeld - levels.level(static_cast<SubjectIndex>(s))) & 3u;
        if (s < 32)
            key.low |= code << (2 * s);
        else
            key.high |= code << (2 * (s - 32));
    }
    return key;
}

std::uint64_t bit(SubjectIndex s) { return std::uint64_t{1} << s; }

// Where the way stands and what of it decides what can follow: the levels, and which
// subjects came as electives or otherwise (for bekendtgørelsens § 12).
struct StateKey {
    LevelsKey levels;
    std::uint64_t electives = 0, others = 0;
    std::uint8_t step = 0, index = 0, informatikElectives = 0;
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const {
        std::uint64_t h = k.levels.low * 0x9E3779B97F4A7C15ull;
        for (std::uint64_t v : {k.levels.high, k.electives, k.others,
                                std::uint64_t{k.step} | std::uint64_t{k.index} << 8 |
                                    std::uint64_t{k.informatikElectives} << 16})
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

bool breaks(const std::vector<Breach>& breaches, Rule rule) {
    return std::any_of(breaches.begin(), breaches.end(), [&](const Breach& b) { return b.rule == rule; });
}

struct Way {
    LawPlan plan;
    PlanLevels levels;
    std::uint64_t electives = 0, others = 0;
    std::uint8_t informatikElectives = 0;
    WayStep step = WayStep::OpenLevel;
    std::size_t index = 0;  // the open subject's or the slot's number

    void add(SubjectIndex subject, Level level, Origin origin) {
        plan.entries.push_back({subject, level, origin});
        levels.raise(subject, level);
        if (origin == Origin::Elective) {
            electives |= bit(subject);
            if (subject == today::Informatik) ++informatikElectives;
        } else {
            others |= bit(subject);
        }
    }
    StateKey key() const {
        return {keyOf(levels), electives, others, static_cast<std::uint8_t>(step), static_cast<std::uint8_t>(index),
                informatikElectives};
    }
};

struct Choice {
    SubjectIndex subject;
    Level level;
    Origin origin;
    std::size_t item;  // the slot item's number, for electives
};

class Walker {
public:
    Walker(const TodaysProfile& profile, std::size_t direction, PlansOfProfile& out)
        : m_profile(profile), m_directionIndex(direction), m_direction(profile.directions[direction]), m_out(out) {
        m_result.direction = direction;
    }

    DirectionPlans run() {
        Way way;
        way.plan.area = m_direction.area;
        // A subject an equivalence covers is not listed again (Geovidenskab A covers Fysik,
        // Græsk A covers Oldtidskundskab).
        PlanLevels direction;
        for (const DirectionSubject& d : m_direction.subjects) direction.raise(d.subject, d.levels.front());
        for (auto [subject, level] : MandatoryLevels)
            if (!coveredByEquivalence(direction, subject, level)) way.add(subject, level, Origin::Mandatory);
        way.add(today::Matematik, m_direction.mathematicsAtC ? LevelC : LevelB, Origin::Mandatory);
        for (const DirectionSubject& d : m_direction.subjects)
            if (!d.open()) way.add(d.subject, d.levels.front(), Origin::Direction);
        for (const SubjectAtLevel& s : m_direction.fixedSciences) way.add(s.subject, s.level, Origin::Direction);
        walk(way);
        std::sort(m_result.plans.begin(), m_result.plans.end(), [](const LegalPlan& a, const LegalPlan& b) {
            return keyOf(a.levels) < keyOf(b.levels);
        });
        m_result.choices.assign(m_choices.begin(), m_choices.end());
        return std::move(m_result);
    }

private:
    // Moves the way on to the next step that asks the pupil something; false when none is left.
    bool settle(Way& way) const {
        for (;;) {
            switch (way.step) {
            case WayStep::OpenLevel:
                if (way.index < openSubjects()) return true;
                way.step = WayStep::Language;
                way.index = 0;
                break;
            case WayStep::Language:
                if (breaks(judge(way.plan, m_profile.catalogue), Rule::R3) && way.index == 0) return true;
                way.step = WayStep::Artistic;
                way.index = 0;
                break;
            case WayStep::Artistic:
                if (breaks(judge(way.plan, m_profile.catalogue), Rule::R4) && way.index == 0) return true;
                way.step = WayStep::Science;
                way.index = 0;
                break;
            case WayStep::Science:
                // One pick at a time until the plan meets § 25, stk. 1, nr. 12 as stk. 3 and 5 read it.
                if (breaks(judge(way.plan, m_profile.catalogue), Rule::R5)) return true;
                way.step = WayStep::ScienceRaise;
                way.index = 0;
                break;
            case WayStep::ScienceRaise:
                if (way.index == 0 && !m_profile.scienceRaise.empty() && way.plan.area != NaturalScienceArea &&
                    (breaks(judge(way.plan, m_profile.catalogue), Rule::R6) || wantsRaise(way)))
                    return true;
                way.step = WayStep::Elective;
                way.index = 0;
                break;
            case WayStep::Elective:
                while (way.index < m_profile.slots.size() &&
                       !getsSlot(m_profile.slots[way.index].audience, way.levels, way.plan.area, m_directionIndex))
                    ++way.index;
                return way.index < m_profile.slots.size();
            }
        }
    }

    // A school that asks more than § 25, stk. 2 (one of its sciences at B for every pupil of
    // the area, three languages or not) states it as a requirement; the raise step serves it.
    bool wantsRaise(const Way& way) const {
        return std::any_of(m_profile.requirements.begin(), m_profile.requirements.end(), [&](const TodaysRequirement& r) {
            if (r.kind != TodaysRequirement::Kind::OneOf || meets(r, way.levels, way.plan.area)) return false;
            return std::any_of(m_profile.scienceRaise.begin(), m_profile.scienceRaise.end(), [&](const SubjectAtLevel& s) {
                return atLeast(s.level, r.level) &&
                       std::find(r.subjects.begin(), r.subjects.end(), s.subject) != r.subjects.end();
            });
        });
    }

    std::size_t openSubjects() const {
        return static_cast<std::size_t>(std::count_if(m_direction.subjects.begin(), m_direction.subjects.end(),
                                                      [](const DirectionSubject& d) { return d.open(); }));
    }

    const DirectionSubject& openSubject(std::size_t k) const {
        std::size_t seen = 0;
        for (const DirectionSubject& d : m_direction.subjects)
            if (d.open() && seen++ == k) return d;
        return m_direction.subjects.front();  // not reached: k < openSubjects()
    }

    // A subject the pupil may take in at its level: not held that high, not covered.
    bool newToPlan(const Way& way, SubjectIndex subject, Level level) const {
        return !way.levels.holdsAtLeast(subject, level) && !coveredByEquivalence(way.levels, subject, level);
    }

    std::vector<Choice> choices(const Way& way) {
        std::vector<Choice> out;
        switch (way.step) {
        case WayStep::OpenLevel:
            for (Level level : openSubject(way.index).levels)
                out.push_back({openSubject(way.index).subject, level, Origin::Direction, 0});
            break;
        case WayStep::Language:
            for (const SubjectAtLevel& s : m_profile.languages)
                if (!way.levels.holds(s.subject) && !holdsOtherForm(way.levels, s.subject))
                    out.push_back({s.subject, s.level, Origin::Language, 0});
            break;
        case WayStep::Artistic:
            for (const SubjectAtLevel& s : m_profile.artistic)
                if (!way.levels.holds(s.subject)) out.push_back({s.subject, s.level, Origin::Artistic, 0});
            break;
        case WayStep::Science:
            for (const SubjectAtLevel& s : m_profile.sciences) {
                if (s.subject == today::Latin && way.plan.area != LanguageArea) continue;
                if (!way.levels.holds(s.subject) && newToPlan(way, s.subject, s.level))
                    out.push_back({s.subject, s.level, Origin::Science, 0});
            }
            break;
        case WayStep::ScienceRaise:
            for (const SubjectAtLevel& s : m_profile.scienceRaise)
                if (way.levels.level(s.subject) == LevelC) out.push_back({s.subject, s.level, Origin::ScienceRaise, 0});
            break;
        case WayStep::Elective: {
            const ElectiveSlot& slot = m_profile.slots[way.index];
            for (std::size_t k = 0; k < slot.items.size(); ++k) {
                const SubjectAtLevel& s = slot.items[k];
                ItemUse& use = m_out.items[way.index][k];
                if (!newToPlan(way, s.subject, s.level))
                    use.heldAlready = true;
                else if (!followsLevelBelow(way.levels, s.subject, s.level))
                    use.levelBelowMissing = true;
                else if (allowedAsElective(s.subject, s.level))
                    out.push_back({s.subject, s.level, Origin::Elective, k});
            }
            break;
        }
        }
        return out;
    }

    // Walks on from the way; true when some legal plan can be reached from it.
    bool walk(Way way) {
        if (!settle(way)) return finish(way);
        const StateKey key = way.key();
        if (const auto seen = m_seen.find(key); seen != m_seen.end()) return seen->second;
        ++m_result.states;
        const std::vector<Choice> options = choices(way);
        if (options.empty()) ++m_result.failures.stuck[static_cast<std::size_t>(way.step)];
        bool legal = false;
        for (const Choice& c : options) {
            Way next = way;
            next.add(c.subject, c.level, c.origin);
            // The science step asks again until its rule is met.
            if (way.step != WayStep::Science) ++next.index;
            const bool reached = walk(std::move(next));
            if (reached) {
                const std::size_t index = way.step == WayStep::OpenLevel || way.step == WayStep::Elective ? way.index : 0;
                m_choices.insert({way.step, index, c.subject, c.level});
            }
            if (way.step == WayStep::Elective) {
                ItemUse& use = m_out.items[way.index][c.item];
                use.offered = true;
                use.inLegalPlan = use.inLegalPlan || reached;
            }
            legal = legal || reached;
        }
        m_seen.emplace(key, legal);
        return legal;
    }

    bool finish(const Way& way) {
        const LevelsKey key = keyOf(way.levels);
        const auto known = m_finals.find(key);
        // The same plan reached another way may still be legal that way (§ 12 looks at how electives came).
        if (known != m_finals.end() && known->second) return true;
        const std::vector<Breach> breaches = judge(way.plan, m_profile.catalogue);
        const bool meetsSchool =
            std::all_of(m_profile.requirements.begin(), m_profile.requirements.end(),
                        [&](const TodaysRequirement& r) { return meets(r, way.levels, way.plan.area); });
        const bool legal = breaches.empty() && meetsSchool;
        if (known == m_finals.end()) {
            ++m_result.finalPlans;
            m_finals.emplace(key, legal);
        } else {
            known->second = legal;
        }
        if (legal) {
            m_result.plans.push_back({way.levels, way.plan});
            return true;
        }
        for (const Breach& b : breaches) {
            ++m_result.failures.byRule[static_cast<std::size_t>(b.rule)];
            for (const PlanEntry& e : way.plan.entries)
                if (e.origin == Origin::Elective) noteBreach(e, b.rule);
        }
        if (breaches.empty()) {
            ++m_result.failures.byRequirement;
            if (!m_result.failures.requirementExample) m_result.failures.requirementExample = way.plan;
        }
        if (!m_result.failures.example) m_result.failures.example = way.plan;
        return false;
    }

    void noteBreach(const PlanEntry& elective, Rule rule) {
        for (std::size_t s = 0; s < m_profile.slots.size(); ++s)
            for (std::size_t k = 0; k < m_profile.slots[s].items.size(); ++k) {
                const SubjectAtLevel& item = m_profile.slots[s].items[k];
                if (item.subject == elective.subject && item.level == elective.level)
                    ++m_out.items[s][k].breaking[static_cast<std::size_t>(rule)];
            }
    }

    static bool holdsOtherForm(const PlanLevels& levels, SubjectIndex language) {
        for (const today::LanguageForms& f : today::TwoFormLanguages) {
            if (f.beginner == language) return levels.holds(f.continuation);
            if (f.continuation == language) return levels.holds(f.beginner);
        }
        return false;
    }

    const TodaysProfile& m_profile;
    std::size_t m_directionIndex;
    const TodaysDirection& m_direction;
    PlansOfProfile& m_out;
    DirectionPlans m_result;
    std::unordered_map<StateKey, bool, StateKeyHash> m_seen;
    std::map<LevelsKey, bool> m_finals;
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
