// Taking picks back one at a time.

#include "EngineFixture.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

const Text refusal = U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning";

using Undo = EngineTest;

// The three picks are undone newest first: the elective Astronomi, the language Spansk, then
// Musik. Each undo has to bring plan, boxes and open step back together, and the fourth one meets
// an empty log.
TEST_F(Undo, WalksAFinishedPlanBackToTheFirstStepAndThenRefuses) {
    finishBiologyDirection();
    const std::vector<Text> electiveList = choiceItems();

    undo();
    EXPECT_FALSE(window[Menu::Print1].enabled);
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Foreløbig sammensætning af fag");
    // The numbers follow the levels A, B and C. Taking back Spansk, which stands at A, lowers only
    // the first: 2/3/2 becomes 1/3/2.
    EXPECT_EQ(counters(), "2/3/2");
    EXPECT_EQ(window[Ctl::CBlok3Edit].text, U"");
    EXPECT_FALSE(state.PlanC.contains(Astronomi));
    EXPECT_EQ(state.ChoiceStep, Step::Elective);
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(choiceItems(), electiveList);
    EXPECT_TRUE(window[Ctl::Memo2].lines.empty());

    undo();  // the beginner language and its A block
    EXPECT_EQ(counters(), "1/3/2");
    EXPECT_EQ(window[Ctl::ABlok2Edit].text, U"");
    EXPECT_FALSE(state.BeginnerLanguageChosen);
    EXPECT_FALSE(state.PlanA.contains(Spansk));
    EXPECT_FALSE(state.ChosenSubjects.contains(Spansk));
    EXPECT_EQ(state.ChoiceStep, Step::Language);
    EXPECT_EQ(window[Ctl::Label2].text, U"Sprogvalg");

    undo();
    EXPECT_FALSE(state.PlanC.contains(Musik));
    EXPECT_EQ(state.ChoiceStep, Step::ArtSubject);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Billedkunst", U"Musik"}));
    EXPECT_EQ(state.UndoCount, 0);
    EXPECT_TRUE(dialogs.messages.empty());

    const MainWindowModel before = window;
    undo();
    ASSERT_EQ(dialogs.messages, std::vector<Text>{refusal});
    EXPECT_EQ(window[Ctl::Afag1Edit].text, before[Ctl::Afag1Edit].text);
    EXPECT_EQ(state.ChoiceStep, Step::ArtSubject);
}

// Tysk Fortsætter comes in at B, yet the middle counter reads 3 after the undo, as it does in the
// first test once Spansk is gone. Matematik has to stay in the third B box because it belongs to
// the direction, not to the pick.
TEST_F(Undo, ContinuationLanguageGivesBackNoBlock) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    pick(U"Tysk Fortsætter");
    undo();
    EXPECT_EQ(counters(), "1/3/2");
    EXPECT_FALSE(state.PlanB.contains(TyskFortsaetter));
    EXPECT_FALSE(state.ChosenSubjects.contains(TyskFortsaetter));
    EXPECT_EQ(window[Ctl::BBlok3Edit].text, U"Matematik");
}

TEST_F(Undo, RightAfterChoosingADirectionIsRefused) {
    clickArea(1);
    chooseDirection(U"Samfundsfag A - Kemi B - Matematik B");
    dialogs.messages.clear();
    const PlanningState before = state;
    undo();
    EXPECT_EQ(dialogs.messages, std::vector<Text>{refusal});
    EXPECT_EQ(state.PlanA, before.PlanA);
    EXPECT_EQ(state.ChoiceStep, before.ChoiceStep);
}

TEST_F(Undo, AfterAnAreaClickIsRefusedAndOnlyDisablesPrint) {
    finishBiologyDirection();
    clickArea(2);
    ASSERT_TRUE(window[Menu::Print1].enabled);
    undo();
    EXPECT_EQ(dialogs.messages, std::vector<Text>{refusal});
    EXPECT_FALSE(window[Menu::Print1].enabled);
    // The three picks are still logged, so this refusal does not come from an empty log, as it
    // does at the end of the first test.
    EXPECT_EQ(state.UndoCount, 3);
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Obligatoriske fag i alle studieretninger");
    EXPECT_EQ(window[Ctl::Afag1Edit].text, U"Dansk");
}

