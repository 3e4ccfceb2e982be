#include "ChoiceEngine.h"

namespace fagmosaik {

using namespace subject;

void ChoiceEngine::UndoLastChoice() {
    ColourDirectionBlocks = true;
    ColourScienceBlocks = true;
    window[Menu::Print1].enabled = false;
    if (UndoLogEmpty() || !planOnScreen) {
        dialogs.ShowMessage(U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning");
        return;
    }
    const UndoRecord r = state.UndoLog[state.UndoCount - 1];
    const SubjectIndex s = r.PickSubject;
    // A raised subject gets back exactly the own-choice marking it had before the pick.
    auto restoreChosen = [&] {
        if (state.UndoChosenBefore[state.UndoCount - 1])
            state.ChosenSubjects.add(s);
        else
            state.ChosenSubjects.remove(s);
    };
    ShowBlockExplanation(0);

    switch (r.PickStep) {
    case StepArtSubject:
        state.ChosenSubjects.remove(s);
        state.PlanC.remove(s);
        break;
    case StepLanguage:
        state.ChosenSubjects.remove(s);
        if (r.NewLevel == LevelA)
            state.PlanA.remove(s);
        else
            state.PlanB.remove(s);
        if (rules::BeginnerLanguages.contains(s)) {
            state.BeginnerLanguageChosen = false;
            if (r.BlockCount > 0) emptyLastBlock(r.BlockRow1);
        }
        break;
    case StepScience:
        state.ChosenSubjects.remove(s);
        state.HeldScienceOptions.remove(s);
        state.PlanC.remove(s);
        state.DirectionSciences.remove(s);
        emptyLastBlock(RowC);
        state.ScienceChoiceList.add(s);
        break;
    case StepScienceUpgrade:
        restoreChosen();
        state.PlanC.add(s);
        state.PlanB.remove(s);
        state.UpgradedToB.remove(s);
        state.UpgradedScience = {};
        emptyLastBlock(r.BlockRow1 == RowB ? RowB : RowC);
        break;
    case StepElective:
        undoElective(r, restoreChosen);
        break;
    case StepReplaceUpgrade:
        state.ChosenSubjects.add(s);
        state.PlanB.add(s);
        state.PlanC.remove(s);
        if (!state.DirectionSubjects.contains(Latin)) state.PlanC.remove(Latin);
        state.UpgradedToB.add(s);
        break;
    case StepExtraC:
        state.ChosenSubjects.remove(s);
        state.PlanC.remove(s);
        break;
    default:
        break;
    }
    --state.UndoCount;

    switch (r.PickStep) {
    case StepArtSubject:
        OfferArtSubjectChoice();
        break;
    case StepLanguage:
        OfferLanguageChoice();
        break;
    case StepScience:
    case StepScienceUpgrade:
        OfferScienceChoice();
        break;
    case StepElective:
        OfferElectives();
        break;
    case StepReplaceUpgrade:
        OfferUpgradeReplacement();
        break;
    case StepExtraC:
        OfferExtraCChoice();
        break;
    default:
        break;
    }
    RefreshPlanView();
}

void ChoiceEngine::undoElective(const UndoRecord& r, const std::function<void()>& restoreChosen) {
    const SubjectIndex s = r.PickSubject;
    if (r.NewLevel == LevelA) {
        state.PlanA.remove(s);
        if (r.FromLevel == 1) {
            restoreChosen();
            state.PlanB.add(s);
            if (r.BlockCount > 0) emptyLastBlock(r.BlockRow1);
        } else if (r.FromLevel == 2) {
            restoreChosen();
            state.PlanC.add(s);
            if (r.BlockCount > 0) {
                emptyLastBlock(r.BlockRow1 == RowA ? RowA : RowB);
                emptyLastBlock(r.BlockRow2 == RowB ? RowB : RowC);
            }
        } else {
            emptyLastBlock(r.BlockRow1 == RowA ? RowA : RowB);
            emptyLastBlock(RowB);
            emptyLastBlock(RowC);
        }
    } else if (r.NewLevel == LevelB) {
        state.PlanB.remove(s);
        state.UpgradedToB.remove(s);
        if (r.FromLevel == 2) {
            restoreChosen();
            state.PlanC.add(s);
            emptyLastBlock(r.BlockRow1 == RowB ? RowB : RowC);
        } else {
            emptyLastBlock(RowB);
            emptyLastBlock(RowC);
        }
    } else {
        state.PlanC.remove(s);
        emptyLastBlock(RowC);
    }
}

}  // namespace fagmosaik
