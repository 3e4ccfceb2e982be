#pragma once
// Turns subject texts ("Biologi A - Kemi B", "Bio - Geo", a picked line) into
// subjects and levels by first letters and a few character tests.

#include "Subjects.h"
#include "Text.h"

#include <array>

namespace fagmosaik {

inline constexpr int MaxDirectionItems = 10;

// Parsed items of a "-"-separated subject list; item k (1-based) is at index k-1.
using ItemSubjects = std::array<SubjectIndex, MaxDirectionItems>;
using ItemLevels = std::array<Level, MaxDirectionItems>;

Text TrimBlanks(TextView text);

// code and level are in-out: each is assigned only when a rule decides it.
void SubjectCodeOf(TextView text, bool withLevel, SubjectIndex& code, Level& level);
void ParseSubjectItem(TextView text, SubjectIndex& code, Level& level);

// Parses the items into subjects/levels from position 1 on and returns their
// number. Items beyond MaxDirectionItems are not stored and not counted.
int ParseDirectionText(TextView text, ItemSubjects& subjects, ItemLevels& levels);

SubjectSet ParseSubjectPair(TextView text);

}  // namespace fagmosaik
