#include "detail/ChoiceSteps.h"

#include <algorithm>

namespace fagmosaik {

using namespace subject;

void ChoiceSteps::OfferArtSubjectChoice() {
    // Musik at C that came with the direction by the school's Musik rule, not as one of its
    // subjects, is the pupil's artistic subject as a fixed one would be.
    const bool ruleMusik = state.PlanC.contains(Musik) && !state.DirectionSubjects.contains(Musik);
    if (!state.FixedArtSubject.empty() || ruleMusik) {
        OfferLanguageChoice();
        return;
    }
    ShowInstruction(stepRow(Step::ArtSubject).instruction);
    FillChoiceList(profile.ArtisticOffer - state.heldSubjects(), stepRow(Step::ArtSubject).heading);
    state.ChoiceStep = Step::ArtSubject;
}

void ChoiceSteps::OfferLanguageChoice() {
    const SubjectSet languages = rules::BeginnerLanguages | rules::ContinuationLanguages;
    const int n = SubjectCount(state.DirectionSubjects & languages);
    if ((state.DirectionItemCount == 2 && n == 2) || (state.DirectionItemCount >= 3 && n >= 1)) {
        OfferScienceChoice();
        return;
    }

    SubjectSet list = profile.LanguageOffer - state.heldSubjects();
    if (state.DirectionSubjects.contains(FranskBegynder) || state.DirectionSubjects.contains(FranskFortsaetter))
        list = list - SubjectSet{FranskBegynder, FranskFortsaetter};
    if (state.DirectionSubjects.contains(TyskBegynder) || state.DirectionSubjects.contains(TyskFortsaetter))
        list = list - SubjectSet{TyskBegynder, TyskFortsaetter};

    // A beginner language costs a block at A level: keep it out of a plan with no room for it.
    const bool classicalDirection = state.DirectionSubjects.contains(Graesk) && state.DirectionSubjects.contains(Latin);
    const bool continuationOnly =
        !classicalDirection &&
        (SubjectCount(state.PlanA) == static_cast<int>(PlanRowA.size()) || allBlocksUsed(state) ||
         (state.SciencesAboveC.empty() && state.ABlocksUsed == 2 && state.BBlocksUsed + state.CBlocksUsed == 5));

    if (continuationOnly || (profile.ContinuationLanguagesOnlyInArtisticArea && state.SelectedArea == 3)) {
        ShowInstruction(InstructionCode::InstrChooseContinuationLanguage);
        list = list - rules::BeginnerLanguages;
    } else {
        ShowInstruction(stepRow(Step::Language).instruction);
    }
    state.LanguageChoiceList = list;
    FillChoiceList(list, stepRow(Step::Language).heading);
    state.ChoiceStep = Step::Language;
}

void ChoiceSteps::OfferScienceChoice() {
    switch (SubjectCount(state.HeldScienceOptions)) {
    case 0:
        ShowInstruction(stepRow(Step::Science).instruction);
        break;
    case 1:
        ShowInstruction(InstructionCode::InstrChooseNatSci);
        break;
    case 2:
        CheckScienceUpgrade();
        return;
    default:
        decided.ManyHeldSciences = true;
        CheckScienceUpgrade();
        return;
    }
    // Never a science the plan holds already (an attached one), and none once no C block is free to pay for it.
    const SubjectSet offered =
        state.CBlocksUsed < CBlockCount ? state.ScienceChoiceList - state.heldSubjects() : SubjectSet{};
    FillChoiceList(offered, stepRow(Step::Science).heading);
    state.ChoiceStep = Step::Science;
}

void ChoiceSteps::CheckScienceUpgrade() {
    const SubjectSet languages = rules::BeginnerLanguages | rules::ContinuationLanguages;
    const int beginnersAtA = SubjectCount(state.PlanA & rules::BeginnerLanguages);
    const bool continuationAtB = !(state.PlanB & rules::ContinuationLanguages).empty();
    const bool threeLanguages =
        (continuationAtB && (beginnersAtA >= 2 || (beginnersAtA >= 1 && state.PlanA.contains(Latin)))) ||
        SubjectCount(state.PlanA & languages) >= 3;
    if (threeLanguages && !state.LanguageRuleApplied) {
        // Two C blocks go back for one B block, once in a plan. The freed C slots show as free,
        // and the subject that held the last of them holds the B block: the last one the band
        // showed, as a block charged past the row has no slot and no holder.
        if (state.CBlocksUsed < 2) decided.LanguageRuleFewCBlocks = true;
        const auto cBlocks = std::min<std::uint8_t>(state.CBlocksUsed, 2);
        std::array<SubjectIndex, 2> holders{NoSubject, NoSubject};
        for (std::size_t k = 0; k < cBlocks; ++k) {
            const std::uint8_t slot = state.CBlocksUsed;
            if (slot <= 3) holders[k] = state.BlockHolders[static_cast<std::size_t>(BlockRow::C)][slot - 1u];
            emptyLastBlock(BlockRow::C);
        }
        takeBlock(BlockRow::B, holders[0] != NoSubject ? holders[0] : holders[1]);
        state.LanguageRuleApplied = true;
        // The pick being handled brought in the third language: undoing it takes the rule back.
        if (!state.UndoLogEmpty()) {
            UndoExtras& extras = state.UndoLogExtras[state.UndoCount - 1u];
            extras.LanguageRule = true;
            extras.LanguageRuleCBlocks = cBlocks;
            extras.LanguageRuleHolders = holders;
        }
    }
    const bool classical = state.PlanA.contains(Graesk) && state.PlanA.contains(Latin) && state.BeginnerLanguageChosen;
    if (!state.SciencesAboveC.empty() || classical || threeLanguages) {
        ContinueElectives();
        return;
    }
    ShowInstruction(stepRow(Step::ScienceUpgrade).instruction);
    // The raise takes a B block, or a C block once B is full; with neither free there is nothing to offer.
    const bool payable = state.BBlocksUsed < BBlockCount || state.CBlocksUsed < CBlockCount;
    FillChoiceList(payable ? state.HeldScienceOptions | SubjectSet{Fysik} : SubjectSet{},
                   stepRow(Step::ScienceUpgrade).heading);
    state.ChoiceStep = Step::ScienceUpgrade;
}

void ChoiceSteps::ContinueElectives() {
    if (allBlocksUsed(state))
        FinishChoices(ThreeLanguageOffer::Ask);
    else
        OfferElectives();
}

void ChoiceSteps::setFinished(bool finished) {
    state.Finished = finished;
    window[Menu::Print1].enabled = finished;
}

void ChoiceSteps::FinishChoices(ThreeLanguageOffer offer) {
    setFinished(true);
    RefreshPlanView();
    window[Ctl::ComboBox].enabled = false;
    ShowInstruction(InstructionCode::InstrNoMoreChoices);
    const SubjectSet languages =
        (rules::ContinuationLanguages | SubjectSet{Engelsk, Graesk, Latin} | rules::BeginnerLanguages) &
        (state.PlanA | state.PlanB);
    if (offer == ThreeLanguageOffer::Ask && SubjectCount(languages) == 3 &&
        SubjectCount(languages & state.PlanA) >= 2 && !upgradesAtB().empty() && latinCanComeIn() &&
        dialogs.AskThreeLanguageOption())
        OfferUpgradeReplacement();
}

SubjectSet ChoiceSteps::upgradesAtB() const {
    return state.UpgradedToB & state.PlanB;
}

bool ChoiceSteps::latinCanComeIn() const {
    return !(state.PlanA | state.PlanB).contains(Latin);
}

void ChoiceSteps::OfferUpgradeReplacement() {
    setFinished(false);
    ShowInstruction(stepRow(Step::ReplaceUpgrade).instruction);
    FillChoiceList(upgradesAtB(), stepRow(Step::ReplaceUpgrade).heading);
    state.ChoiceStep = Step::ReplaceUpgrade;
}

void ChoiceSteps::OfferExtraCChoice() {
    ShowInstruction(stepRow(Step::ExtraC).instruction);
    FillChoiceList(profile.ElectivesC - state.heldSubjects(), stepRow(Step::ExtraC).heading);
    state.ChoiceStep = Step::ExtraC;
}

}  // namespace fagmosaik
