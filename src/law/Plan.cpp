#include "Plan.h"

#include <algorithm>

namespace fagmosaik::law {

std::vector<SubjectIndex> PlanLevels::subjects() const {
    std::vector<SubjectIndex> held;
    for (std::size_t s = 0; s < m_levels.size(); ++s)
        if (m_levels[s] != NotHeld) held.push_back(static_cast<SubjectIndex>(s));
    return held;
}

int PlanLevels::countAt(Level level) const {
    return static_cast<int>(std::count(m_levels.begin(), m_levels.end(), level));
}

PlanLevels LawPlan::levels() const {
    PlanLevels levels;
    for (const PlanEntry& entry : entries) levels.raise(entry.subject, entry.level);
    return levels;
}

}  // namespace fagmosaik::law
