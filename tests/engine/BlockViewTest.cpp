// Colours and texts of the block view, and the block rules behind them.

#include "EngineFixture.h"
#include "SessionTestSeam.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

// Block edits are set up through the test seam where a test needs a colour in a
// slot or a ledger that no built-in direction produces.
class BlockView : public EngineTest {
protected:
    Colour elective() const { return colours().ElectiveBlockColour; }
    Colour science() const { return colours().ScienceSubjectColour; }
    Colour direction() const { return colours().DirectionSubjectColour; }
    ChoiceSteps steps() { return SessionTestSeam::steps(engine, dialogs, session); }
    PlanningState& plan() { return SessionTestSeam::plan(session); }
    void paint(Ctl id, Colour colour) { SessionTestSeam::window(session)[id].colour = colour; }
};

TEST_F(BlockView, BeginnerLanguageMovesTheReservationOn) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");  // 2/1/3, the second B block reserved
    ASSERT_EQ(blockColour(Ctl::BBlok2Edit), science());
    steps().ShowBlock(Spansk, BlockRow::B, 2, true);
    EXPECT_EQ(blockText(Ctl::BBlok2Edit), U"Spansk");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), elective());
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());
}

TEST_F(BlockView, ScienceTakingAFreeSlotReleasesTheReservationNextToIt) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");  // Biologi is an attached science
    steps().ResetBlockView();
    paint(Ctl::BBlok2Edit, science());
    steps().ShowBlock(Biologi, BlockRow::B, 1, true);
    EXPECT_EQ(blockColour(Ctl::BBlok1Edit), science());
    EXPECT_EQ(blockText(Ctl::BBlok1Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), elective());

    paint(Ctl::BBlok2Edit, science());
    steps().ShowBlock(Biologi, BlockRow::B, 3, true);  // the last slot has no neighbour
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), science());
}

TEST_F(BlockView, ElectiveFillsKeepTheSlotsColour) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");
    steps().ResetBlockView();
    SessionTestSeam::settings(session).ColourDirectionBlocks = false;
    SessionTestSeam::settings(session).ColourScienceBlocks = false;
    paint(Ctl::CBlok1Edit, science());
    steps().ShowBlock(Astronomi, BlockRow::C, 1, true);
    EXPECT_EQ(blockColour(Ctl::CBlok1Edit), science());
    EXPECT_EQ(blockText(Ctl::CBlok1Edit), U"Astronomi");
    steps().ShowBlock(Biologi, BlockRow::C, 2, true);  // a natural science, but picked as an elective
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), elective());
}

TEST_F(BlockView, DirectionScienceAtBShowsTheDirectionColour) {
    // While the next direction's subjects are placed, the sciences of the previous one still count.
    clickArea(0);
    chooseDirection(U"Biologi A - Idræt B - Matematik B");  // attached science: Kemi
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    EXPECT_EQ(blockText(Ctl::BBlok2Edit), U"Kemi");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), direction());
    EXPECT_EQ(blockText(Ctl::ABlok1Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::ABlok1Edit), direction());
}

TEST_F(BlockView, EmptyingTheThirdBBlockReservesItWhenNoScienceStandsAboveC) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    ASSERT_EQ(blockText(Ctl::BBlok3Edit), U"Matematik");
    steps().ShowBlock(0, BlockRow::B, 3, false);  // Biologi at A, Kemi at B
    EXPECT_EQ(blockText(Ctl::BBlok3Edit), U"");
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), direction());

    plan().PlanA.remove(Biologi);
    plan().PlanB.remove(Kemi);
    steps().ShowBlock(0, BlockRow::B, 3, false);
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());

    steps().ShowBlock(0, BlockRow::C, 2, false);  // other slots keep their colour
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), direction());
}

