#pragma once
// The one definition of the pupil's way under today's rules, inside the law module: the
// state of a way, which step it asks next, what each step lists, and the memoized walk
// that tells whether a legal final plan can still be reached from a state. The walk of
// every combination (LegalPlans.cpp) and the pupil's own way (PupilsWay.cpp) both step
// through it.

#include "LegalPlans.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fagmosaik::law::way {

// Two bits a subject: the plan's levels as a key.
struct LevelsKey {
    std::uint64_t low = 0, high = 0;
    friend bool operator==(const LevelsKey&, const LevelsKey&) = default;
    friend bool operator<(const LevelsKey& a, const LevelsKey& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};

LevelsKey keyOf(const PlanLevels& levels);

// Where the way stands and what of it decides what can follow: the levels, and which
// subjects came as electives or otherwise (for bekendtgørelsens § 12).
struct StateKey {
    LevelsKey levels;
    std::uint64_t electives = 0, others = 0;
    std::uint8_t step = 0, index = 0, informatikElectives = 0;
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const;
};

struct State {
    LawPlan plan;
    PlanLevels levels;
    std::uint64_t electives = 0, others = 0;
    std::uint8_t informatikElectives = 0;
    WayStep step = WayStep::OpenLevel;
    std::size_t index = 0;  // the open subject's or the slot's number

    void add(SubjectIndex subject, Level level, Origin origin);
    StateKey key() const;
    friend bool operator==(const State& a, const State& b);
};


// An item a step lists, in the profile's order. An item the plan holds already at its
// level is not listed; an elective the rules on electives forbid at this point is listed
// with the rule.
struct Item {
    SubjectIndex subject = 0;
    Level level = LevelC;
    Origin origin = Origin::Mandatory;
    std::size_t item = 0;            // the slot item's number, for electives
    bool levelBelowMissing = false;  // an elective the plan lacks the level below for (R14)
    bool noElective = false;         // a subject stx has as no elective (R16)

    // The rule that keeps the pupil from picking it here: a subject that is never an
    // elective says so before it asks for a level below.
    std::optional<Rule> forbiddenBy() const {
        if (noElective) return Rule::R16;
        if (levelBelowMissing) return Rule::R14;
        return std::nullopt;
    }
};

// The steps of one direction's way.
class Steps {
public:
    Steps(const TodaysProfile& profile, std::size_t direction);

    const TodaysProfile& profile() const { return m_profile; }
    std::size_t direction() const { return m_directionIndex; }

    // The plan before the first step: the mandatory subjects and the direction's own.
    State start() const;
    // Moves the way on to the next step that asks the pupil something; false when none is left.
    bool settle(State& way) const;
    // Whether a settled way has nothing left to ask.
    bool finished(const State& settled) const {
        return settled.step == WayStep::Elective && settled.index >= m_profile.slots.size();
    }
    // What the current step lists. For an elective slot, `heldAlready` is set when an item is
    // not listed because the plan holds it that high.
    std::vector<Item> items(const State& way, std::vector<bool>* heldAlready = nullptr) const;
    // The way after the pick, not yet settled. The science step asks again until its rule is met.
    State after(const State& way, const Item& item) const;
    // The judge's breaches of the final plan, and whether it meets the school's requirements.
    std::vector<Breach> breaches(const State& way) const { return judge(way.plan, m_profile.catalogue); }
    bool meetsSchool(const State& way) const;

private:
    bool wantsRaise(const State& way) const;
    std::size_t openSubjects() const;
    const DirectionSubject& openSubject(std::size_t k) const;
    bool newToPlan(const State& way, SubjectIndex subject, Level level) const;

    const TodaysProfile& m_profile;
    std::size_t m_directionIndex;
    const TodaysDirection& m_direction;
};

// What a walk that keeps account sees; a plain reachability walk has none.
class Observer {
public:
    virtual ~Observer() = default;
    // A state walked for the first time, with the items its step lists.
    virtual void state(const State& way, const std::vector<Item>& items, const std::vector<bool>& heldAlready) = 0;
    // An item picked at a state, and whether a legal plan followed.
    virtual void picked(const State& way, const Item& item, bool reached) = 0;
    // A final plan judged; `first` when its levels had not been reached before.
    virtual void final(const State& way, const std::vector<Breach>& breaches, bool meetsSchool, bool first) = 0;
};

// The memoized walk: whether some legal final plan (the law and the school's requirements)
// can be reached from a state. States are remembered by their key, final plans by their levels.
class Walk {
public:
    explicit Walk(const Steps& steps, Observer* observer = nullptr) : m_steps(steps), m_observer(observer) {}

    bool reachable(State way);
    // The same for a way already settled.
    bool reachableSettled(const State& way);

private:
    bool finish(const State& way);

    const Steps& m_steps;
    Observer* m_observer;
    std::unordered_map<StateKey, bool, StateKeyHash> m_seen;
    std::map<LevelsKey, bool> m_finals;
};

}  // namespace fagmosaik::law::way
