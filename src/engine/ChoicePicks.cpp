/*
 * Handles a pick from the choice box. ComboBoxClick decodes the line and sends it to the handler
 * for the current step; the handler updates the plan sets, charges blocks, records the pick for
 * undo and calls the routine that offers the next step. That last call moves state.ChoiceStep and
 * may amend the newest undo record, so a handler must record before it offers. The third direction
 * subject is the exception, as it leaves no record.
 */
#include "detail/ChoiceSteps.h"
#include "detail/Names.h"
#include "profile/Lookups.h"

#include <cassert>

namespace fagmosaik {

using namespace subject;

void ChoiceSteps::ComboBoxClick() {
    // Taken as a copy, because the offer routines write a new prompt into the box while the pick
    // is still being handled.
    const Text line = window[Ctl::ComboBox].text;
    SubjectIndex s = NoSubject;
    SubjectCodeOf(line, stepRow(state.ChoiceStep).itemsWithLevel, s, state.PickedLevel);
    // Every offered line decodes to a subject; anything else is no pick.
    if (s == NoSubject) {
        RefreshPlanView();
        return;
    }
    // Membership is read before a handler adds the subject to ChosenSubjects; afterwards the undo
    // record could not tell whether the mark was there before the pick.
    const Pick pick{s, state.ChosenSubjects.contains(s)};
    switch (state.ChoiceStep) {
    case Step::ThirdSubject:
        pickThirdSubject(pick, line);
        break;
    case Step::ArtSubject:
        pickArtSubject(pick);
        break;
    case Step::Language:
        pickLanguage(pick);
        break;
    case Step::Science:
        pickScience(pick);
        break;
    case Step::ScienceUpgrade:
        pickScienceUpgrade(pick);
        break;
    case Step::Elective:
        pickElective(pick);
        break;
    case Step::ReplaceUpgrade:
        pickReplaceUpgrade(pick);
        break;
    case Step::ExtraC:
        pickExtraC(pick);
        break;
    case Step::Count:  // no step
        break;
    }
    RefreshPlanView();
}

void ChoiceSteps::record(const Pick& pick, UndoRecord r, UndoExtras extras) {
    // The step is read from the state here, so this must run before the next step is offered, or
    // undo would be told the wrong step.
    r.PickStep = state.ChoiceStep;
    r.PickSubject = pick.subject;
    extras.ChosenBefore = pick.chosenBefore;
    state.PushUndoRecord(r, extras);
}

// The open subject counts as a direction subject: it is neither the pupil's own choice nor undone.
void ChoiceSteps::pickThirdSubject(const Pick& pick, const Text& line) {
    const SubjectIndex s = pick.subject;
    const Text direction = directionText();
    // The open subject can decide which sciences and artistic subject come with the direction, so
    // both lookups are repeated with the picked line.
    state.DirectionSciences =
        ParseSubjectPair(DirectionNaturalScienceText(profile, state.SelectedArea, direction, line));
    state.FixedArtSubject =
        state.FixedArtSubject | DirectionArtSubjectSet(profile, state.SelectedArea, direction, line, state.PlanC);
    state.DirectionSubjects.add(s);
    PlaceSubject(s, state.PickedLevel);
    state.PlanSummary += nameAndLevel(s, state.PickedLevel, U"  ") + Text(EntrySeparator);
    ApplyDirectionSciences();
    // Built after the placing above, so that neither a direction subject nor a science already at
    // C is offered again.
    state.ScienceChoiceList = rules::NaturalScienceOptions - state.DirectionSubjects - state.PlanC;
    OfferArtSubjectChoice();
}

void ChoiceSteps::pickArtSubject(const Pick& pick) {
    state.ChosenSubjects.add(pick.subject);
    state.PlanC.add(pick.subject);
    ShowBlockExplanation(BlockExplanationCode::ArtSubjectTakesNoBlock);
    record(pick, {.NewLevel = LevelC});
    OfferLanguageChoice();
}

void ChoiceSteps::pickLanguage(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    state.ChosenSubjects.add(s);
    if (rules::ContinuationLanguages.contains(s)) {
        ShowBlockExplanation(BlockExplanationCode::ContinuationTakesNoBlock);
        state.PlanB.add(s);
        record(pick, {.NewLevel = LevelB});
    } else {
        ShowBlockExplanation(BlockExplanationCode::BeginnerLanguage);
        state.PlanA.add(s);
        state.BeginnerLanguageChosen = true;
        // Read before takeBlocks changes the counters, so the rows are chosen from what was free
        // when the pick was made.
        const BlockAvailability free = blockAvailability(state);
        // With one B block left, a plan that still has to raise a natural science keeps it for that.
        const bool keepBForScience = free == BlockAvailability::FreeOneBC && state.SciencesAboveC.empty() &&
                                     !state.DirectionSubjects.contains(Graesk);
        // Example: with 2 A, 2 B and 1 C blocks used, chargedRows would take the last B block. The
        // exception charges C instead, and pickScienceUpgrade then still finds a B block.
        const ChargedRows rows = keepBForScience ? ChargedRows{1, {BlockRow::C}} : chargedRows(free, 1);
        // With no block free the record names none, so undo empties none.
        if (rows.count == 0) decided.PickWithoutBlock = true;
        record(pick, takeBlocks(rows, s, {.NewLevel = LevelA}));
    }
    OfferScienceChoice();
}

void ChoiceSteps::pickScience(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    ShowBlockExplanation(BlockExplanationCode::None);
    state.ChosenSubjects.add(s);
    // OfferScienceChoice counts this set to decide what comes next: after the first science it
    // offers a second, and after the second it goes on to the upgrade check. The subject must
    // therefore be added before that call.
    state.HeldScienceOptions.add(s);
    state.DirectionSciences.add(s);
    state.PlanC.add(s);
    takeBlock(BlockRow::C, s);
    state.ScienceChoiceList.remove(s);
    record(pick, {.NewLevel = LevelC, .BlockCount = 1, .BlockRow1 = BlockRow::C});
    OfferScienceChoice();
}

void ChoiceSteps::pickScienceUpgrade(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    ShowBlockExplanation(BlockExplanationCode::None);
    state.ChosenSubjects.add(s);
    state.PlanC.remove(s);
    state.PlanB.add(s);
    // Replaces the set instead of adding to it, so it holds just this one science. ShowBlock reads
    // it when choosing the science fill.
    state.UpgradedScience = SubjectSet{s};
    // Kept in a variable because the charge changes the answer: with two B blocks used this gives
    // B, but after takeBlock the third is used and bOrC would give C. The record must name the row
    // that was really charged.
    const BlockRow row = bOrC(state);
    takeBlock(row, s);
    record(pick, {.NewLevel = LevelB, .FromLevel = LevelC, .BlockCount = 1, .BlockRow1 = row});
    ContinueElectives();
}

void ChoiceSteps::pickElective(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    // From the first elective on, blocks are filled without the direction and science colours,
    // until ResetBlockView turns them on again.
    settings.ColourDirectionBlocks = false;
    settings.ColourScienceBlocks = false;
    state.ChosenSubjects.add(s);
    switch (state.PickedLevel) {
    case LevelA:
        pickElectiveAtA(pick);
        break;
    case LevelB:
        state.PlanB.add(s);
        if (state.PlanC.contains(s)) {
            ShowBlockExplanation(BlockExplanationCode::None);
            state.PlanC.remove(s);
            // Only raises made here enter this set, and FinishChoices needs one still at B before
            // it asks about the three-language option.
            state.UpgradedToB.add(s);
            const BlockRow row = state.BBlocksUsed < BBlockCount ? BlockRow::B : BlockRow::C;
            takeBlock(row, s);
            record(pick, {.NewLevel = LevelB, .FromLevel = LevelC, .BlockCount = 1, .BlockRow1 = row});
        } else {
            ShowBlockExplanation(BlockExplanationCode::NewAtBTakesTwo);
            // The rows are fixed because OfferElectives lists a new B subject only while both a B
            // and a C block are free.
            record(pick, takeBlocks({2, {BlockRow::B, BlockRow::C}}, s, {.NewLevel = LevelB}));
        }
        break;
    default:
        assert(state.PickedLevel == LevelC);
        ShowBlockExplanation(BlockExplanationCode::None);
        state.PlanC.add(s);
        takeBlock(BlockRow::C, s);
        record(pick, {.NewLevel = LevelC, .BlockCount = 1, .BlockRow1 = BlockRow::C});
        break;
    }
    ContinueElectives();
}

void ChoiceSteps::pickElectiveAtA(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    state.PlanA.add(s);
    // Where the plan holds the subject now sets the price: one block from B, two from C and three
    // when it is new. It leaves its old level, so it stands in the plan once.
    if (state.PlanB.contains(s)) {
        ShowBlockExplanation(BlockExplanationCode::None);
        state.PlanB.remove(s);
        // No row comes back when nothing could be charged. The record then has a block count of 0,
        // and the A in its row field is only a filler.
        const std::optional<BlockRow> row = PlaceOneBlock(s);
        if (!row) decided.PickWithoutBlock = true;
        record(pick, {.NewLevel = LevelA,
                      .FromLevel = LevelB,
                      .BlockCount = static_cast<std::uint8_t>(row ? 1 : 0),
                      .BlockRow1 = row.value_or(BlockRow::A)});
    } else if (state.PlanC.contains(s)) {
        state.PlanC.remove(s);
        ShowBlockExplanation(BlockExplanationCode::CToATakesTwo);
        // Never offered without two free blocks: then the record names none.
        const ChargedRows rows = chargedRows(blockAvailability(state), 2);
        if (rows.count == 0) decided.PickWithoutBlock = true;
        record(pick, takeBlocks(rows, s, {.NewLevel = LevelA, .FromLevel = LevelC}));
    } else {
        ShowBlockExplanation(BlockExplanationCode::NewAtATakesThree);
        // With all three rows free this charges A, B and C; with A full and two B blocks free it
        // charges B, B and C.
        record(pick, takeBlocks(chargedRows(blockAvailability(state), 3), s, {.NewLevel = LevelA}));
    }
}

// The three-language option: the upgraded subject goes back to C and Latin comes in beside it.
// Neither takes or gives back a block; the record's block fields are fixed values.
void ChoiceSteps::pickReplaceUpgrade(const Pick& pick) {
    const SubjectIndex s = pick.subject;
    // Undo takes Latin out again only when this pick brought it in.
    const bool latinAdded = !state.heldSubjects().contains(Latin);
    state.ChosenSubjects.remove(s);
    // Latin the plan holds already keeps its marking: a direction's Latin is not the pupil's own choice.
    if (latinAdded) state.ChosenSubjects.add(Latin);
    state.PlanC.add(s);
    // This has to come after latinAdded is worked out, since from here on the plan holds Latin
    // whether or not this pick brought it in.
    state.PlanC.add(Latin);
    state.PlanB.remove(s);
    state.UpgradedToB.remove(s);
    record(pick, {.NewLevel = LevelC, .FromLevel = LevelB, .BlockCount = 1, .BlockRow1 = BlockRow::B},
           {.LatinAdded = latinAdded});
    OfferExtraCChoice();
}

void ChoiceSteps::pickExtraC(const Pick& pick) {
    state.ChosenSubjects.add(pick.subject);
    state.PlanC.add(pick.subject);
    record(pick, {.NewLevel = LevelC, .FromLevel = LevelC, .BlockCount = 1, .BlockRow1 = BlockRow::B});
    // Asking again could lead back through OfferUpgradeReplacement to this same step, so this
    // route ends without the question.
    FinishChoices(ThreeLanguageOffer::DontAsk);
}

}  // namespace fagmosaik
