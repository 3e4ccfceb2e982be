// Colours and texts of the block view, and the block rules behind them.
//
// Every block is taken and given back by the engine's verbs. Where the
// built-in school never reaches a state (a beginner language that lands in a
// block kept for a natural science, one subject alone in a direction), a small
// school built here does. The test seam only sets up what no school reaches:
// a colour already in a slot, or a row's ledger already full, right before a
// verb runs.

#include "EngineFixture.h"
#include "SessionTestSeam.h"
#include "engine/BlockSlots.h"
#include "engine/Queries.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace fagmosaik::test {
namespace {

using namespace subject;

// One direction of a small school: its place in the tables and its tied data.
struct DirectionEntry {
    AreaIndex area = 0;
    int slot = 0;
    TextView direction = {};
    TextView artSubject = {};
    TextView sciences = {};
};

// A school with neither school rule, so beginner languages are offered in every area.
SchoolProfile smallSchool(std::initializer_list<DirectionEntry> directions, SubjectSet electivesB,
                          SubjectSet electivesC) {
    SchoolProfile p{};
    p.scrambledName = BuiltInProfile().scrambledName;
    p.AreaNames = BuiltInProfile().AreaNames;
    for (const DirectionEntry& d : directions) {
        const auto slot = static_cast<std::size_t>(d.slot);
        p.DirectionNames[d.area][slot] = d.direction;
        p.DirectionArtSubject[d.area][slot] = d.artSubject;
        p.DirectionNaturalSciences[d.area][slot] = d.sciences;
    }
    p.ElectivesB = electivesB;
    p.ElectivesC = electivesC;
    p.ArtisticOffer = {Billedkunst, Musik};
    p.LanguageOffer = {Spansk, TyskFortsaetter};
    return p;
}

class BlockView : public EngineTest {
protected:
    using EngineTest::EngineTest;

    Colour elective() const { return colours().ElectiveBlockColour; }
    Colour science() const { return colours().ScienceSubjectColour; }
    Colour direction() const { return colours().DirectionSubjectColour; }
    BlockUse use(Ctl id) const { return blockMeaning(session, *blockSlotOf(id)).use; }
    SubjectIndex holder(Ctl id) const { return blockMeaning(session, *blockSlotOf(id)).holder; }
    PlanningState& plan() { return SessionTestSeam::plan(session); }

    // Keeps an empty slot for a natural science, as the engine paints such a slot.
    void reserve(Ctl id) {
        Control& edit = SessionTestSeam::window(session)[id];
        edit.fillMeaning = FillMeaning::Science;
        edit.colour = science();
    }

    // The block edits as they stand, slot by slot in the order of BlockSlots.
    std::vector<Control> blocks() const {
        std::vector<Control> edits;
        for (const BlockSlot& slot : BlockSlots) edits.push_back(window[slot.edit]);
        return edits;
    }
    std::vector<Control> rowEdits(BlockRow row) const {
        std::vector<Control> edits;
        for (const BlockSlot& slot : BlockSlots)
            if (slot.row == row) edits.push_back(window[slot.edit]);
        return edits;
    }
    // Every block but the ones named is as it was.
    void expectUnchangedBut(const std::vector<Control>& before, std::initializer_list<Ctl> changed) const {
        for (std::size_t k = 0; k < BlockSlots.size(); ++k) {
            const Ctl id = BlockSlots[k].edit;
            if (std::find(changed.begin(), changed.end(), id) != changed.end()) continue;
            EXPECT_EQ(window[id], before[k]) << toUtf8(window[id].name);
        }
    }
};

// ---------------------------------------------------------------------------
// The built-in school.

TEST_F(BlockView, DirectionScienceAtBShowsTheDirectionColour) {
    // While the next direction's subjects are placed, the sciences of the previous one still count.
    clickArea(0);
    chooseDirection(U"Biologi A - Idræt B - Matematik B");  // attached science: Kemi
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    EXPECT_EQ(blockText(Ctl::BBlok2Edit), U"Kemi");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), direction());
    EXPECT_EQ(use(Ctl::BBlok2Edit), BlockUse::DirectionSubject);
    EXPECT_EQ(holder(Ctl::BBlok2Edit), Kemi);
    EXPECT_EQ(blockText(Ctl::ABlok1Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::ABlok1Edit), direction());
    EXPECT_EQ(use(Ctl::ABlok1Edit), BlockUse::DirectionSubject);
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

