/*
 * Walks a pupil's way through one direction of a profile and finds whether a legal final plan lies
 * ahead. Steps::start fills a State with the subjects given beforehand, settle moves it to the
 * next step that asks something, items lists the choices there, and after returns a copy with one
 * choice added. Walk repeats these depth first until no slot is left, then has the final plan
 * judged. items needs a settled State, since it indexes the slots directly. The memo holds for one
 * Steps, because its key carries neither area nor direction.
 */
#include "WaySteps.h"

#include "Equivalences.h"

#include <algorithm>

namespace fagmosaik::law::way {

namespace {

// s must be below 64; a wider shift of a 64-bit value is undefined.
std::uint64_t bit(SubjectIndex s) { return std::uint64_t{1} << s; }

bool breaks(const std::vector<Breach>& breaches, Rule rule) {
    return std::any_of(breaches.begin(), breaches.end(), [&](const Breach& b) { return b.rule == rule; });
}

bool holdsOtherForm(const PlanLevels& levels, SubjectIndex language) {
    const SubjectIndex other = today::otherForm(language);
    return other != NoSubject && levels.holds(other);
}

}  // namespace

}  // namespace fagmosaik::law::way

namespace fagmosaik::law {

std::optional<Rule> ruleOfStep(WayStep step) {
    switch (step) {
    case WayStep::Language:
        return Rule::R3;
    case WayStep::Artistic:
        return Rule::R4;
    case WayStep::Science:
        return Rule::R5;
    case WayStep::ScienceRaise:
        return Rule::R6;
    case WayStep::OpenLevel:
    case WayStep::Elective:
        break;
    }
    return std::nullopt;
}

}  // namespace fagmosaik::law

