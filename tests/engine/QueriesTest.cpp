// The engine's answers about a session, as a front end asks them: whether the
// plan is finished, what undo gives back, which fields a person may type into,
// and what each control and menu item does.

#include "EngineFixture.h"
#include "SessionTestSeam.h"
#include "engine/Actions.h"
#include "engine/KeyboardAccess.h"

#include <functional>
#include <utility>

namespace fagmosaik::test {
namespace {

using namespace subject;

using Queries = EngineTest;

// The cases share one session and run in order, so each one starts where the one before it
// stopped: moving a row changes what the later rows test. The query and the print menu item are
// checked against the same expected value after every step, so the two cannot drift apart.
TEST_F(Queries, ThePlanIsFinishedExactlyWhileThePrintItemIs) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool finished;
    };
    const Case cases[] = {
        {"at start", [] {}, false},
        {"direction chosen",
         [this] {
             clickArea(0);
             chooseDirection(U"Biologi A - Kemi B - Matematik B");
         },
         false},
        {"last pick made", [this] { finishBiologyDirection(); }, true},
        {"last pick taken back", [this] { undo(); }, false},
        {"picked again", [this] { pick(U"Astronomi C"); }, true},
        {"another area, the plan still in the state", [this] { clickArea(1); }, true},
        {"another direction", [this] { chooseDirection(window[Ctl::StudieretningComboBox].items.front()); }, false},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(planFinished(session), c.finished) << c.what;
        EXPECT_EQ(window[Menu::Print1].enabled, c.finished) << c.what;
    }
}

// First a real undo has to count as giving the session back. Then two leftovers are planted
// together and must be accepted, and four other differences are planted one at a time and must
// each be noticed.
TEST_F(Queries, UndoGaveBackSeesEveryDifferenceButWhatUndoLeaves) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    // Taken after Musik and before Spansk, so a single undo should lead back to exactly this
    // point.
    const Session before = session;
    pick(U"Spansk");
    undo();
    ASSERT_TRUE(undoGaveBack(before, session));

    // What undo leaves: the explanation memo and a colour of an emptied block.
    Session left = session;
    // The seam gives write access to the copy's window, so a difference can be planted without an
    // engine step that might change more than this.
    SessionTestSeam::window(left)[Ctl::Memo2].lines = {U"Begyndersprog bruger en blok."};
    SessionTestSeam::window(left)[Ctl::ABlok2Edit].colour = clRed;
    EXPECT_TRUE(undoGaveBack(before, left));

    // Anything else is a difference: the plan, a block's text, the instruction.
    const std::pair<const char*, std::function<void(Session&)>> changes[] = {
        {"plan", [](Session& s) { SessionTestSeam::plan(s).PlanA.add(Spansk); }},
        {"block text", [](Session& s) { SessionTestSeam::window(s)[Ctl::ABlok2Edit].text = U"Spansk"; }},
        {"instruction", [](Session& s) { SessionTestSeam::window(s)[Ctl::Memo].lines.clear(); }},
        {"block ledger", [](Session& s) { ++SessionTestSeam::plan(s).ABlocksUsed; }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh copy for each change: a difference left over from the previous round would make
        // the check pass for the wrong reason.
        Session changed = session;
        change(changed);
        EXPECT_FALSE(undoGaveBack(before, changed)) << what;
    }
}

TEST_F(Queries, APersonTypesOnlyIntoTheBoxesAndTheOpenFields) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        const bool open =
            id == Ctl::ComboBox || id == Ctl::StudieretningComboBox || id == Ctl::Bfag4Edit || id == Ctl::Bfag5Edit;
        EXPECT_EQ(session.takesTyping(id), open) << toUtf8(window[id].name);
    }
    session.setUserText(Ctl::ComboBox, U"Kemi B");
    session.setUserText(Ctl::StudieretningComboBox, U"Matematik A");
    session.setUserText(Ctl::Bfag4Edit, U"Noget");
    EXPECT_EQ(window[Ctl::ComboBox].text, U"Kemi B");
    EXPECT_EQ(window[Ctl::StudieretningComboBox].text, U"Matematik A");
    EXPECT_EQ(window[Ctl::Bfag4Edit].text, U"Noget");
}