TEST_F(BlockView, AreaClickAfterAFinishedPlanEmptiesSlotsButKeepsCounters) {
    finishBiologyDirection();
    clickArea(0);
    for (const BlockSlot& slot : BlockSlots) {
        EXPECT_EQ(blockText(slot.edit), U"") << toUtf8(window[slot.edit].name);
        EXPECT_EQ(blockColour(slot.edit), elective()) << toUtf8(window[slot.edit].name);
        EXPECT_EQ(use(slot.edit), BlockUse::Free) << toUtf8(window[slot.edit].name);
    }
    EXPECT_EQ(counters(), "2/3/3");
}

// ---------------------------------------------------------------------------
// Reservations for a natural science, at a small school.

// 2/1/3 after placement: the second B block is kept for raising a natural science.
constexpr TextView MusikDirection = U"Engelsk A - Musik A - Retorik C";
// 2/2/3: the third B block is kept, and Græsk with Latin leave beginner languages on offer.
constexpr TextView ClassicalDirection = U"Græsk A - Latin A";
// 1/0/2: the first B block is kept; every row has room left.
constexpr TextView EnglishOnlyDirection = U"Engelsk A";
// Both A blocks used, and no science above C: a beginner language goes into a free B block.
constexpr TextView ChemistryDirection = U"Kemi A - Engelsk A";

const SchoolProfile& reservationSchool() {
    static const SchoolProfile p = smallSchool(
        {
            {.area = 0, .slot = 0, .direction = MusikDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 0, .slot = 1, .direction = ClassicalDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 0, .slot = 2, .direction = EnglishOnlyDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 0, .slot = 3, .direction = ChemistryDirection, .artSubject = U"Musik", .sciences = U"Bio"},
        },
        {Fysik, Naturgeografi, Psykologi}, {Astronomi});
    return p;
}

class BlockViewAtASmallSchool : public BlockView {
protected:
    BlockViewAtASmallSchool() : BlockView(reservationSchool()) {}

    void open(TextView directionText) {
        clickArea(0);
        chooseDirection(Text(directionText));
    }
    // The continuation language, then Biologi raised to B: the elective step follows.
    void raiseBiologyAfterAContinuationLanguage() {
        pick(U"Tysk Fortsætter");
        ASSERT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
        pick(U"Biologi");
        ASSERT_EQ(state.ChoiceStep, Step::Elective);
    }
};

struct ReservationCase {
    const char* what;
    TextView direction;
    Ctl taken;                // the reserved block the language lands in
    std::optional<Ctl> next;  // where the reservation goes; none after the last slot of a row
};

TEST_F(BlockViewAtASmallSchool, BeginnerLanguageMovesTheReservationOn) {
    const ReservationCase cases[] = {
        {"second B block kept", MusikDirection, Ctl::BBlok2Edit, Ctl::BBlok3Edit},
        {"third B block kept", ClassicalDirection, Ctl::BBlok3Edit, std::nullopt},
    };
    for (const ReservationCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.direction);
        ASSERT_EQ(state.ChoiceStep, Step::Language);
        ASSERT_EQ(blockColour(c.taken), science());
        ASSERT_EQ(use(c.taken), BlockUse::ReservedForScience);
        const std::vector<Control> before = blocks();

        pick(U"Spansk");
        EXPECT_EQ(blockText(c.taken), U"Spansk");
        EXPECT_EQ(blockColour(c.taken), elective());
        EXPECT_EQ(use(c.taken), BlockUse::Elective);
        EXPECT_EQ(holder(c.taken), Spansk);
        if (c.next) {
            EXPECT_EQ(blockText(*c.next), U"");
            EXPECT_EQ(blockColour(*c.next), science());
            EXPECT_EQ(use(*c.next), BlockUse::ReservedForScience);
            expectUnchangedBut(before, {c.taken, *c.next});
        } else {
            expectUnchangedBut(before, {c.taken});
        }
    }
}

