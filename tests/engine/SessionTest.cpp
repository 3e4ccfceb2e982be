// A session is a plain value: a copy goes its own way.

#include "EngineFixture.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

using SessionValue = EngineTest;

TEST_F(SessionValue, ACopyInTheMiddleOfASequenceStaysIndependent) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    Session copy = session;
    ASSERT_TRUE(copy == session);

    // The original takes a beginner language, the copy a continuation language and then an elective.
    pick(U"Spansk");
    engine.pick(copy, U"Tysk Fortsætter");
    engine.pick(copy, U"Fysik A");

    EXPECT_FALSE(copy == session);
    EXPECT_TRUE(state.PlanA.contains(Spansk));
    EXPECT_FALSE(state.PlanB.contains(TyskFortsaetter));
    EXPECT_FALSE(state.PlanA.contains(Fysik));
    EXPECT_EQ(state.UndoCount, 2);
    EXPECT_EQ(counters(), "2/3/2");

    EXPECT_FALSE(copy.plan().PlanA.contains(Spansk));
    EXPECT_TRUE(copy.plan().PlanB.contains(TyskFortsaetter));
    EXPECT_TRUE(copy.plan().PlanA.contains(Fysik));
    EXPECT_EQ(copy.plan().UndoCount, 3);
    EXPECT_NE(copy.window()[Ctl::Afag4Edit].text, window[Ctl::Afag4Edit].text);

    // Taking the original's pick back does not touch the copy.
    const Session copyBefore = copy;
    undo();
    EXPECT_TRUE(copy == copyBefore);
    EXPECT_FALSE(state.PlanA.contains(Spansk));
}

TEST_F(SessionValue, TwoSessionsOfOneEngineDoNotMeet) {
    Session other;
    engine.FormCreate(other);
    EXPECT_TRUE(other == session);
    engine.AreaPanelClick(other, 2);
    EXPECT_FALSE(other == session);
    EXPECT_FALSE(window[Ctl::StudieretningComboBox].enabled);
    EXPECT_TRUE(other.window()[Ctl::StudieretningComboBox].enabled);
}

}  // namespace
}  // namespace fagmosaik::test