namespace fagmosaik::law::way {

LevelsKey keyOf(const PlanLevels& levels) {
    LevelsKey key;
    // Each subject takes two bits, 32 subjects to a word: subject 5 sits in bits 10 and 11 of low,
    // subject 33 in bits 2 and 3 of high. The two words have room for 64 subjects.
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

std::size_t StateKeyHash::operator()(const StateKey& k) const {
    std::uint64_t h = k.levels.low * 0x9E3779B97F4A7C15ull;
    // The three small counters share one word without overlapping: step 4, index 2 and one
    // Informatik elective give 4 + 512 + 65536 = 66052.
    for (std::uint64_t v : {k.levels.high, k.electives, k.others,
                            std::uint64_t{k.step} | std::uint64_t{k.index} << 8 |
                                std::uint64_t{k.informatikElectives} << 16})
        h = (h ^ v) * 0x100000001B3ull + (h >> 29);
    return static_cast<std::size_t>(h);
}

// Entries are appended without a search, so a science raised from C gets a second entry. A
// subject's bit can stand in both masks when it came first as mandatory and later as an elective.
void State::add(SubjectIndex subject, Level level, Origin origin) {
    plan.entries.push_back({subject, level, origin});
    levels.raise(subject, level);
    if (origin == Origin::Elective) {
        electives |= bit(subject);
        if (subject == today::Informatik) ++informatikElectives;
    } else {
        others |= bit(subject);
    }
}

// Ways that picked the same subjects in another order can share a key, which lets the memo cut the
// walk. The index is narrowed to eight bits and must stay below 256 to keep states apart.
StateKey State::key() const {
    return {keyOf(levels), electives, others, static_cast<std::uint8_t>(step), static_cast<std::uint8_t>(index),
            informatikElectives};
}

bool operator==(const State& a, const State& b) {
    return a.plan.area == b.plan.area && a.plan.entries == b.plan.entries && a.levels == b.levels &&
           a.electives == b.electives && a.others == b.others && a.informatikElectives == b.informatikElectives &&
           a.step == b.step && a.index == b.index;
}

// Keeps references into the profile, which must outlive this object; direction must be a valid
// index into profile.directions.
Steps::Steps(const TodaysProfile& profile, std::size_t direction)
    : m_profile(profile), m_directionIndex(direction), m_direction(profile.directions[direction]) {}

State Steps::start() const {
    State way;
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
    return way;
}

// Steps that serve a rule are passed over when the plan already keeps it. Language, Artistic and
// ScienceRaise ask at index 0 alone: after() makes it 1, so the next call moves on even if the
// rule is still broken, and the final judgement decides.
bool Steps::settle(State& way) const {
    // The plan does not change while the way moves on: judge it once.
    std::optional<std::vector<Breach>> judged;
    const auto breaksItsRule = [&]() {
        if (!judged) judged = judge(way.plan, m_profile.catalogue);
        return breaks(*judged, *ruleOfStep(way.step));
    };
    for (;;) {
        switch (way.step) {
        case WayStep::OpenLevel:
            if (way.index < openSubjects()) return true;
            way.step = WayStep::Language;
            way.index = 0;
            break;
        case WayStep::Language:
            if (way.index == 0 && breaksItsRule()) return true;
            way.step = WayStep::Artistic;
            way.index = 0;
            break;
        case WayStep::Artistic:
            if (way.index == 0 && breaksItsRule()) return true;
            way.step = WayStep::Science;
            way.index = 0;
            break;
        // after() leaves the index alone in this step. If the rule stays broken and no science is
        // left to list, the walk finds no items and the state counts as a dead end.
        case WayStep::Science:
            // One pick at a time until the plan meets § 25, stk. 1, nr. 12 as stk. 3 and 5 read it.
            if (breaksItsRule()) return true;
            way.step = WayStep::ScienceRaise;
            way.index = 0;
            break;
        case WayStep::ScienceRaise:
            if (way.index == 0 && !m_profile.scienceRaise.empty() && way.plan.area != NaturalScienceArea &&
                (breaksItsRule() || wantsRaise(way)))
                return true;
            way.step = WayStep::Elective;
            way.index = 0;
            break;
        case WayStep::Elective:
            // Audiences are tested against the levels held now, so an earlier elective may open or
            // close a later slot. With three slots, none of them for this pupil, the index ends at
            // 3, which finished() reads as the end.
            while (way.index < m_profile.slots.size() &&
                   !getsSlot(m_profile.slots[way.index].audience, way.levels, way.plan.area, m_directionIndex))
                ++way.index;
            return way.index < m_profile.slots.size();
        }
    }
}

// A school that asks more than § 25, stk. 2 (one of its sciences at B for every pupil of
// the area, three languages or not) states it as a requirement; the raise step serves it.
bool Steps::wantsRaise(const State& way) const {
    // An unmet OneOf requirement counts here when a raise on offer names one of its subjects at
    // its level or higher; the rest are left to the final check.
    return std::any_of(m_profile.requirements.begin(), m_profile.requirements.end(), [&](const TodaysRequirement& r) {
        if (r.kind != TodaysRequirement::Kind::OneOf || meets(r, way.levels, way.plan.area)) return false;
        return std::any_of(m_profile.scienceRaise.begin(), m_profile.scienceRaise.end(), [&](const SubjectAtLevel& s) {
            return atLeast(s.level, r.level) &&
                   std::find(r.subjects.begin(), r.subjects.end(), s.subject) != r.subjects.end();
        });
    });
}

std::size_t Steps::openSubjects() const {
    return static_cast<std::size_t>(std::count_if(m_direction.subjects.begin(), m_direction.subjects.end(),
                                                  [](const DirectionSubject& d) { return d.open(); }));
}

const DirectionSubject& Steps::openSubject(std::size_t k) const {
    // Grows for open subjects alone: with a fixed, an open and another open subject, k = 1 gives
    // the third.
    std::size_t seen = 0;
    for (const DirectionSubject& d : m_direction.subjects)
        if (d.open() && seen++ == k) return d;
    return m_direction.subjects.front();  // not reached: k < openSubjects()
}

// A subject the pupil may take in at its level: not held that high, not covered.
bool Steps::newToPlan(const State& way, SubjectIndex subject, Level level) const {
    return !way.levels.holdsAtLeast(subject, level) && !coveredByEquivalence(way.levels, subject, level);
}

// An empty list at an unfinished way is a dead end to Walk. heldAlready is filled in the Elective
// step and left untouched in the others.
std::vector<Item> Steps::items(const State& way, std::vector<bool>* heldAlready) const {
    std::vector<Item> out;
    switch (way.step) {
    case WayStep::OpenLevel:
        for (Level level : openSubject(way.index).levels)
            out.push_back({openSubject(way.index).subject, level, Origin::Direction, 0, false, false});
        break;
    case WayStep::Language:
        for (const SubjectAtLevel& s : m_profile.languages)
            if (!way.levels.holds(s.subject) && !holdsOtherForm(way.levels, s.subject))
                out.push_back({s.subject, s.level, Origin::Language, 0, false, false});
        break;
    case WayStep::Artistic:
        for (const SubjectAtLevel& s : m_profile.artistic)
            if (!way.levels.holds(s.subject)) out.push_back({s.subject, s.level, Origin::Artistic, 0, false, false});
        break;
    case WayStep::Science:
        for (const SubjectAtLevel& s : m_profile.sciences) {
            if (s.subject == today::Latin && way.plan.area != LanguageArea) continue;
            // Stricter than newToPlan alone: a subject held at C is not offered as a science at B.
            if (!way.levels.holds(s.subject) && newToPlan(way, s.subject, s.level))
                out.push_back({s.subject, s.level, Origin::Science, 0, false, false});
        }
        break;
    case WayStep::ScienceRaise:
        for (const SubjectAtLevel& s : m_profile.scienceRaise)
            if (way.levels.level(s.subject) == LevelC)
                out.push_back({s.subject, s.level, Origin::ScienceRaise, 0, false, false});
        break;
    case WayStep::Elective: {
        const ElectiveSlot& slot = m_profile.slots[way.index];
        if (heldAlready) heldAlready->assign(slot.items.size(), false);
        for (std::size_t k = 0; k < slot.items.size(); ++k) {
            const SubjectAtLevel& s = slot.items[k];
            if (!newToPlan(way, s.subject, s.level)) {
                if (heldAlready) (*heldAlready)[k] = true;
                continue;
            }
            // Blocked electives are listed too, with their flags set. k is the number in the slot,
            // not in the list: with item 1 of three held, the two listed carry 0 and 2.
            out.push_back({s.subject, s.level, Origin::Elective, k, !followsLevelBelow(way.levels, s.subject, s.level),
                           !allowedAsElective(s.subject, s.level)});
        }
        break;
    }
    }
    return out;
}

State Steps::after(const State& way, const Item& item) const {
    State next = way;
    next.add(item.subject, item.level, item.origin);
    if (way.step != WayStep::Science) ++next.index;
    return next;
}

bool Steps::meetsSchool(const State& way) const {
    return std::all_of(m_profile.requirements.begin(), m_profile.requirements.end(),
                       [&](const TodaysRequirement& r) { return meets(r, way.levels, way.plan.area); });
}

// way is a copy, so settling it leaves the caller's state as it was.
bool Walk::reachable(State way) {
    m_steps.settle(way);
    return reachableSettled(way);
}

bool Walk::reachableSettled(const State& way) {
    if (m_steps.finished(way)) return finish(way);
    const StateKey key = way.key();
    if (const auto seen = m_seen.find(key); seen != m_seen.end()) return seen->second;
    std::vector<bool> heldAlready;
    const std::vector<Item> items = m_steps.items(way, &heldAlready);
    if (m_observer) m_observer->state(way, items, heldAlready);
    bool legal = false;
    for (const Item& item : items) {
        if (item.forbiddenBy()) continue;
        // The loop is not cut short once a legal plan is found: every permitted item is walked, so
        // that the observer learns the outcome of each.
        const bool reached = reachable(m_steps.after(way, item));
        if (m_observer) m_observer->picked(way, item, reached);
        legal = legal || reached;
    }
    m_seen.emplace(key, legal);
    return legal;
}

bool Walk::finish(const State& way) {
    const LevelsKey key = keyOf(way.levels);
    const auto known = m_finals.find(key);
    // The same plan reached another way may still be legal that way (§ 12 looks at how electives came).
    if (known != m_finals.end() && known->second) return true;
    const std::vector<Breach> breaches = m_steps.breaches(way);
    const bool meetsSchool = m_steps.meetsSchool(way);
    const bool legal = breaches.empty() && meetsSchool;
    const bool first = known == m_finals.end();
    if (first)
        m_finals.emplace(key, legal);
    else
        known->second = legal;
    // Comes again with first false when levels once judged illegal are judged anew, but not for
    // levels already known to be legal, which returned above.
    if (m_observer) m_observer->final(way, breaches, meetsSchool, first);
    return legal;
}

}  // namespace fagmosaik::law::way
