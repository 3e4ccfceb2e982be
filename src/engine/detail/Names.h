#pragma once
// Small text helpers shared by the engine's routines.

#include "EngineOnly.h"
#include "catalogue/Subjects.h"
#include "catalogue/Text.h"

#include <cassert>

namespace fagmosaik {

// Catalogue name of a subject; empty for an index outside the catalogue.
inline Text nameOf(SubjectIndex s) {
    return s < SubjectCatalogueSize ? Text(SubjectNames[s]) : Text();
}

// A subject with its level letter, `between` apart: "Kemi B" in the choice box,
// "Kemi  B" in the direction summary and the list of own choices.
inline Text nameAndLevel(SubjectIndex s, Level level, TextView between = U" ") {
    assert(level <= LevelC);
    Text t = nameOf(s);
    t += between;
    t += LevelLetters[level];
    return t;
}

// Separator after each entry of the direction summary and of the own choices on the printout.
inline constexpr TextView EntrySeparator = U"  -  ";

}  // namespace fagmosaik