TEST_F(BlockView, SlotsOutsideARowChangeNothing) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    const MainWindowModel before = window;
    steps().ShowBlock(Fysik, BlockRow::B, 4, true);
    steps().ShowBlock(Fysik, BlockRow::C, 0, true);
    EXPECT_EQ(window, before);
    steps().ShowBlock(Fysik, BlockRow::A, 7, true);  // row A maps every slot but the first to its second edit
    EXPECT_EQ(blockText(Ctl::ABlok2Edit), U"Fysik");
}

TEST_F(BlockView, ExplanationFollowsThePickAndEmptiesOnUndo) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    pick(U"Spansk");
    EXPECT_EQ(window[Ctl::Memo2].lines,
              std::vector<Text>{U"Begyndersprog bruger en blok.\r\nNormalt er det en A-blok, men i mangel heraf "
                                U"bruges en B-blok eller en C-blok"});
    undo();
    EXPECT_TRUE(window[Ctl::Memo2].lines.empty());
}

TEST_F(BlockView, ResetAfterAFinishedPlanEmptiesSlotsButKeepsCounters) {
    finishBiologyDirection();
    steps().ResetBlockView();
    for (Ctl id : {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok2Edit, Ctl::CBlok2Edit,
                   Ctl::BBlok3Edit, Ctl::CBlok3Edit}) {
        EXPECT_EQ(blockText(id), U"");
        EXPECT_EQ(blockColour(id), elective());
    }
    EXPECT_EQ(counters(), "2/3/3");
}

struct AvailabilityCase {
    std::uint8_t a, b, c;
    BlockAvailability free;
};

TEST(BlockRules, AvailabilityFollowsTheFreeBlocks) {
    using enum BlockAvailability;
    const AvailabilityCase cases[] = {
        {0, 0, 0, FreeABC},  {0, 0, 3, FreeAB},    {1, 3, 2, FreeAC},   {0, 3, 3, FreeA}, {2, 0, 0, FreeTwoBC},
        {2, 1, 3, FreeTwoB}, {2, 2, 0, FreeOneBC}, {2, 2, 3, FreeOneB}, {2, 3, 0, FreeC}, {2, 3, 3, NoneFree}};
    for (const AvailabilityCase& c : cases) {
        PlanningState st;
        st.ABlocksUsed = c.a;
        st.BBlocksUsed = c.b;
        st.CBlocksUsed = c.c;
        EXPECT_EQ(blockAvailability(st), c.free) << int(c.a) << "/" << int(c.b) << "/" << int(c.c);
        EXPECT_EQ(allBlocksUsed(st), c.free == NoneFree);
    }
}

struct ChargeCase {
    BlockAvailability free;
    int blocks;
    std::vector<BlockRow> rows;  // empty: the pick cannot be paid
};

TEST(BlockRules, ChargedRowsFollowTheFreeBlocks) {
    using enum BlockAvailability;
    using enum BlockRow;
    const ChargeCase cases[] = {
        {FreeABC, 1, {A}},       {FreeA, 1, {A}},           {FreeOneBC, 1, {B}}, {FreeOneB, 1, {B}},
        {FreeC, 1, {C}},         {NoneFree, 1, {}},         {FreeAB, 2, {A, B}}, {FreeAC, 2, {A, C}},
        {FreeOneBC, 2, {B, C}},  {FreeTwoB, 2, {B, B}},     {FreeA, 2, {}},      {FreeC, 2, {}},
        {FreeABC, 3, {A, B, C}}, {FreeTwoBC, 3, {B, B, C}},
    };
    for (const ChargeCase& c : cases) {
        const ChargedRows charged = chargedRows(c.free, c.blocks);
        EXPECT_EQ(std::vector<BlockRow>(charged.rows.begin(), charged.rows.begin() + charged.count), c.rows)
            << int(c.free) << " for " << c.blocks;
    }
}

struct PlacementCase {
    const char* what;
    SubjectIndex subject;
    Level level;
    SubjectSet fixedArt;
    const char* blocks;  // counters after placing on an empty ledger
    std::vector<Ctl> slots;
};

