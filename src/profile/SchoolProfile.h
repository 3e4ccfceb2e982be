#pragma once
// The school profile: what one school offers. The built-in profile is one
// constant value generated at build time from a profile file (profiles/*.toml,
// chosen with FAGMOSAIK_PROFILE); another school needs only another file.

#include "catalogue/Subjects.h"
#include "catalogue/Text.h"

#include <array>
#include <cstdint>

namespace fagmosaik {

using AreaIndex = std::uint8_t;  // 0 natural science, 1 social science, 2 language, 3 artistic
inline constexpr int AreaCount = 4;
inline constexpr int DirectionSlots = 5;

// [area][slot]; an empty text means no entry.
using DirectionTable = std::array<std::array<TextView, DirectionSlots>, AreaCount>;

struct SchoolProfile {
    TextView scrambledName;  // the school's name, scrambled (see SchoolName.h)
    std::array<TextView, AreaCount> AreaNames;
    DirectionTable DirectionNames;
    DirectionTable DirectionArtSubject;
    DirectionTable ThirdSubjectOptions;
    DirectionTable ThirdChoiceArtSubject;
    DirectionTable DirectionNaturalSciences;
    SubjectSet ElectivesA;
    SubjectSet ElectivesB;
    SubjectSet ElectivesC;
    SubjectSet ArtisticOffer;
    SubjectSet LanguageOffer;
    // Two rules some schools have: Musik at C level comes with the first direction of
    // the language area, and the artistic area offers only continuation languages.
    bool MusikWithFirstLanguageDirection = false;
    bool ContinuationLanguagesOnlyInArtisticArea = false;
};

const SchoolProfile& BuiltInProfile();

}  // namespace fagmosaik
