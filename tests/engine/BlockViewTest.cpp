// Colours and texts of the block view, and the block rules behind them.

#include "EngineFixture.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

class BlockView : public EngineTest {
protected:
    Colour elective() const { return engine.colours.ElectiveBlockColour; }
    Colour science() const { return engine.colours.ScienceSubjectColour; }
    Colour direction() const { return engine.colours.DirectionSubjectColour; }
};

TEST_F(BlockView, BeginnerLanguageMovesTheReservationOn) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");  // 2/1/3, the second B block reserved
    ASSERT_EQ(blockColour(Ctl::BBlok2Edit), science());
    engine.ShowBlock(Spansk, RowB, 2, true);
    EXPECT_EQ(blockText(Ctl::BBlok2Edit), U"Spansk");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), elective());
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());
}

TEST_F(BlockView, ScienceTakingAFreeSlotReleasesTheReservationNextToIt) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");  // Biologi is an attached science
    engine.ResetBlockView();
    window[Ctl::BBlok2Edit].colour = science();
    engine.ShowBlock(Biologi, RowB, 1, true);
    EXPECT_EQ(blockColour(Ctl::BBlok1Edit), science());
    EXPECT_EQ(blockText(Ctl::BBlok1Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), elective());

    window[Ctl::BBlok2Edit].colour = science();
    engine.ShowBlock(Biologi, RowB, 3, true);  // the last slot has no neighbour
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), science());
}

TEST_F(BlockView, ElectiveFillsKeepTheSlotsColour) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");
    engine.ResetBlockView();
    engine.ColourDirectionBlocks = false;
    engine.ColourScienceBlocks = false;
    window[Ctl::CBlok1Edit].colour = science();
    engine.ShowBlock(Astronomi, RowC, 1, true);
    EXPECT_EQ(blockColour(Ctl::CBlok1Edit), science());
    EXPECT_EQ(blockText(Ctl::CBlok1Edit), U"Astronomi");
    engine.ShowBlock(Biologi, RowC, 2, true);  // a natural science, but picked as an elective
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
    engine.ShowBlock(0, RowB, 3, false);  // Biologi at A, Kemi at B
    EXPECT_EQ(blockText(Ctl::BBlok3Edit), U"");
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), direction());

    engine.state.PlanA.remove(Biologi);
    engine.state.PlanB.remove(Kemi);
    engine.ShowBlock(0, RowB, 3, false);
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());

    engine.ShowBlock(0, RowC, 2, false);  // other slots keep their colour
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), direction());
}

TEST_F(BlockView, SlotsOutsideARowChangeNothing) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    const MainWindowModel before = window;
    engine.ShowBlock(Fysik, RowB, 4, true);
    engine.ShowBlock(Fysik, RowC, 0, true);
    engine.ShowBlock(Fysik, 3, 1, true);
    for (Ctl id :
         {Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit, Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit})
        EXPECT_EQ(window[id].text, before[id].text);
    engine.ShowBlock(Fysik, RowA, 7, true);  // row A maps every slot but the first to its second edit
    EXPECT_EQ(blockText(Ctl::ABlok2Edit), U"Fysik");
}

TEST_F(BlockView, ExplanationCodes) {
    engine.ShowBlockExplanation(1);
    ASSERT_EQ(window[Ctl::Memo2].lines.size(), 1u);
    EXPECT_EQ(window[Ctl::Memo2].lines[0].size(), 194u);
    engine.ShowBlockExplanation(4);
    engine.ShowBlockExplanation(0);
    EXPECT_TRUE(window[Ctl::Memo2].lines.empty());
    engine.ShowBlockExplanation(8);
    EXPECT_TRUE(window[Ctl::Memo2].lines.empty());
    engine.ShowBlockExplanation(7);
    EXPECT_EQ(window[Ctl::Memo2].lines, std::vector<Text>{U"Det kræver to blokke at få et helt nyt fag på B-niveau"});
}

TEST_F(BlockView, ResetAfterAFinishedPlanEmptiesSlotsButKeepsCounters) {
    finishBiologyDirection();
    engine.ResetBlockView();
    for (Ctl id : {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok2Edit, Ctl::CBlok2Edit,
                   Ctl::BBlok3Edit, Ctl::CBlok3Edit}) {
        EXPECT_EQ(blockText(id), U"");
        EXPECT_EQ(blockColour(id), elective());
    }
    EXPECT_EQ(counters(), "2/3/3");
}

struct AvailabilityCase {
    std::uint8_t a, b, c;
    std::uint8_t code;
};

TEST_F(BlockView, AvailabilityCodes) {
    const AvailabilityCase cases[] = {{0, 0, 0, 0}, {0, 0, 3, 1}, {1, 3, 2, 2}, {0, 3, 3, 6}, {2, 0, 0, 5},
                                      {2, 1, 3, 4}, {2, 2, 0, 3}, {2, 2, 3, 7}, {2, 3, 0, 8}, {2, 3, 3, 9}};
    for (const AvailabilityCase& c : cases) {
        engine.state.ABlocksUsed = c.a;
        engine.state.BBlocksUsed = c.b;
        engine.state.CBlocksUsed = c.c;
        EXPECT_EQ(engine.BlockAvailability(), c.code) << int(c.a) << "/" << int(c.b) << "/" << int(c.c);
        EXPECT_EQ(engine.AllBlocksUsed(), c.code == 9);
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
        engine.ResetBlockView();
        engine.state.ResetPlan();
        engine.state.FixedArtSubject = c.fixedArt;
        engine.PlaceSubject(c.subject, c.level);
        EXPECT_EQ(counters(), c.blocks);
        for (Ctl slot : c.slots) EXPECT_EQ(blockText(slot), SubjectNames[c.subject]) << toUtf8(window[slot].name);
        const SubjectSet& plan = c.level == LevelA   ? engine.state.PlanA
                                 : c.level == LevelB ? engine.state.PlanB
                                                     : engine.state.PlanC;
        EXPECT_TRUE(plan.contains(c.subject));
        if (c.level != LevelC) {
            EXPECT_FALSE(engine.state.PlanC.contains(c.subject));
        }
    }
}

TEST_F(BlockView, GreekAtARemovesOldtidskundskab) {
    engine.state.ResetPlan();
    engine.PlaceSubject(Graesk, LevelA);
    EXPECT_FALSE(engine.state.PlanC.contains(Oldtidskundskab));
    EXPECT_EQ(counters(), "1/1/0");
}

TEST_F(BlockView, SecondLanguageAtATakesThreeBlocks) {
    engine.state.ResetPlan();
    engine.PlaceSubject(Spansk, LevelA);
    EXPECT_EQ(counters(), "1/0/0");
    engine.PlaceSubject(TyskFortsaetter, LevelA);
    EXPECT_EQ(counters(), "2/1/1");
    engine.PlaceSubject(Italiensk, LevelA);  // both A blocks used: B in its place
    EXPECT_EQ(counters(), "2/3/2");
}

TEST_F(BlockView, FirstLanguageAtATakesThreeInATwoItemDirectionWithEnglish) {
    engine.state.ResetPlan();
    engine.state.DirectionItemCount = 2;
    engine.state.DirectionSubjects = {Engelsk, Spansk};
    engine.PlaceSubject(Spansk, LevelA);
    EXPECT_EQ(counters(), "1/1/1");
    EXPECT_TRUE(engine.state.LanguageAtAPlaced);
}

}  // namespace
}  // namespace fagmosaik::test