TEST_F(BlockView, PlacingASubjectTakesItsBlocksInOrder) {
    const PlacementCase cases[] = {
        {"Biologi at A, new", Biologi, LevelA, {}, "1/1/1", {Ctl::ABlok1Edit, Ctl::CBlok1Edit, Ctl::BBlok1Edit}},
        {"Matematik at A, raised", Matematik, LevelA, {}, "1/1/0", {Ctl::ABlok1Edit, Ctl::BBlok1Edit}},
        {"Engelsk at A", Engelsk, LevelA, {}, "1/0/0", {Ctl::ABlok1Edit}},
        {"Engelsk at B", Engelsk, LevelB, {}, "0/0/0", {}},
        {"Kemi at B, new", Kemi, LevelB, {}, "0/1/1", {Ctl::BBlok1Edit, Ctl::CBlok1Edit}},
        {"Matematik at B", Matematik, LevelB, {}, "0/1/0", {Ctl::BBlok1Edit}},
        {"Mediefag at B, own art subject", Mediefag, LevelB, {Mediefag}, "0/1/0", {Ctl::BBlok1Edit}},
        {"Billedkunst at B, other art subject",
         Billedkunst,
         LevelB,
         {Mediefag},
         "0/1/1",
         {Ctl::BBlok1Edit, Ctl::CBlok1Edit}},
        {"Fysik at C, already there", Fysik, LevelC, {}, "0/0/0", {}},
        {"Musik at A, own art subject", Musik, LevelA, {Musik}, "1/1/0", {Ctl::ABlok1Edit, Ctl::BBlok1Edit}},
        {"Musik at A, no art subject", Musik, LevelA, {}, "1/2/1", {Ctl::ABlok1Edit, Ctl::CBlok1Edit}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        clickArea(0);
        steps().ResetBlockView();
        plan().ResetPlan();
        plan().FixedArtSubject = c.fixedArt;
        steps().PlaceSubject(c.subject, c.level);
        EXPECT_EQ(counters(), c.blocks);
        for (Ctl slot : c.slots) EXPECT_EQ(blockText(slot), SubjectNames[c.subject]) << toUtf8(window[slot].name);
        const SubjectSet& placed = c.level == LevelA ? state.PlanA : c.level == LevelB ? state.PlanB : state.PlanC;
        EXPECT_TRUE(placed.contains(c.subject));
        if (c.level != LevelC) {
            EXPECT_FALSE(state.PlanC.contains(c.subject));
        }
    }
}

TEST_F(BlockView, GreekAtARemovesOldtidskundskab) {
    plan().ResetPlan();
    steps().PlaceSubject(Graesk, LevelA);
    EXPECT_FALSE(state.PlanC.contains(Oldtidskundskab));
    EXPECT_EQ(counters(), "1/1/0");
}

TEST_F(BlockView, SecondLanguageAtATakesThreeBlocks) {
    plan().ResetPlan();
    steps().PlaceSubject(Spansk, LevelA);
    EXPECT_EQ(counters(), "1/0/0");
    steps().PlaceSubject(TyskFortsaetter, LevelA);
    EXPECT_EQ(counters(), "2/1/1");
    steps().PlaceSubject(Italiensk, LevelA);  // both A blocks used: B in its place
    EXPECT_EQ(counters(), "2/3/2");
}

TEST_F(BlockView, FirstLanguageAtATakesThreeInATwoItemDirectionWithEnglish) {
    plan().ResetPlan();
    plan().DirectionItemCount = 2;
    plan().DirectionSubjects = {Engelsk, Spansk};
    steps().PlaceSubject(Spansk, LevelA);
    EXPECT_EQ(counters(), "1/1/1");
    EXPECT_TRUE(state.LanguageAtAPlaced);
}

}  // namespace
}  // namespace fagmosaik::test
