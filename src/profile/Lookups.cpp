#include "Lookups.h"

#include "SchoolName.h"
#include "catalogue/Parser.h"

namespace fagmosaik {

namespace {

// Names and item texts are compared as subject names, which hold at most 100 characters.
constexpr std::size_t SubjectNameLength = 100;

// Entry of a table at a slot; a slot outside the area's rows gives empty text.
TextView entryAt(const DirectionTable& table, AreaIndex area, int slot) {
    if (area >= AreaCount || slot < 0 || slot >= DirectionSlots) return {};
    return table[area][static_cast<std::size_t>(slot)];
}

// Row of the tied data that goes with the chosen candidate of an open subject.
int candidateRow(const SchoolProfile& profile, AreaIndex area, int slot, TextView chosen) {
    if (chosen.empty()) return slot;
    return slot + ListItemNumber(chosen, entryAt(profile.ThirdSubjectOptions, area, slot)) - 1;
}

}  // namespace

std::optional<int> FindDirectionSlot(const SchoolProfile& profile, AreaIndex area, TextView name) {
    if (area >= AreaCount) return std::nullopt;
    const Text cut = cutText(name, SubjectNameLength);
    // An empty entry is a missing direction, not a direction named "".
    if (cut.empty()) return std::nullopt;
    for (int slot = 0; slot < DirectionSlots; ++slot)
        if (profile.DirectionNames[area][static_cast<std::size_t>(slot)] == cut) return slot;
    return std::nullopt;
}

Text DirectionNaturalScienceText(const SchoolProfile& profile, AreaIndex area, TextView name, TextView chosen) {
    const auto slot = FindDirectionSlot(profile, area, name);
    if (!slot) return {};
    return Text(entryAt(profile.DirectionNaturalSciences, area, candidateRow(profile, area, *slot, chosen)));
}

SubjectSet DirectionArtSubjectSet(const SchoolProfile& profile, AreaIndex area, TextView name, TextView chosen,
                                  SubjectSet& planC) {
    const auto slot = FindDirectionSlot(profile, area, name);
    if (!slot) return {};
    if (profile.MusikWithFirstLanguageDirection && area == 2 && *slot == 0) planC.add(subject::Musik);

    const TextView art = chosen.empty()
                             ? entryAt(profile.DirectionArtSubject, area, *slot)
                             : entryAt(profile.ThirdChoiceArtSubject, area, candidateRow(profile, area, *slot, chosen));
    SubjectIndex code = NoSubject;
    Level unusedLevel = LevelA;
    SubjectCodeOf(art, false, code, unusedLevel);
    // Neither an empty entry (the placeholder) nor an undecided text is a subject.
    if (code >= ChoiceSubject) return {};
    return SubjectSet{code};
}

Text ThirdSubjectOptionsText(const SchoolProfile& profile, AreaIndex area, TextView name) {
    const auto slot = FindDirectionSlot(profile, area, name);
    if (!slot) return {};
    return Text(entryAt(profile.ThirdSubjectOptions, area, *slot));
}

}  // namespace fagmosaik
