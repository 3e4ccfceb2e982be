// Every offered pick of every built-in direction, depth first: each pick leads
// to a sound state, and its undo gives back the session as it was before the
// pick, but for what undo is known to leave as it is (undoGaveBack).

#include "EngineFixture.h"
#include "engine/Queries.h"
#include "engine/Steps.h"

namespace fagmosaik::test {
namespace {

// Walks the tree of picks by recursion: checkSound tests the state at each node, explore tries
// each offered line, and a disabled choice box marks a leaf. One session serves the whole walk, so
// each branch must be undone before the next one starts, and the dialog messages pile up until
// they are checked at the end.
class Exploration : public EngineTest {
protected:
    void checkSound(const std::string& path) {
        const PlanningState& st = state;
        SCOPED_TRACE(path);
        EXPECT_TRUE((st.PlanA & st.PlanB).empty());
        EXPECT_TRUE((st.PlanA & st.PlanC).empty());
        EXPECT_TRUE((st.PlanB & st.PlanC).empty());
        EXPECT_LE(st.ABlocksUsed, 2);
        EXPECT_LE(st.BBlocksUsed, 3);
        EXPECT_LE(st.CBlocksUsed, 3);
        // Print menu, choice box and block counters each signal a finished plan, and all must
        // agree with planFinished.
        const bool finished = planFinished(session);
        EXPECT_EQ(finished, window[Menu::Print1].enabled);
        EXPECT_EQ(finished, !window[Ctl::ComboBox].enabled);
        EXPECT_EQ(finished, allBlocksUsed(st));
        if (!finished) {
            EXPECT_FALSE(choiceItems().empty()) << "an open step offers nothing";
            EXPECT_EQ(window[Ctl::Label2].text, stepRow(st.ChoiceStep).heading) << "the step's heading is its row's";
        }
        EXPECT_LE(st.UndoCount, 4);
    }

    void explore(const std::string& path, int& leaves) {
        checkSound(path);
        if (!window[Ctl::ComboBox].enabled) {
            ++leaves;
            return;
        }
        // The copy serves twice: as the state undo must restore, and as a stable list to loop over
        // while picks refill the live box.
        const Session before = session;
        for (const Text& item : before.window()[Ctl::ComboBox].items) {
            pick(item);
            explore(path + " > " + toUtf8(item), leaves);
            undo();
            ASSERT_TRUE(undoGaveBack(before, session)) << path << " > " << toUtf8(item) << " and back";
        }
    }
};

TEST_F(Exploration, EveryPickOfEveryDirectionLeadsToAFinishedPlanAndBack) {
    int leaves = 0;
    for (AreaIndex area = 0; area < AreaCount; ++area) {
        clickArea(area);
        for (const Text& direction : window[Ctl::StudieretningComboBox].items) {
            chooseDirection(direction);
            explore(toUtf8(direction), leaves);
            // A failed ASSERT inside a helper only leaves that helper, so the walk has to be
            // stopped here.
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    // Without a single finished plan the checks would have proved little.
    EXPECT_GT(leaves, 0);
    EXPECT_TRUE(std::all_of(dialogs.messages.begin(), dialogs.messages.end(), [](const Text& m) {
        return m.starts_with(U"I denne studieretning");
    })) << "undo was refused on the way";
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
}

}  // namespace
}  // namespace fagmosaik::test
