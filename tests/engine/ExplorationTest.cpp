// Every offered pick of every built-in direction, depth first: each pick leads
// to a sound state and its undo gives back exactly the state before it.

#include "EngineFixture.h"

namespace fagmosaik::test {
namespace {

struct Snapshot {
    SubjectSet planA, planB, planC, visibleChoices;
    std::string blocks;
    Step step;
    std::vector<Text> items;
    bool operator==(const Snapshot&) const = default;
};

class Exploration : public EngineTest {
protected:
    Snapshot snapshot() const {
        const PlanningState& st = state;
        return {st.PlanA,   st.PlanB,      st.PlanC,     st.ChosenSubjects & (st.PlanA | st.PlanB | st.PlanC),
                counters(), st.ChoiceStep, choiceItems()};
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
        EXPECT_EQ(finished, allBlocksUsed(state));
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
        const Snapshot before = snapshot();
        for (const Text& item : before.items) {
            pick(item);
            explore(path + " > " + toUtf8(item), leaves);
            undo();
            ASSERT_EQ(snapshot(), before) << path << " > " << toUtf8(item) << " and back";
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
