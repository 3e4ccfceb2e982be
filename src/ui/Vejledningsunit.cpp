#include "Vejledningsunit.h"

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"Vejledningsform", "Vejledning i brug af studieretninger", 188, 112, 696, 608, clBlue};
constexpr MemoDesign Memo{8, 8, 670, 553, MemoFont::StandardBold};

// Blanks at a line's end belong to the text.
const QStringList Guidance = {
    QStringLiteral("Dette program viser dig, hvilke muligheder du har for at sammensætte dit studieretningsforløb."),
    QStringLiteral("Du vælger område øverst til venstre, derpå blandt skolens udbud af studieretninger i valgboksen "),
    QStringLiteral("øverst i midten og endelig mere detaljeret i øverste højre hjørne. "),
    QStringLiteral("Du skal derefter foretage en række valg i denne rækkefølge:"),
    QString(),
    QStringLiteral("Valg af obligatorisk kunstnerisk fag på C-niveau."),
    QStringLiteral("Valg af enten fortsættersprog på B-niveau eller begyndersprog på A-niveau."),
    QStringLiteral("Valg af indtil to naturvidenskabelige fag på C-niveau."),
    QStringLiteral("Opgradering af et af dine naturvidenskabelige fag til B-niveau."),
    QStringLiteral("Valg af et eller flere fag, herunder opgradering af fag til højere niveau."),
    QString(),
    QStringLiteral("Måske skal du ikke foretage alle ovennævnte valg. Det afhænger af den enkelte studieretning og "),
    QStringLiteral("skolens valg. "),
    QStringLiteral("I menuen øverst kan du få en oversigt over skolens udbud af valgfag."),
    QString(),
    QStringLiteral("Mens du foretager dine valg, vises den foreløbige fagplan med studieretningsfagene på farvet "),
    QStringLiteral(
        "baggrund, og dine øvrige valg vises med en anden tekstfarve. Du kan gå et eller flere trin tilbage i "),
    QStringLiteral("dine valg ved at klikke på knappen Fortryd valg. Hvis du slår valgboksvisningen til i menuen, kan"),
    QStringLiteral("du se, hvordan reformens 8 valgblokke bruges. Bemærk, at en C til B blok også kan bruges til at"),
    QStringLiteral("hæve et fag fra B til A, og en C-blok kan også bruges til at hæve fra C til B eller fra B til A."),
    QStringLiteral("Når alle valg er foretaget, kan du få udskrevet en oversigt over hele studieretningsforløbet."),
    QString(),
    QStringLiteral("Vær opmærksom på, at man skal have matematik på mindst B-niveau for at få fysik, biologi eller "),
    QStringLiteral(
        "kemi på A-niveau. I studieretninger med flere valgfag til sidst skal du derfor først sørge for at "),
    QStringLiteral("hæve matematik op på mindst B-niveau, før du kan få et af de tre naturvidenskabelige fag på "),
    QStringLiteral("A-niveau."),
    QStringLiteral("Endelig kan du vælge nogle andre farver og skrifttyper i programmet, hvis du ikke bryder dig om "),
    QStringLiteral("de indbyggede."),
};

}  // namespace

TVejledningsform::TVejledningsform(ColourSource mainWindowColour, QWidget* parent)
    : TMemoForm(Design, Memo, Guidance, std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
