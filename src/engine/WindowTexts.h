#pragma once
// The texts of the secondary windows, for every front end: their captions and
// headings, the About box's credits, the guidance, the names the electives
// overview lists, and the three-language question.

#include "ChoiceEngine.h"
#include "catalogue/Subjects.h"
#include "catalogue/Text.h"

#include <array>
#include <vector>

namespace fagmosaik {

// For whom and when; by whom, inspired by a program; where that program came from.
inline constexpr std::array<TextView, 3> AboutLines{
    U"Lavet for Vesterå Amt 2004-05",
    U"af Jens Holm, inspireret af",
    U"et program fra Lyngbæk Gymnasium",
};

// Blanks at a line's end belong to the text.
inline constexpr std::array<TextView, 28> GuidanceLines{
    U"Dette program viser dig, hvilke muligheder du har for at sammensætte dit studieretningsforløb.",
    U"Du vælger område øverst til venstre, derpå blandt skolens udbud af studieretninger i valgboksen ",
    U"øverst i midten og endelig mere detaljeret i øverste højre hjørne. ",
    U"Du skal derefter foretage en række valg i denne rækkefølge:",
    U"",
    U"Valg af obligatorisk kunstnerisk fag på C-niveau.",
    U"Valg af enten fortsættersprog på B-niveau eller begyndersprog på A-niveau.",
    U"Valg af indtil to naturvidenskabelige fag på C-niveau.",
    U"Opgradering af et af dine naturvidenskabelige fag til B-niveau.",
    U"Valg af et eller flere fag, herunder opgradering af fag til højere niveau.",
    U"",
    U"Måske skal du ikke foretage alle ovennævnte valg. Det afhænger af den enkelte studieretning og ",
    U"skolens valg. ",
    U"I menuen øverst kan du få en oversigt over skolens udbud af valgfag.",
    U"",
    U"Mens du foretager dine valg, vises den foreløbige fagplan med studieretningsfagene på farvet ",
    U"baggrund, og dine øvrige valg vises med en anden tekstfarve. Du kan gå et eller flere trin tilbage i ",
    U"dine valg ved at klikke på knappen Fortryd valg. Hvis du slår valgboksvisningen til i menuen, kan",
    U"du se, hvordan reformens 8 valgblokke bruges. Bemærk, at en C til B blok også kan bruges til at",
    U"hæve et fag fra B til A, og en C-blok kan også bruges til at hæve fra C til B eller fra B til A.",
    U"Når alle valg er foretaget, kan du få udskrevet en oversigt over hele studieretningsforløbet.",
    U"",
    U"Vær opmærksom på, at man skal have matematik på mindst B-niveau for at få fysik, biologi eller ",
    U"kemi på A-niveau. I studieretninger med flere valgfag til sidst skal du derfor først sørge for at ",
    U"hæve matematik op på mindst B-niveau, før du kan få et af de tre naturvidenskabelige fag på ",
    U"A-niveau.",
    U"Endelig kan du vælge nogle andre farver og skrifttyper i programmet, hvis du ikke bryder dig om ",
    U"de indbyggede.",
};

inline constexpr TextView AboutCaption = U"Fagmosaik 2.9";
inline constexpr TextView GuidanceCaption = U"Vejledning i brug af studieretninger";
inline constexpr TextView ElectivesCaption = U"Oversigt over skolens udbud af valgfag";
// Over the electives at A, B and C level.
inline constexpr std::array<TextView, 3> ElectivesHeadings{U"Valgfag på A-niveau", U"Valgfag på B-niveau",
                                                           U"Valgfag på C-niveau"};
inline constexpr TextView WishesCaption = U"Find studieretning ud fra dine ønsker";
inline constexpr TextView WishesHeading = U"Dine ønsker: mindst dette niveau";
inline constexpr TextView WishesAnswerHeading = U"Studieretninger, der opfylder dine ønsker";

// The three-language question: its window's caption, the question, and the answers.
inline constexpr TextView ThreeLanguageCaption =
    U"Særlig valgmulighed med 3 fremmedsprog, hvoraf mindst 2 er på A-niveau";
inline constexpr TextView ThreeLanguageQuestion =
    U" I stedet for et opgraderet B-niveau fag kan du vælge latinC og et valgfag mere på C-niveau. Vil du det?";
inline constexpr TextView ThreeLanguageYes = U"JA";
inline constexpr TextView ThreeLanguageNo = U"NEJ";

// The names of an offer's electives in catalogue order, as the electives overview lists them.
std::vector<Text> electiveNames(SubjectSet offer);

// The electives overview's three lists, at A, B and C: under the 2005 rules the offer's
// electives; under today's every subject one of the school's slots has at that level, in
// catalogue order.
using ElectiveLists = std::array<std::vector<Text>, 3>;
ElectiveLists electiveLists(const SchoolProfile& profile);
ElectiveLists electiveLists(const TodaysProfile& profile);
ElectiveLists electiveLists(const ChoiceEngine& engine);

}  // namespace fagmosaik