TEST_F(BlockViewAtASmallSchool, ScienceTakingAFreeSlotReleasesTheReservationNextToIt) {
    open(MusikDirection);
    // A beginner language taken back leaves its block free and the reservation one further on.
    pick(U"Spansk");
    undo();
    ASSERT_EQ(use(Ctl::BBlok2Edit), BlockUse::Free);
    ASSERT_EQ(use(Ctl::BBlok3Edit), BlockUse::ReservedForScience);
    const std::vector<Control> before = blocks();

    pick(U"Tysk Fortsætter");
    ASSERT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
    pick(U"Biologi");
    EXPECT_EQ(blockText(Ctl::BBlok2Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), science());
    EXPECT_EQ(use(Ctl::BBlok2Edit), BlockUse::Science);
    EXPECT_EQ(blockText(Ctl::BBlok3Edit), U"");
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), elective());
    EXPECT_EQ(use(Ctl::BBlok3Edit), BlockUse::Free);
    expectUnchangedBut(before, {Ctl::BBlok2Edit, Ctl::BBlok3Edit});
}

TEST_F(BlockViewAtASmallSchool, ScienceInTheLastBSlotReleasesNothing) {
    open(MusikDirection);
    pick(U"Tysk Fortsætter");
    ASSERT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
    ASSERT_EQ(use(Ctl::BBlok2Edit), BlockUse::ReservedForScience);
    ASSERT_EQ(use(Ctl::BBlok3Edit), BlockUse::Free);
    ASSERT_EQ(use(Ctl::CBlok1Edit), BlockUse::DirectionSubject);  // Retorik
    // Counted as taken, the second B block sends the raise to the free third one, the last of its row:
    // neither the reservation before it nor the first C block after it in the table may change.
    plan().BBlocksUsed = 2;
    const std::vector<Control> before = blocks();

    pick(U"Biologi");
    EXPECT_EQ(blockText(Ctl::BBlok3Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::BBlok3Edit), science());
    EXPECT_EQ(use(Ctl::BBlok3Edit), BlockUse::Science);
    EXPECT_EQ(blockColour(Ctl::BBlok2Edit), science());
    EXPECT_EQ(use(Ctl::BBlok2Edit), BlockUse::ReservedForScience);
    expectUnchangedBut(before, {Ctl::BBlok3Edit});
}

struct FillCase {
    const char* what;
    TextView pick;
    Text name;
    bool reserved;  // the block was kept for a natural science before the pick
};

TEST_F(BlockViewAtASmallSchool, ElectiveFillsKeepTheSlotsColour) {
    const FillCase cases[] = {
        {"raise into a free block", U"Fysik B", U"Fysik", false},
        {"raise into a reserved block", U"Fysik B", U"Fysik", true},
        // A natural science of the direction, but picked as an elective: no science colour.
        {"science of the direction raised", U"Naturgeografi B", U"Naturgeografi", false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(MusikDirection);
        raiseBiologyAfterAContinuationLanguage();
        ASSERT_EQ(use(Ctl::BBlok3Edit), BlockUse::Free);
        if (c.reserved) reserve(Ctl::BBlok3Edit);

        pick(Text(c.pick));
        EXPECT_EQ(blockText(Ctl::BBlok3Edit), c.name);
        EXPECT_EQ(blockColour(Ctl::BBlok3Edit), c.reserved ? science() : elective());
        EXPECT_EQ(use(Ctl::BBlok3Edit), c.reserved ? BlockUse::Science : BlockUse::Elective);
    }
}

struct EmptyingCase {
    const char* what;
    TextView direction;
    std::vector<TextView> picks;  // the last one takes the block that undo empties
    Ctl slot;
    Text name;
    bool reservedAgain;
};

TEST_F(BlockViewAtASmallSchool, EmptyingTheThirdBBlockReservesItWhenNoScienceStandsAboveC) {
    const EmptyingCase cases[] = {
        // Græsk, Latin and Spansk at A: no natural science above C.
        {"third B block, no science above C", ClassicalDirection, {U"Spansk"}, Ctl::BBlok3Edit, U"Spansk", true},
        {"third B block, Biologi at B",
         MusikDirection,
         {U"Tysk Fortsætter", U"Biologi", U"Fysik B"},
         Ctl::BBlok3Edit,
         U"Fysik",
         false},
        {"second B block, no science above C", MusikDirection, {U"Spansk"}, Ctl::BBlok2Edit, U"Spansk", false},
    };
    for (const EmptyingCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.direction);
        for (TextView line : c.picks) pick(Text(line));
        ASSERT_EQ(blockText(c.slot), c.name);
        ASSERT_EQ(blockColour(c.slot), elective());
        const std::vector<Control> before = blocks();

        undo();
        EXPECT_EQ(blockText(c.slot), U"");
        EXPECT_EQ(blockColour(c.slot), c.reservedAgain ? science() : elective());
        EXPECT_EQ(use(c.slot), c.reservedAgain ? BlockUse::ReservedForScience : BlockUse::Free);
        expectUnchangedBut(before, {c.slot});  // other slots keep their colour
    }
}

