#pragma once
// The choice steps as data: for each step the choice box's heading, whether
// its items carry a level letter, the instruction it opens with, the names the
// profile checker and the handout give it, the offer lists that fill it and what
// the checker says when it opens empty. The pick decoder, the offers, the walk
// and the checker read this table; a step's routines live in the engine.

#include "PlanningState.h"
#include "catalogue/Text.h"
#include "profile/ProfileFile.h"

#include <array>
#include <cstdint>

namespace fagmosaik {

// The texts of the instruction memo.
enum class InstructionCode : std::uint8_t {
    InstrChooseArea,
    InstrChooseDirection,
    InstrChooseThirdSubject,
    InstrChooseArtSubject,
    InstrChooseContinuationLanguage,
    InstrChooseLanguage,
    InstrChooseFirstNatSci,
    InstrChooseNatSci,
    InstrUpgradeNatSci,
    InstrElectiveFromC,
    InstrElectiveFromB,
    InstrElectiveAtA,
    InstrReplaceB,
    InstrNoMoreChoices,
    InstrAnotherC,
};

// The offer lists under [udbud] that fill a step's list.
struct StepOffers {
    std::array<OfferKind, 3> kinds{};
    std::size_t count = 0;
};

struct StepRow {
    Step step;
    TextView heading;             // over the choice box while the step is open
    bool itemsWithLevel;          // items read "Name L" ("Kemi B"); otherwise the name alone
    InstructionCode instruction;  // shown when the step opens; its offer may show a variant instead
    TextView checkerName;         // how the profile checker names the step
    TextView handoutName;         // how the handout for pupils and parents names the step
    StepOffers offers;            // none for the steps the direction or the reform's rules fill
    // What the checker says fills the list when it opens empty, and the change it names
    // when none of those it tries on the direction helps: "{keys}" stands for the keys of
    // the offer lists, "{blocks}" for the blocks the plan uses. Empty for a step that
    // cannot open empty unless the program errs.
    TextView emptyList;
    TextView emptyMend;
};

// One row per step, in the order of Step.
inline constexpr std::array<StepRow, StepCount> StepTable{{
    {Step::ThirdSubject,
     U"3. Studieretningsfag",
     true,
     InstructionCode::InstrChooseThirdSubject,
     U"3. studieretningsfag",
     U"Tredje studieretningsfag",
     {},
     U"listen er pladsens valgmuligheder",
     U"skriv de fag, eleven kan vælge imellem"},
    {Step::ArtSubject,
     U"Obligatorisk kunstnerisk fag",
     false,
     InstructionCode::InstrChooseArtSubject,
     U"kunstnerisk fag",
     U"Kunstnerisk fag",
     {{OfferArtistic}, 1},
     U"listen er udbuddet {keys} uden retningens egne fag",
     U"tilføj fag til {keys}, eller giv retningen et kunstnerisk_fag"},
    {Step::Language,
     U"Sprogvalg",
     false,
     InstructionCode::InstrChooseLanguage,
     U"sprog",
     U"Sprog",
     {{OfferLanguages}, 1},
     U"listen er udbuddet {keys} uden retningens egne sprog (og uden begyndersprog, når planen ikke har plads "
     U"til et)",
     U"tilføj sprog til {keys}"},
    {Step::Science,
     U"Naturvidenskabeligt fag",
     false,
     InstructionCode::InstrChooseFirstNatSci,
     U"naturvidenskabeligt fag",
     U"Naturvidenskabeligt fag",
     {},
     U"listen er Biologi, Kemi og Naturgeografi uden dem, planen har, og kun når en blok i række C er ledig; "
     U"planen bruger {blocks}",
     U"giv retningen færre fag, der bruger blokke i række C"},
    {Step::ScienceUpgrade,
     U"Naturvidenskabeligt fag",
     false,
     InstructionCode::InstrUpgradeNatSci,
     U"opgradering af naturvidenskabeligt fag",
     U"Naturvidenskabeligt fag løftes",
     {},
     U"et naturvidenskabeligt fag skal hæves til B, men ingen blok i række B eller C er ledig; planen bruger "
     U"{blocks}",
     U"giv retningen færre fag, der bruger blokke"},
    {Step::Elective,
     U"Valgfag",
     true,
     InstructionCode::InstrElectiveFromC,
     U"valgfag",
     U"Valgfag",
     {{OfferElectivesA, OfferElectivesB, OfferElectivesC}, 3},
     U"listen er de fag i udbuddene {keys}, som de ledige blokke kan betale; planen bruger {blocks}",
     U"tilføj valgfag"},
    {Step::ReplaceUpgrade,
     U"Opgraderede B-niveau fag",
     false,
     InstructionCode::InstrReplaceB,
     U"erstatning af opgraderet fag",
     U"Tre sprog: et løftet fag byttes",
     {},
     U"",
     U""},
    {Step::ExtraC,
     U"C-niveau fag",
     false,
     InstructionCode::InstrAnotherC,
     U"ekstra C-fag",
     U"Tre sprog: et C-fag mere",
     {{OfferElectivesC}, 1},
     U"listen er udbuddet {keys} uden de fag, planen har",
     U"tilføj fag til {keys}"},
}};

// A step without its row leaves a value-initialised row behind, which this catches.
constexpr bool everyStepHasItsRow() {
    for (std::size_t k = 0; k < StepTable.size(); ++k)
        if (StepTable[k].step != static_cast<Step>(k) || StepTable[k].heading.empty() ||
            StepTable[k].checkerName.empty() || StepTable[k].handoutName.empty())
            return false;
    return true;
}
static_assert(everyStepHasItsRow(), "every Step needs its row in StepTable, in the order of Step");

constexpr const StepRow& stepRow(Step step) {
    return StepTable[static_cast<std::size_t>(step)];
}

}  // namespace fagmosaik
