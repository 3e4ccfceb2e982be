#pragma once
// The texts of the wishes window, in the program's Danish. No Qt here.

#include "Wishes.h"

#include <optional>
#include <vector>

namespace fagmosaik::wishes {

// "–", "C", "B", "A", in the order of Wish.
extern const std::array<TextView, 4> WishChoices;

// "Fysik A": the subject, by its name, at the wished level.
Text wishText(TextView subject, Wish wish);
// What a screen reader says for a subject's level choice: "Fysik: mindst B-niveau".
Text wishAccessibleName(TextView subject, Wish wish);
// "Uden Fysik A: 3 studieretninger", the subjects named as the finder's plans name them.
Text reliefText(const Finder& finder, const Relief& relief, const WishList& wishes);
// One line per direction: "Naturvidenskabelige: Biologi A - Kemi B - Matematik B (4 planer, 3 valg)".
Text matchHeadline(const Match& match);
// The lines below the list of directions. With no match: that none meets the
// wishes and, when some do without one wish or two, which. Else, for the
// selected match: its picks and the levels of its plan; nothing with none selected.
std::vector<Text> answerLines(const Finder& finder, const Answer& answer, const WishList& wishes,
                              std::optional<std::size_t> selected);

}  // namespace fagmosaik::wishes
