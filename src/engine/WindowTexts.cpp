/*
 * Builds the name lists for the electives overview. The overload for the engine chooses by rule
 * set: the 2005 profile has a ready set for each level, while today's lists are gathered from the
 * school's slots.
 */
#include "WindowTexts.h"

#include <algorithm>

namespace fagmosaik {

// Index 0 and the placeholder 43 are never listed, whatever the offer holds.
std::vector<Text> electiveNames(SubjectSet offer) {
    std::vector<Text> names;
    for (SubjectIndex s = 1; s <= 42; ++s)
        if (offer.contains(s)) names.emplace_back(SubjectNames[s]);
    return names;
}

// The order A, B, C must match the level index that the overload below writes by.
ElectiveLists electiveLists(const SchoolProfile& profile) {
    return {electiveNames(profile.ElectivesA), electiveNames(profile.ElectivesB), electiveNames(profile.ElectivesC)};
}

ElectiveLists electiveLists(const TodaysProfile& profile) {
    ElectiveLists lists;
    for (SubjectIndex s : profile.catalogue.subjects())
        for (Level level : {LevelA, LevelB, LevelC}) {
            // Asking per subject and level, rather than walking the slots, lists a subject once
            // even when two slots have it at B.
            const bool inSlot = std::any_of(profile.slots.begin(), profile.slots.end(), [&](const ElectiveSlot& slot) {
                return std::any_of(slot.items.begin(), slot.items.end(),
                                   [&](const SubjectAtLevel& i) { return i.subject == s && i.level == level; });
            });
            if (inSlot) lists[level].emplace_back(profile.catalogue.name(s));
        }
    return lists;
}

ElectiveLists electiveLists(const ChoiceEngine& engine) {
    return engine.rules() == RuleSet::Law2017 ? electiveLists(engine.todaysProfile()) : electiveLists(engine.profile());
}

}  // namespace fagmosaik