struct FullRowCase {
    const char* what;
    TextView pick;
    BlockRow row;
    const char* charged;    // counters after the pick
    const char* givenBack;  // counters after its undo
};

TEST_F(BlockViewAtASmallSchool, BlockChargedBeyondAFullRowChangesNothing) {
    const FullRowCase cases[] = {
        {"C row", U"Astronomi C", BlockRow::C, "1/1/4", "1/1/3"},
        // New at B: a B block and a C block, whatever the ledger says.
        {"B row", U"Psykologi B", BlockRow::B, "1/4/3", "1/3/2"},
    };
    for (const FullRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(EnglishOnlyDirection);
        raiseBiologyAfterAContinuationLanguage();
        ASSERT_EQ(counters(), "1/1/2");
        plan().blocksUsed(c.row) = 3;
        const std::vector<Control> rowBefore = rowEdits(c.row);

        pick(Text(c.pick));
        EXPECT_EQ(counters(), c.charged);
        EXPECT_TRUE(rowEdits(c.row) == rowBefore);
        undo();
        EXPECT_EQ(counters(), c.givenBack);
        EXPECT_TRUE(rowEdits(c.row) == rowBefore);
    }
}

TEST_F(BlockViewAtASmallSchool, BlockMeaningsStayWhenScienceBlocksTakeTheElectiveColour) {
    open(EnglishOnlyDirection);
    std::vector<std::pair<BlockUse, SubjectIndex>> meanings;
    for (const BlockSlot& slot : BlockSlots) meanings.emplace_back(use(slot.edit), holder(slot.edit));
    ASSERT_EQ(use(Ctl::BBlok1Edit), BlockUse::ReservedForScience);
    ASSERT_EQ(use(Ctl::BBlok2Edit), BlockUse::Free);

    // Reserved and free blocks now look alike; what they stand for stays apart.
    dialogs.colourAnswers = {elective()};
    engine.chooseSetting(session, Menu::Nat1);
    ASSERT_EQ(blockColour(Ctl::BBlok1Edit), blockColour(Ctl::BBlok2Edit));
    for (std::size_t k = 0; k < BlockSlots.size(); ++k) {
        const Ctl id = BlockSlots[k].edit;
        EXPECT_EQ(std::pair(use(id), holder(id)), meanings[k]) << toUtf8(window[id].name);
    }
}

// The block rules read colours back. With the science colour set to the elective
// colour, free and reserved blocks look alike and the rules paint accordingly, but
// what each block stands for is what it is with the colours apart.
TEST_F(BlockViewAtASmallSchool, ABeginnerLanguageInAFreeBlockReservesNothingWhateverTheColours) {
    open(ChemistryDirection);
    ASSERT_EQ(state.ChoiceStep, Step::Language);
    const Session opened = session;
    pick(U"Spansk");
    std::vector<BlockMeaning> apart;
    for (const BlockSlot& slot : BlockSlots) apart.push_back(blockMeaning(session, slot));

    session = opened;
    dialogs.colourAnswers = {elective()};
    engine.chooseSetting(session, Menu::Nat1);
    pick(U"Spansk");
    for (std::size_t k = 0; k < BlockSlots.size(); ++k)
        EXPECT_EQ(blockMeaning(session, BlockSlots[k]), apart[k]) << toUtf8(window[BlockSlots[k].edit].name);
}

// ---------------------------------------------------------------------------
// Placement: the blocks each subject takes at each level, from an empty ledger.
// Each direction of this school holds one subject, or the few a rule needs.