// Every menu item either holds items, or is a setting that runs a handler of
// the engine (it asks a question or changes the session), or is the front
// end's own; the areas, the two boxes and "Fortryd valg" are the controls that act.
TEST_F(Queries, EachMenuItemAndControlSaysWhatItDoes) {
    const Session started = session;
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        bool holdsItems = false;
        for (std::size_t k = 0; k < MenuItemCount; ++k)
            holdsItems = holdsItems || window[static_cast<Menu>(k)].parent == id;
        SCOPED_TRACE(toUtf8(window[id].name));
        EXPECT_EQ(menuAction(id) == MenuAction::Submenu, holdsItems);
        if (menuAction(id) != MenuAction::Setting) continue;
        session = started;
        dialogs.colourPresets.clear();
        dialogs.fontPresets.clear();
        dialogs.inputAnswers = {Text(U"Navn"), Text(U"Skriv dit navn")};
        engine.chooseSetting(session, id);
        EXPECT_TRUE(!dialogs.colourPresets.empty() || !dialogs.fontPresets.empty() || !(session == started));
    }
    std::vector<std::pair<ControlAction, Ctl>> acting;
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (controlAction(static_cast<Ctl>(i)) != ControlAction::None)
            acting.emplace_back(controlAction(static_cast<Ctl>(i)), static_cast<Ctl>(i));
    EXPECT_EQ(acting, (std::vector<std::pair<ControlAction, Ctl>>{
                          {ControlAction::Direction, Ctl::StudieretningComboBox},
                          {ControlAction::Pick, Ctl::ComboBox},
                          {ControlAction::Area, Ctl::SamfundsPanel},
                          {ControlAction::Area, Ctl::NaturPanel},
                          {ControlAction::Area, Ctl::SprogligPanel},
                          {ControlAction::Area, Ctl::KunstneriskPanel},
                          {ControlAction::Undo, Ctl::FortrydPanel},
                      }));
    for (std::size_t area = 0; area < AreaPanels.size(); ++area)
        EXPECT_EQ(areaOf(AreaPanels[area]), static_cast<AreaIndex>(area));
}

// One column shows every part of the window once, and nothing inside a part.
TEST_F(Queries, TheOneColumnOrderHoldsEachTopLevelControlOnce) {
    std::vector<Ctl> topLevel;
    for (std::size_t i = 1; i < ControlCount; ++i)
        if (window[static_cast<Ctl>(i)].parent == Ctl::BasisForm) topLevel.push_back(static_cast<Ctl>(i));
    std::vector<Ctl> column(oneColumnOrder().begin(), oneColumnOrder().end());
    std::sort(column.begin(), column.end());
    EXPECT_EQ(column, topLevel);
}

// The band lies outside the client area until the block view is switched on.
TEST_F(Queries, TheBandIsInViewOnlyWhileTheBlockViewIsShown) {
    EXPECT_TRUE(inView(window, Ctl::FortrydPanel));
    EXPECT_FALSE(inView(window, Ctl::ABlok1Edit));
    engine.chooseSetting(session, Menu::Slvalgboksvisningtil1);
    EXPECT_TRUE(inView(window, Ctl::ABlok1Edit));
}

using QueriesDeathTest = Queries;

TEST_F(QueriesDeathTest, AFieldNoPersonCanEditIsRefused) {
    for (Ctl id : {Ctl::Label2, Ctl::BasisForm, Ctl::Afag1Edit, Ctl::ABlok1Edit, Ctl::Memo}) {
#ifdef NDEBUG
        // With asserts compiled out the call returns, so the whole control is compared, not just
        // its text.
        const Control before = window[id];
        session.setUserText(id, U"Skrevet");
        EXPECT_EQ(window[id], before) << toUtf8(window[id].name);
#else
        // The call runs in a child process that has to die with this message, so the loop goes on
        // with an untouched session.
        EXPECT_DEATH_IF_SUPPORTED(session.setUserText(id, U"Skrevet"), "cannot edit") << toUtf8(window[id].name);
#endif
    }
}

}  // namespace
}  // namespace fagmosaik::test
