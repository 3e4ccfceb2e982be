#include "ChoiceEngine.h"
#include "Names.h"
#include "profile/Lookups.h"

namespace fagmosaik {

using namespace subject;

void ChoiceEngine::ComboBoxClick() {
    const Text pick = window[Ctl::ComboBox].text;
    SubjectIndex s = NoSubject;
    const bool levelForm = state.ChoiceStep == StepThirdSubject || state.ChoiceStep == StepElective;
    SubjectCodeOf(pick, levelForm, s, state.PickedLevel);
    // Every offered line decodes to a subject; anything else is no pick.
    if (s == NoSubject && state.ChoiceStep <= StepExtraC) {
        RefreshPlanView();
        return;
    }
    const bool chosenBefore = state.ChosenSubjects.contains(s);
    auto record = [&](std::uint8_t newLevel, std::uint8_t fromLevel, std::uint8_t blocks, BlockRow row1, BlockRow row2,
                      BlockRow row3) {
        state.PushUndoRecord(state.ChoiceStep, s, newLevel, fromLevel, blocks, row1, row2, row3, chosenBefore);
    };

    switch (state.ChoiceStep) {
    case StepThirdSubject: {
        const Text direction = directionText();
        state.DirectionSciences =
            ParseSubjectPair(DirectionNaturalScienceText(profile, state.SelectedArea, direction, pick));
        state.FixedArtSubject =
            state.FixedArtSubject |
            DirectionArtSubjectSet(profile, state.SelectedArea, ScrambledSchoolName, direction, pick, state.PlanC);
        state.DirectionSubjects.add(s);
        PlaceSubject(s, state.PickedLevel);
        state.PlanSummary += nameOf(s) + U"  ";
        state.PlanSummary += LevelLetters[state.PickedLevel % 3];
        state.PlanSummary += U"  -  ";
        ApplyDirectionSciences();
        state.ScienceChoiceList = rules::NaturalScienceOptions - state.DirectionSubjects - state.PlanC;
        OfferArtSubjectChoice();
        break;
    }
    case StepArtSubject:
        state.ChosenSubjects.add(s);
        state.PlanC.add(s);
        ShowBlockExplanation(2);
        record(LevelC, 0, 0, 0, 0, 0);
        OfferLanguageChoice();
        break;
    case StepLanguage:
        state.ChosenSubjects.add(s);
        if (s == FranskFortsaetter || s == TyskFortsaetter) {
            ShowBlockExplanation(3);
            state.PlanB.add(s);
            record(LevelB, 0, 0, 0, 0, 0);
        } else {
            ShowBlockExplanation(4);
            state.PlanA.add(s);
            state.BeginnerLanguageChosen = true;
            std::optional<BlockRow> row;
            switch (BlockAvailability()) {
            case 0:
            case 1:
            case 2:
            case 6:
                row = RowA;
                break;
            case 3:
                row = state.SciencesAboveC.empty() && !state.DirectionSubjects.contains(Graesk) ? RowC : RowB;
                break;
            case 4:
            case 5:
            case 7:
                row = RowB;
                break;
            case 8:
                row = RowC;
                break;
            default:
                break;  // no block free: the record names none, so undo empties none
            }
            if (row) takeBlock(*row, s);
            record(LevelA, 0, row ? 1 : 0, row.value_or(0), 0, 0);
        }
        OfferScienceChoice();
        break;
    case StepScience:
        ShowBlockExplanation(0);
        state.ChosenSubjects.add(s);
        state.HeldScienceOptions.add(s);
        state.DirectionSciences.add(s);
        state.PlanC.add(s);
        takeBlock(RowC, s);
        state.ScienceChoiceList.remove(s);
        record(LevelC, 0, 1, RowC, 0, 0);
        OfferScienceChoice();
        break;
    case StepScienceUpgrade: {
        ShowBlockExplanation(0);
        state.ChosenSubjects.add(s);
        state.PlanC.remove(s);
        state.PlanB.add(s);
        state.UpgradedScience = SubjectSet{s};
        const BlockRow row = state.BBlocksUsed == 3 ? RowC : RowB;
        takeBlock(row, s);
        record(LevelB, 2, 1, row, 0, 0);
        ContinueElectives();
        break;
    }
    case StepElective:
        ColourDirectionBlocks = false;
        ColourScienceBlocks = false;
        state.ChosenSubjects.add(s);
        pickElective(s, record);
        ContinueElectives();
        break;
    case StepReplaceUpgrade:
        state.ChosenSubjects.remove(s);
        state.ChosenSubjects.add(Latin);
        state.PlanC.add(s);
        state.PlanC.add(Latin);
        state.PlanB.remove(s);
        state.UpgradedToB.remove(s);
        record(LevelC, 1, 1, 1, 0, 0);
        OfferExtraCChoice();
        break;
    case StepExtraC:
        state.ChosenSubjects.add(s);
        state.PlanC.add(s);
        record(LevelC, 2, 1, 1, 0, 0);
        FinishChoices(false);
        break;
    default:
        break;
    }
    RefreshPlanView();
}

void ChoiceEngine::pickElective(SubjectIndex s, const RecordWriter& record) {
    if (state.PickedLevel == LevelA) {
        state.PlanA.add(s);
        if (state.PlanB.contains(s)) {
            ShowBlockExplanation(0);
            state.PlanB.remove(s);
            const std::optional<BlockRow> row = PlaceOneBlock(s);
            record(LevelA, 1, row ? 1 : 0, row.value_or(0), 0, 0);
        } else if (state.PlanC.contains(s)) {
            state.PlanC.remove(s);
            ShowBlockExplanation(5);
            BlockRow first = 0, second = 0;
            switch (BlockAvailability()) {
            case 0:
            case 1:
                first = RowA, second = RowB;
                break;
            case 2:
                first = RowA, second = RowC;
                break;
            case 3:
                first = RowB, second = RowC;
                break;
            case 4:
            case 5:
                first = RowB, second = RowB;
                break;
            default:  // never offered without two free blocks: the record names none
                record(LevelA, 2, 0, 0, 0, 0);
                return;
            }
            takeBlock(first, s);
            takeBlock(second, s);
            record(LevelA, 2, 2, first, second, 0);
        } else {
            ShowBlockExplanation(6);
            const BlockRow first = BlockAvailability() == 0 ? RowA : RowB;
            takeBlock(first, s);
            takeBlock(RowB, s);
            takeBlock(RowC, s);
            record(LevelA, 0, 3, first, RowB, RowC);
        }
    } else if (state.PickedLevel == LevelB) {
        state.PlanB.add(s);
        if (state.PlanC.contains(s)) {
            ShowBlockExplanation(0);
            state.PlanC.remove(s);
            state.UpgradedToB.add(s);
            const BlockRow row = state.BBlocksUsed < 3 ? RowB : RowC;
            takeBlock(row, s);
            record(LevelB, 2, 1, row, 0, 0);
        } else {
            ShowBlockExplanation(7);
            takeBlock(RowB, s);
            takeBlock(RowC, s);
            record(LevelB, 0, 2, RowB, RowC, 0);
        }
    } else {
        ShowBlockExplanation(0);
        state.PlanC.add(s);
        takeBlock(RowC, s);
        record(LevelC, 0, 1, RowC, 0, 0);
    }
}

}  // namespace fagmosaik
