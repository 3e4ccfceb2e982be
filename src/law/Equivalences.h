#pragma once
// The subjects at A that the law counts as others (gymnasieloven § 25, stk. 4 and 6):
// such a plan meets every rule the covered subjects would, and the covered subjects are
// neither listed again nor offered again at or below the covered level.

#include "Plan.h"

#include <array>

namespace fagmosaik::law {

struct Equivalence {
    SubjectIndex subject;  // at A
    std::array<SubjectIndex, 2> covers;
    Level coveredLevel;
};

inline constexpr std::array<Equivalence, 3> Equivalences{{
    {today::Bioteknologi, {today::Biologi, today::Kemi}, LevelB},
    {today::Geovidenskab, {today::Fysik, today::Naturgeografi}, LevelB},
    {today::Graesk, {today::Oldtidskundskab, NoSubject}, LevelC},
}};

// Whether a subject of `levels` at A covers `subject` at `level`.
inline bool coveredByEquivalence(const PlanLevels& levels, SubjectIndex subject, Level level) {
    for (const Equivalence& e : Equivalences)
        if (levels.holdsAtLeast(e.subject, LevelA) && (e.covers[0] == subject || e.covers[1] == subject) &&
            atLeast(e.coveredLevel, level))
            return true;
    return false;
}

}  // namespace fagmosaik::law
