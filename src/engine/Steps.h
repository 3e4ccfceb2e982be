#pragma once
// The choice steps as data: for each step the choice box's heading, whether
// its items carry a level letter, the instruction it opens with and the name
// the profile checker gives it. The pick decoder, the offers, the walk and
// the checker read this table; a step's routines live in the engine.

#include "PlanningState.h"
#include "catalogue/Text.h"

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

struct StepRow {
    Step step;
    TextView heading;             // over the choice box while the step is open
    bool itemsWithLevel;          // items read "Name L" ("Kemi B"); otherwise the name alone
    InstructionCode instruction;  // shown when the step opens; its offer may show a variant instead
    TextView checkerName;         // how the profile checker names the step
    TextView handoutName;         // how the handout for pupils and parents names the step
};

// One row per step, in the order of Step.
inline constexpr std::array<StepRow, StepCount> StepTable{{
    {Step::ThirdSubject, U"3. Studieretningsfag", true, InstructionCode::InstrChooseThirdSubject,
     U"3. studieretningsfag", U"Tredje studieretningsfag"},
    {Step::ArtSubject, U"Obligatorisk kunstnerisk fag", false, InstructionCode::InstrChooseArtSubject,
     U"kunstnerisk fag", U"Kunstnerisk fag"},
    {Step::Language, U"Sprogvalg", false, InstructionCode::InstrChooseLanguage, U"sprog", U"Sprog"},
    {Step::Science, U"Naturvidenskabeligt fag", false, InstructionCode::InstrChooseFirstNatSci,
     U"naturvidenskabeligt fag", U"Naturvidenskabeligt fag"},
    {Step::ScienceUpgrade, U"Naturvidenskabeligt fag", false, InstructionCode::InstrUpgradeNatSci,
     U"opgradering af naturvidenskabeligt fag", U"Naturvidenskabeligt fag løftes"},
    {Step::Elective, U"Valgfag", true, InstructionCode::InstrElectiveFromC, U"valgfag", U"Valgfag"},
    {Step::ReplaceUpgrade, U"Opgraderede B-niveau fag", false, InstructionCode::InstrReplaceB,
     U"erstatning af opgraderet fag", U"Tre sprog: et løftet fag byttes"},
    {Step::ExtraC, U"C-niveau fag", false, InstructionCode::InstrAnotherC, U"ekstra C-fag",
     U"Tre sprog: et C-fag mere"},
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
