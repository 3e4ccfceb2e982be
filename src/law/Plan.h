#pragma once
// A plan under today's rules as the law judges it: the subjects with their levels,
// each as it came into the plan, in the order it came. The order and the origin are
// what the rules on electives need (bekendtgørelsens §§ 8, 12 and 13); a subject's
// level in the plan is the highest it came at.

#include "catalogue/Subjects.h"
#include "catalogue/TodaysSubjects.h"
#include "profile/SchoolProfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fagmosaik::law {

// A level no subject of the plan is at: the subject is not held.
inline constexpr Level NotHeld = 3;

// Whether `held` is at `level` or higher (levels count from A = 0).
constexpr bool atLeast(Level held, Level level) { return held <= level; }

// A level for every subject of today's catalogue.
class PlanLevels {
public:
    PlanLevels() { m_levels.fill(NotHeld); }

    Level level(SubjectIndex subject) const { return subject < m_levels.size() ? m_levels[subject] : NotHeld; }
    bool holds(SubjectIndex subject) const { return level(subject) != NotHeld; }
    bool holdsAtLeast(SubjectIndex subject, Level lowest) const { return atLeast(level(subject), lowest); }
    // Raises the subject to level; a subject already higher keeps its level.
    void raise(SubjectIndex subject, Level to) {
        if (subject < m_levels.size() && to < m_levels[subject]) m_levels[subject] = to;
    }
    void drop(SubjectIndex subject) {
        if (subject < m_levels.size()) m_levels[subject] = NotHeld;
    }
    // The held subjects, in catalogue order.
    std::vector<SubjectIndex> subjects() const;
    int countAt(Level level) const;

    friend bool operator==(const PlanLevels&, const PlanLevels&) = default;

private:
    std::array<Level, TodaysCatalogueCapacity> m_levels;
};

// How a subject came into the plan: the steps of the pupil's way.
enum class Origin : std::uint8_t {
    Mandatory,     // gymnasieloven § 25, stk. 1, nr. 1-9, or Matematik C where the direction has it
    Direction,     // a study-direction subject, its level chosen where the school leaves it open
    Language,      // the second foreign language (nr. 10)
    Artistic,      // the artistic subject (nr. 11)
    Science,       // a nr. 12 science, or Latin in its place (§ 25, stk. 5)
    ScienceRaise,  // the science raised to B that § 25, stk. 2 asks for: no elective
    Elective,      // an elective slot's subject, new or raised by one level
};

struct PlanEntry {
    SubjectIndex subject = 0;
    Level level = LevelC;
    Origin origin = Origin::Mandatory;
    friend bool operator==(const PlanEntry&, const PlanEntry&) = default;
};

struct LawPlan {
    // The direction's area, as the school puts it: natural science is the main area
    // Naturvidenskab, language is Sprog.
    AreaIndex area = 0;
    std::vector<PlanEntry> entries;  // in the order they came

    // Each subject at the highest level it came at.
    PlanLevels levels() const;
};

// The most subjects at A, B and C the planner's window shows, a field each (the engine
// lays its rows out to these); the check refuses a profile whose plans hold more.
inline constexpr std::array<std::size_t, 3> ShownAtLevel{8, 8, 11};

inline constexpr AreaIndex NaturalScienceArea = 0;
inline constexpr AreaIndex LanguageArea = 2;

}  // namespace fagmosaik::law
