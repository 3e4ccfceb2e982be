#pragma once
// The texts of the wishes window, in the program's Danish. No Qt here.

#include "Wishes.h"

namespace fagmosaik::wishes {

// "–", "C", "B", "A", in the order of Wish.
extern const std::array<TextView, 4> WishChoices;

// "Fysik A": the subject at the wished level.
Text wishText(SubjectIndex subject, Wish wish);
// What a screen reader says for a subject's level choice: "Fysik: mindst B-niveau".
Text wishAccessibleName(SubjectIndex subject, Wish wish);
// "Uden Fysik A: 3 studieretninger".
Text reliefText(const Relief& relief, const WishList& wishes);
// The picks as the pupil makes them: "Musik, Spansk, Astronomi C".
Text picksText(const explore::Path& picks);
// The subjects of one level, in catalogue order: "Dansk, Historie, Biologi".
Text levelText(SubjectSet subjects);
// One line per direction: "Naturvidenskabelige: Biologi A - Kemi B - Matematik B (4 planer, 3 valg)".
Text matchHeadline(const Match& match);

inline constexpr TextView NoMatchText = U"Ingen studieretning kan give dig alle dine ønsker.";
// Before the wishes whose removal gives an answer: one wish each, or two together.
inline constexpr TextView GiveUpOneText = U"Det kan lade sig gøre, hvis du opgiver et af dine ønsker:";
inline constexpr TextView GiveUpTwoText = U"Det kan lade sig gøre, hvis du opgiver to af dine ønsker:";
inline constexpr TextView NoPicksText = U"Ingen valg: studieretningen giver planen, som den er.";

}  // namespace fagmosaik::wishes
