#pragma once
// Small text helpers shared by the engine's routines.

#include "catalogue/Subjects.h"
#include "catalogue/Text.h"

namespace fagmosaik {

// Catalogue name of a subject; empty for an index outside the catalogue.
inline Text nameOf(SubjectIndex s) {
    return s < SubjectCatalogueSize ? Text(SubjectNames[s]) : Text();
}

// A subject with its level: the name, one blank and the level letter.
inline Text withLevel(SubjectIndex s, Level level) {
    Text t = nameOf(s);
    t += U' ';
    t += level <= LevelC ? LevelLetters[level] : U'?';
    return t;
}

}  // namespace fagmosaik