// Matematik already stands at C before the pupil raises it, so undo has to move it back to C
// instead of dropping it from the plan, and leave it without an own-choice mark.
TEST_F(Undo, MathematicsRaisedFromCToAReturnsWithoutOwnChoiceColour) {
    clickArea(2);
    // The two spaces before Spansk are part of the direction's name in the built-in profile, so
    // they have to be given here too.
    chooseDirection(U"Engelsk A -  Spansk Begynder A - Billedkunst C");
    pick(U"Fysik");
    pick(U"Matematik A");
    undo();
    EXPECT_EQ(counters(), "2/1/3");
    EXPECT_TRUE(state.PlanC.contains(Matematik));
    EXPECT_FALSE(state.PlanA.contains(Matematik));
    EXPECT_FALSE(state.ChosenSubjects.contains(Matematik));
    EXPECT_EQ(window[Ctl::BBlok2Edit].text, U"");
    EXPECT_EQ(window[Ctl::BBlok3Edit].text, U"");
    // Fysik stands at B, so the emptied third B block is not reserved again.
    EXPECT_EQ(window[Ctl::BBlok3Edit].colour, colours().ElectiveBlockColour);
    EXPECT_EQ(state.ChoiceStep, Step::Elective);

    undo();  // the upgrade: Fysik back to C, the third B block reserved for a science again
    EXPECT_EQ(counters(), "2/0/3");
    EXPECT_TRUE(state.PlanC.contains(Fysik));
    EXPECT_FALSE(state.ChosenSubjects.contains(Fysik));
    EXPECT_TRUE(state.UpgradedScience.empty());
    EXPECT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
    EXPECT_EQ(window[Ctl::BBlok1Edit].text, U"");
    EXPECT_EQ(window[Ctl::BBlok1Edit].colour, colours().ScienceSubjectColour);
}

// Billedkunst is picked twice, first at C and then at B. Undo takes back only the second pick, so
// the mark from the first has to survive, unlike Matematik above, which the pupil never picked at
// C.
TEST_F(Undo, OwnArtisticSubjectRaisedToBKeepsItsOwnChoiceMarking) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Billedkunst");
    pick(U"Spansk");
    pick(U"Billedkunst B");
    undo();
    EXPECT_TRUE(state.PlanC.contains(Billedkunst));
    EXPECT_FALSE(state.PlanB.contains(Billedkunst));
    EXPECT_TRUE(state.ChosenSubjects.contains(Billedkunst));
    EXPECT_EQ(counters(), "2/3/2");
    EXPECT_EQ(window[Ctl::CBlok3Edit].text, U"");
}

TEST_F(Undo, MusicPutAtCByTheSchoolRuleIsNotMarkedAsOwnChoiceAfterUndo) {
    clickArea(2);
    chooseDirection(U"Engelsk A -  Spansk Begynder A - Billedkunst C");
    pick(U"Fysik");
    pick(U"Musik B");
    // Shows that the pick at B did set the mark, so its absence further down is the work of undo.
    ASSERT_TRUE(state.ChosenSubjects.contains(Musik));
    undo();
    EXPECT_TRUE(state.PlanC.contains(Musik));
    EXPECT_FALSE(state.ChosenSubjects.contains(Musik));
    const auto musik =
        std::find_if(PlanRowC.begin(), PlanRowC.end(), [&](Ctl id) { return window[id].text == U"Musik"; });
    // Stops the test before the iterator is dereferenced when no box in the C row shows Musik.
    ASSERT_NE(musik, PlanRowC.end());
    EXPECT_EQ(window.effectiveFont(*musik).colour, clBlack);
}

}  // namespace
}  // namespace fagmosaik::test
