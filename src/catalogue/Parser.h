#pragma once
// Turns subject texts ("Biologi A - Kemi B", "Bio - Geo", a picked line) into
// subjects and levels by first letters and a few character tests.

#include "Subjects.h"
#include "Text.h"

#include <array>
#include <vector>

namespace fagmosaik {

inline constexpr int MaxDirectionItems = 10;

// Parsed items of a "-"-separated subject list; item k (1-based) is at index k-1.
using ItemSubjects = std::array<SubjectIndex, MaxDirectionItems>;
using ItemLevels = std::array<Level, MaxDirectionItems>;

Text TrimBlanks(TextView text);

// One "-"-separated item of a subject text, without its surrounding blanks, and
// the 0-based position in the whole text at which that trimmed item starts.
struct TextItem {
    Text text;
    std::size_t position = 0;
};

// Every item of a direction text in the order ParseDirectionText reads them (a
// leading "1. " numbering dropped); unlike it, items past MaxDirectionItems are kept.
std::vector<TextItem> DirectionItems(TextView text);

// The one or two parts of a text as ParseSubjectPair reads them: only the first
// "-" splits. An empty text has no parts.
std::vector<TextItem> SubjectPairParts(TextView text);

// code and level are in-out: each is assigned only when a rule decides it.
void SubjectCodeOf(TextView text, bool withLevel, SubjectIndex& code, Level& level);
void ParseSubjectItem(TextView text, SubjectIndex& code, Level& level);

// Parses the items into subjects/levels from position 1 on and returns their
// number. Items beyond MaxDirectionItems are not stored and not counted.
int ParseDirectionText(TextView text, ItemSubjects& subjects, ItemLevels& levels);

SubjectSet ParseSubjectPair(TextView text);

}  // namespace fagmosaik
