/*
 * Takes back the latest pick by reading its undo record and reversing what the pick did to the
 * plan sets and the block ledger. The order is fixed: first the block rule for a third language,
 * then the changes of the pick itself, then the record leaves the log. Only then is the step
 * offered again, so that the offer is worked out from the restored state, and the plan view is
 * redrawn last.
 */
#include "detail/ChoiceSteps.h"

namespace fagmosaik {

using namespace subject;

void ChoiceSteps::UndoLastChoice() {
    settings.ColourDirectionBlocks = true;
    settings.ColourScienceBlocks = true;
    setFinished(false);
    // An empty log must stop here, since UndoCount - 1u would wrap around at zero and index far
    // outside the log.
    if (state.UndoLogEmpty() || !settings.PlanOnScreen) {
        dialogs.ShowMessage(U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning");
        return;
    }
    // Both are copies because their slots are cleared further down, while r.PickStep is still
    // needed to reopen the step. With UndoCount at 3 the extras come from index 2, the slot that
    // is emptied later.
    const UndoRecord r = state.LastUndoRecord();
    const UndoExtras extras = state.UndoLogExtras[state.UndoCount - 1u];
    const bool chosenBefore = extras.ChosenBefore;
    const SubjectIndex s = r.PickSubject;
    ShowBlockExplanation(BlockExplanationCode::None);
    if (extras.LanguageRule) {
        // The pick brought in the third language, and the block rule applied after the pick took
        // its blocks: the rule goes back first, so that the pick's own blocks are the last again.
        emptyLastBlock(BlockRow::B);
        // Runs from the last holder to the first: with two C blocks, holder 1 takes the next C
        // slot and holder 0 the one after it. With none the loop is skipped, as k is tested before
        // it is lowered.
        for (std::size_t k = extras.LanguageRuleCBlocks; k-- > 0;)
            takeBlock(BlockRow::C, extras.LanguageRuleHolders[k]);
        state.LanguageRuleApplied = false;
    }

    switch (r.PickStep) {
    case Step::ThirdSubject:
        break;  // that pick writes no record
    case Step::ArtSubject:
        state.ChosenSubjects.remove(s);
        state.PlanC.remove(s);
        break;
    case Step::Language:
        state.ChosenSubjects.remove(s);
        if (r.NewLevel == LevelA)
            state.PlanA.remove(s);
        else
            state.PlanB.remove(s);
        // Only a beginner language has blocks to return; a language continued from earlier took
        // none.
        if (rules::BeginnerLanguages.contains(s)) {
            state.BeginnerLanguageChosen = false;
            giveBackBlocks(r);
        }
        break;
    case Step::Science:
        state.ChosenSubjects.remove(s);
        state.HeldScienceOptions.remove(s);
        state.PlanC.remove(s);
        state.DirectionSciences.remove(s);
        giveBackBlocks(r);
        // The science becomes selectable again, so it must be back in the list before reopenStep
        // makes the science offer.
        state.ScienceChoiceList.add(s);
        break;
    case Step::ScienceUpgrade:
        restoreChosen(s, chosenBefore);
        state.PlanC.add(s);
        state.PlanB.remove(s);
        state.UpgradedToB.remove(s);
        state.UpgradedScience = {};
        giveBackBlocks(r);
        break;
    case Step::Elective:
        undoElective(r, chosenBefore);
        break;
    // Runs the other way from the other steps: the pick lowered a raised subject from B to C, so
    // undo puts it back at B and marks it again as chosen and upgraded. Latin leaves only if this
    // pick brought it in.
    case Step::ReplaceUpgrade:
        state.ChosenSubjects.add(s);
        state.PlanB.add(s);
        state.PlanC.remove(s);
        if (extras.LatinAdded) {
            state.PlanC.remove(Latin);
            state.ChosenSubjects.remove(Latin);
        }
        state.UpgradedToB.add(s);
        break;
    case Step::ExtraC:
        state.ChosenSubjects.remove(s);
        state.PlanC.remove(s);
        break;
    case Step::Count:  // no step
        break;
    }
    // The popped record leaves no trace, so a session after undo compares equal to the one before the pick.
    --state.UndoCount;
    state.UndoLog[state.UndoCount] = {};
    state.UndoLogExtras[state.UndoCount] = {};
    // Comes after the record is popped and the sets are restored, because the offer routines work
    // on the state as it now stands.
    reopenStep(r.PickStep);
    RefreshPlanView();
}

void ChoiceSteps::reopenStep(Step step) {
    switch (step) {
    case Step::ThirdSubject:
        break;
    case Step::ArtSubject:
        OfferArtSubjectChoice();
        break;
    case Step::Language:
        OfferLanguageChoice();
        break;
    case Step::Science:
    case Step::ScienceUpgrade:
        OfferScienceChoice();
        break;
    case Step::Elective:
        OfferElectives();
        break;
    case Step::ReplaceUpgrade:
        OfferUpgradeReplacement();
        break;
    case Step::ExtraC:
        OfferExtraCChoice();
        break;
    case Step::Count:  // no step
        break;
    }
}

void ChoiceSteps::restoreChosen(SubjectIndex s, bool chosenBefore) {
    if (chosenBefore)
        state.ChosenSubjects.add(s);
    else
        state.ChosenSubjects.remove(s);
}

// The new level tells which set the subject leaves, the former level which one it returns to. A
// subject raised from C to A goes straight back to PlanC without passing PlanB; one that was new
// at A returns to neither. The blocks are given back in every case.
void ChoiceSteps::undoElective(const UndoRecord& r, bool chosenBefore) {
    const SubjectIndex s = r.PickSubject;
    switch (r.NewLevel) {
    case LevelA:
        state.PlanA.remove(s);
        if (r.FromLevel == LevelB) {
            restoreChosen(s, chosenBefore);
            state.PlanB.add(s);
        } else if (r.FromLevel == LevelC) {
            restoreChosen(s, chosenBefore);
            state.PlanC.add(s);
        }
        break;
    case LevelB:
        state.PlanB.remove(s);
        state.UpgradedToB.remove(s);
        if (r.FromLevel == LevelC) {
            restoreChosen(s, chosenBefore);
            state.PlanC.add(s);
        }
        break;
    default:
        state.PlanC.remove(s);
        break;
    }
    giveBackBlocks(r);
}

}  // namespace fagmosaik