const SchoolProfile& placementSchool() {
    static const SchoolProfile p = smallSchool(
        {
            {.area = 0, .slot = 0, .direction = U"Biologi A"},
            {.area = 0, .slot = 1, .direction = U"Matematik A"},
            {.area = 0, .slot = 2, .direction = U"Engelsk A"},
            {.area = 0, .slot = 3, .direction = U"Engelsk B"},
            {.area = 0, .slot = 4, .direction = U"Kemi B"},
            {.area = 1, .slot = 0, .direction = U"Matematik B"},
            {.area = 1, .slot = 1, .direction = U"Mediefag B", .artSubject = U"Mediefag"},
            {.area = 1, .slot = 2, .direction = U"Billedkunst B", .artSubject = U"Mediefag"},
            {.area = 1, .slot = 3, .direction = U"Fysik C"},
            {.area = 1, .slot = 4, .direction = U"Musik A", .artSubject = U"Musik"},
            {.area = 2, .slot = 0, .direction = U"Musik A"},
            {.area = 2, .slot = 1, .direction = U"Græsk A"},
            {.area = 2, .slot = 2, .direction = U"Spansk A - Tysk Fortsætter A - Italiensk A"},
            {.area = 3, .slot = 0, .direction = U"Engelsk B - Spansk A"},
            {.area = 3, .slot = 1, .direction = U"Engelsk A - Spansk A"},
            {.area = 3, .slot = 2, .direction = U"Spansk A - Samfundsfag B"},
            {.area = 3, .slot = 3, .direction = U"Engelsk B - Spansk A - Samfundsfag B"},
        },
        {}, {});
    return p;
}

class BlockViewPlacement : public BlockView {
protected:
    BlockViewPlacement() : BlockView(placementSchool()) {}

    void open(AreaIndex area, TextView directionText) {
        clickArea(area);
        chooseDirection(Text(directionText));
    }
    // The subject's name in exactly the slots named, and in no other.
    void expectHeldIn(SubjectIndex subject, const std::vector<Ctl>& slots) const {
        for (const BlockSlot& slot : BlockSlots) {
            const bool held = std::find(slots.begin(), slots.end(), slot.edit) != slots.end();
            if (held) {
                EXPECT_EQ(blockText(slot.edit), SubjectNames[subject]) << toUtf8(window[slot.edit].name);
            } else {
                EXPECT_NE(blockText(slot.edit), SubjectNames[subject]) << toUtf8(window[slot.edit].name);
            }
        }
    }
};

struct PlacementCase {
    const char* what;
    AreaIndex area;
    TextView direction;
    SubjectIndex subject;
    Level level;
    const char* blocks;  // counters after placing on an empty ledger
    std::vector<Ctl> slots;
};

TEST_F(BlockViewPlacement, PlacingASubjectTakesItsBlocks) {
    using enum Ctl;
    const PlacementCase cases[] = {
        {"Biologi at A, new", 0, U"Biologi A", Biologi, LevelA, "1/1/1", {ABlok1Edit, CBlok1Edit, BBlok1Edit}},
        {"Matematik at A, raised", 0, U"Matematik A", Matematik, LevelA, "1/1/0", {ABlok1Edit, BBlok1Edit}},
        {"Engelsk at A", 0, U"Engelsk A", Engelsk, LevelA, "1/0/0", {ABlok1Edit}},
        {"Engelsk at B", 0, U"Engelsk B", Engelsk, LevelB, "0/0/0", {}},
        {"Kemi at B, new", 0, U"Kemi B", Kemi, LevelB, "0/1/1", {BBlok1Edit, CBlok1Edit}},
        {"Matematik at B", 1, U"Matematik B", Matematik, LevelB, "0/1/0", {BBlok1Edit}},
        {"Mediefag at B, own art subject", 1, U"Mediefag B", Mediefag, LevelB, "0/1/0", {BBlok1Edit}},
        {"Billedkunst at B, other art subject",
         1,
         U"Billedkunst B",
         Billedkunst,
         LevelB,
         "0/1/1",
         {BBlok1Edit, CBlok1Edit}},
        {"Fysik at C, already there", 1, U"Fysik C", Fysik, LevelC, "0/0/0", {}},
        {"Musik at A, own art subject", 1, U"Musik A", Musik, LevelA, "1/1/0", {ABlok1Edit, BBlok1Edit}},
        // New at A as well as raised: the A block, a C and a B block, and a B block for the raise.
        {"Musik at A, no art subject",
         2,
         U"Musik A",
         Musik,
         LevelA,
         "1/2/1",
         {ABlok1Edit, CBlok1Edit, BBlok1Edit, BBlok2Edit}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.area, c.direction);
        EXPECT_EQ(counters(), c.blocks);
        expectHeldIn(c.subject, c.slots);
        for (Ctl slot : c.slots) {
            EXPECT_EQ(use(slot), BlockUse::DirectionSubject) << toUtf8(window[slot].name);
            EXPECT_EQ(holder(slot), c.subject) << toUtf8(window[slot].name);
        }
        const SubjectSet& placed = c.level == LevelA ? state.PlanA : c.level == LevelB ? state.PlanB : state.PlanC;
        EXPECT_TRUE(placed.contains(c.subject));
        if (c.level != LevelC) {
            EXPECT_FALSE(state.PlanC.contains(c.subject));
        }
    }
}

