#include "detail/ChoiceSteps.h"
#include "detail/Names.h"
#include "engine/Printout.h"
#include "profile/Lookups.h"

namespace fagmosaik {
namespace {

// "Name  L  -  ": one entry of the direction summary on the printout.
Text summaryEntry(SubjectIndex s, Level level) {
    return nameAndLevel(s, level, U"  ") + Text(EntrySeparator);
}

}  // namespace

void ChoiceSteps::StudieretningComboBoxClick() {
    const Text direction = directionText();
    state.FixedArtSubject = {};
    window.setColour(Ctl::Label2, clLime);
    ResetBlockView();
    state.UpgradedScience = {};
    state.LanguageAtAPlaced = false;
    state.LanguageRuleApplied = false;
    setFinished(false);
    state.UndoCount = 0;
    state.ResetPlan();
    state.ChosenSubjects = {};
    state.BeginnerLanguageChosen = false;
    window[Ctl::ComboBox].enabled = true;
    window[Ctl::ComboBox].text = U"Vælg her";
    state.DirectionItemCount = ParseDirectionText(direction, state.DirectionItemSubjects, state.DirectionItemLevels);
    window[Ctl::Memo].lines.clear();
    state.DirectionSubjects = {};
    state.PlanSummary = Text(8, U' ');
    settings.PlanOnScreen = true;

    state.FixedArtSubject = DirectionArtSubjectSet(profile, state.SelectedArea, direction, U"", state.PlanC);
    for (std::size_t k = 0; k < static_cast<std::size_t>(state.DirectionItemCount); ++k) {
        const SubjectIndex s = state.DirectionItemSubjects[k];
        const Level level = state.DirectionItemLevels[k];
        state.DirectionSubjects.add(s);
        if (s == ChoiceSubject) continue;
        state.PlanSummary += summaryEntry(s, level);
        PlaceSubject(s, level);
    }
    RefreshPlanView();
    state.ScienceChoiceList = rules::NaturalScienceOptions - state.DirectionSubjects;
    window[Ctl::Label5].text = U"De følgende valg foretages i boxen lige her over";

    if (state.DirectionSubjects.contains(ChoiceSubject)) {
        OfferThirdSubjectChoice();
        return;
    }
    state.DirectionSciences =
        ParseSubjectPair(DirectionNaturalScienceText(profile, state.SelectedArea, direction, U""));
    ApplyDirectionSciences();
    OfferArtSubjectChoice();
}

void ChoiceSteps::ApplyDirectionSciences() {
    PlaceDirectionSciences();
    ShowBlockExplanation(BlockExplanationCode::DirectionSubjectsOnly);
    if (!state.DirectionSciences.empty()) dialogs.ShowMessage(NaturalScienceLine(state.DirectionSciences));
    RefreshPlanView();
}

void ChoiceSteps::PlaceDirectionSciences() {
    for (SubjectIndex s : state.DirectionSciences.members()) PlaceSubject(s, LevelC);

    // The C blocks that the natural sciences still to be chosen will need.
    const int held = SubjectCount(state.HeldScienceOptions);
    for (int k = 1; k <= 2 - held; ++k) {
        const int slot = state.CBlocksUsed + k;
        if (slot >= 1 && slot <= CBlockCount) paint(blockEdit(BlockRow::C, slot), FillMeaning::Science);
    }
    if (state.SciencesAboveC.empty()) {
        // The B block that raising a natural science to B will need; the last C block once B is full.
        if (state.BBlocksUsed < BBlockCount)
            paint(blockEdit(BlockRow::B, state.BBlocksUsed + 1), FillMeaning::Science);
        else if (state.BBlocksUsed == BBlockCount)
            paint(blockEdit(BlockRow::C, CBlockCount), FillMeaning::Science);
    }
}

void ChoiceSteps::OfferThirdSubjectChoice() {
    const int candidates = ParseDirectionText(ThirdSubjectOptionsText(profile, state.SelectedArea, directionText()),
                                              state.DirectionItemSubjects, state.DirectionItemLevels);
    ShowInstruction(stepRow(Step::ThirdSubject).instruction);
    FillChoiceList({}, stepRow(Step::ThirdSubject).heading);
    for (std::size_t k = 0; k < static_cast<std::size_t>(candidates); ++k)
        window[Ctl::ComboBox].items.push_back(
            nameAndLevel(state.DirectionItemSubjects[k], state.DirectionItemLevels[k]));
    window[Ctl::ComboBox].dropDownCount = 12;
    state.ChoiceStep = Step::ThirdSubject;
}

}  // namespace fagmosaik
