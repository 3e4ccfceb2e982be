// Every offered pick of every built-in direction, depth first: each pick leads
// to a sound state, and its undo gives back the session as it was before the
// pick, but for what undo is known to leave as it is.

#include "EngineFixture.h"
#include "engine/SessionTestSeam.h"

namespace fagmosaik::test {
namespace {

class Exploration : public EngineTest {
protected:
    // The session after a pick and its undo, with what undo leaves as it is taken from
    // the session before the pick; the rest must then be equal.
    static Session withUndoLeftovers(Session afterUndo, Session before) {
        PlanningState& plan = SessionTestSeam::plan(afterUndo);
        MainWindowModel& window = SessionTestSeam::window(afterUndo);
        SessionSettings& settings = SessionTestSeam::settings(afterUndo);
        const PlanningState& planBefore = SessionTestSeam::plan(before);
        MainWindowModel& windowBefore = SessionTestSeam::window(before);
        // The level read from the last picked line, and the languages the language step
        // last offered, are set again by their steps before they are read.
        plan.PickedLevel = planBefore.PickedLevel;
        plan.LanguageChoiceList = planBefore.LanguageChoiceList;
        // A new subject that is undone stays the pupil's own choice, shown nowhere.
        const SubjectSet shown = plan.PlanA | plan.PlanB | plan.PlanC;
        plan.ChosenSubjects = (plan.ChosenSubjects & shown) | (planBefore.ChosenSubjects - shown);
        // Undo empties the block explanation and colours the blocks of direction
        // subjects and sciences again.
        window[Ctl::Memo2].lines = windowBefore[Ctl::Memo2].lines;
        settings.ColourDirectionBlocks = SessionTestSeam::settings(before).ColourDirectionBlocks;
        settings.ColourScienceBlocks = SessionTestSeam::settings(before).ColourScienceBlocks;
        // Emptied block slots keep the fill colour the pick gave them.
        for (Ctl block : window.children(Ctl::ValgboksGroupBox)) window[block].colour = windowBefore[block].colour;
        return afterUndo;
    }

    void checkSound(const std::string& path) {
        const PlanningState& st = state;
        SCOPED_TRACE(path);
        EXPECT_TRUE((st.PlanA & st.PlanB).empty());
        EXPECT_TRUE((st.PlanA & st.PlanC).empty());
        EXPECT_TRUE((st.PlanB & st.PlanC).empty());
        EXPECT_LE(st.ABlocksUsed, 2);
        EXPECT_LE(st.BBlocksUsed, 3);
        EXPECT_LE(st.CBlocksUsed, 3);
        const bool finished = window[Menu::Print1].enabled;
        EXPECT_EQ(finished, !window[Ctl::ComboBox].enabled);
        EXPECT_EQ(finished, allBlocksUsed(st));
        if (!finished) {
            EXPECT_FALSE(choiceItems().empty()) << "an open step offers nothing";
        }
        EXPECT_LE(st.UndoCount, 4);
    }

    void explore(const std::string& path, int& leaves) {
        checkSound(path);
        if (!window[Ctl::ComboBox].enabled) {
            ++leaves;
            return;
        }
        const Session before = session;
        for (const Text& item : before.window()[Ctl::ComboBox].items) {
            pick(item);
            explore(path + " > " + toUtf8(item), leaves);
            undo();
            const Session back = withUndoLeftovers(session, before);
            ASSERT_TRUE(back == before) << path << " > " << toUtf8(item) << " and back";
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
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    EXPECT_GT(leaves, 0);
    EXPECT_TRUE(std::all_of(dialogs.messages.begin(), dialogs.messages.end(), [](const Text& m) {
        return m.starts_with(U"I denne studieretning");
    })) << "undo was refused on the way";
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
}

}  // namespace
}  // namespace fagmosaik::test