TEST_F(BlockViewPlacement, GreekAtARemovesOldtidskundskab) {
    open(0, U"Matematik A");
    ASSERT_TRUE(state.PlanC.contains(Oldtidskundskab));

    open(2, U"Græsk A");
    EXPECT_FALSE(state.PlanC.contains(Oldtidskundskab));
    const std::vector<Text> planC = row(PlanRowC);
    EXPECT_EQ(std::find(planC.begin(), planC.end(), U"Oldtidskundskab"), planC.end());
    EXPECT_EQ(counters(), "1/1/0");
    expectHeldIn(Graesk, {Ctl::ABlok1Edit, Ctl::BBlok1Edit});
}

TEST_F(BlockViewPlacement, SecondLanguageAtATakesThreeBlocks) {
    open(2, U"Spansk A - Tysk Fortsætter A - Italiensk A");
    // Spansk the A block alone; Tysk Fortsætter the second A block, a B and a C block;
    // Italiensk a B block in place of the used-up A row, then a B and a C block.
    EXPECT_EQ(counters(), "2/3/2");
    expectHeldIn(Spansk, {Ctl::ABlok1Edit});
    expectHeldIn(TyskFortsaetter, {Ctl::ABlok2Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit});
    expectHeldIn(Italiensk, {Ctl::BBlok2Edit, Ctl::BBlok3Edit, Ctl::CBlok2Edit});
}

struct FirstLanguageCase {
    const char* what;
    TextView direction;
    const char* blocks;
    std::vector<Ctl> spanskSlots;
};

TEST_F(BlockViewPlacement, FirstLanguageAtATakesThreeInATwoItemDirectionWithEnglish) {
    using enum Ctl;
    const FirstLanguageCase cases[] = {
        {"two items, Engelsk at B", U"Engelsk B - Spansk A", "1/1/1", {ABlok1Edit, BBlok1Edit, CBlok1Edit}},
        {"two items, Engelsk at A", U"Engelsk A - Spansk A", "2/1/1", {ABlok2Edit, BBlok1Edit, CBlok1Edit}},
        {"two items without Engelsk", U"Spansk A - Samfundsfag B", "1/1/0", {ABlok1Edit}},
        {"three items with Engelsk", U"Engelsk B - Spansk A - Samfundsfag B", "1/1/0", {ABlok1Edit}},
    };
    for (const FirstLanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(3, c.direction);
        EXPECT_EQ(counters(), c.blocks);
        expectHeldIn(Spansk, c.spanskSlots);
        EXPECT_TRUE(state.LanguageAtAPlaced);
    }
}

// ---------------------------------------------------------------------------
// The block rules as pure functions of the ledger.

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

TEST(BlockRules, RowAShowsEveryBlockButTheFirstInItsSecondEdit) {
    // No ledger reaches a third A block today; the table still answers for one.
    for (int number = 2; number <= 7; ++number) EXPECT_EQ(blockEdit(BlockRow::A, number), Ctl::ABlok2Edit) << number;
    EXPECT_EQ(blockEdit(BlockRow::A, 1), Ctl::ABlok1Edit);
    for (const BlockSlot& slot : BlockSlots) {
        EXPECT_EQ(blockEdit(slot.row, slot.number), slot.edit);
        EXPECT_EQ(blockSlotOf(slot.edit), &slot);
    }
}

}  // namespace
}  // namespace fagmosaik::test
