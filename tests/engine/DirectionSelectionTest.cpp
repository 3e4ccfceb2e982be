// Choosing each built-in study direction: plan, blocks, reservations and the first step.

#include "EngineFixture.h"
#include "engine/Printout.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

// Runs each table row through a fresh session: an area click, a direction choice, then checks of
// the plan, the block counters, the first open step and the colours of the block fields. The rows
// come from directionCases() and reach the parameterised test as DirectionCase values, so covering
// another direction takes a new row and no new code. Three further tests cover the summary text,
// choosing a direction again and clicking an area after a plan is finished. The area has to be
// clicked before the direction is chosen, because the fixture looks the direction up in the
// enabled direction box.
struct DirectionCase {
    AreaIndex area;
    TextView direction;
    // A subject stands in just one of the three sets, at the level it reaches: with Matematik B it
    // is in planB and has to be taken out of planC.
    SubjectSet planA, planB, planC;
    // Used blocks in the form counters() writes them, A/B/C: "2/0/3" means two A blocks, no B
    // block and three C blocks.
    const char* blocks;
    Step firstStep;
    std::vector<Text> firstList;
    TextView firstInstruction;
    bool scienceMessage;
    std::optional<Ctl> reservedForUpgrade;  // the block kept for raising a natural science to B
};

const SubjectSet A0{Dansk, Historie};
// Starting point for planC. Rows remove what the direction lifts higher and add what it brings in:
// for Biologi A - Idræt B - Matematik B, Idraet and Matematik leave and Kemi joins, which gives
// Fysik, Kemi, Oldtidskundskab, Religion and Samfundsfag.
const SubjectSet C0{Fysik, Idraet, Matematik, Oldtidskundskab, Religion, Samfundsfag};
const std::vector<Text> artList{U"Billedkunst", U"Musik"};
// The order counts, because the list is compared as a vector with the lines of the choice box.
const std::vector<Text> allLanguages{U"Fransk Begynder", U"Fransk Fortsætter", U"Spansk", U"Tysk Fortsætter"};
constexpr TextView artInstruction = U"Du skal vælge et kunstnerisk fag på C-niveau.";
constexpr TextView languageInstruction = U"Du skal vælge enten et fortsættersprog eller et begyndersprog.";

// The direction text must equal an offered line character for character, including the double
// space in the Spansk row. Where a row names a reserved block, it is the first B block after the
// used ones: "2/1/3" goes with BBlok2Edit and "1/2/2" with BBlok3Edit. Rows that use all three B
// blocks have none left to reserve and end in {}.
std::vector<DirectionCase> directionCases() {
    return {
        {0,
         U"Biologi A - Kemi B - Matematik B",
         A0 | SubjectSet{Biologi},
         {Engelsk, Kemi, Matematik},
         C0 - SubjectSet{Matematik},
         "1/3/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         false,
         {}},
        {0,
         U"Biologi A - Idræt B - Matematik B",
         A0 | SubjectSet{Biologi},
         {Engelsk, Idraet, Matematik},
         (C0 - SubjectSet{Idraet, Matematik}) | SubjectSet{Kemi},
         "1/3/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         {}},
        {0,
         U"Matematik A - Fysik B - Kemi B",
         A0 | SubjectSet{Matematik},
         {Engelsk, Fysik, Kemi},
         (C0 - SubjectSet{Fysik, Matematik}) | SubjectSet{Biologi},
         "1/3/2",
         Step::Language,
         allLanguages,
         languageInstruction,
         true,
         {}},
        {0,
         U"Matematik A - Fysik A - Kemi B",
         A0 | SubjectSet{Matematik, Fysik},
         {Engelsk, Kemi},
         (C0 - SubjectSet{Fysik, Matematik}) | SubjectSet{Naturgeografi},
         "2/3/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         {}},
        {0,
         U"Matematik A - Kemi A - Fysik B",
         A0 | SubjectSet{Matematik, Kemi},
         {Engelsk, Fysik},
         (C0 - SubjectSet{Fysik, Matematik}) | SubjectSet{Biologi},
         "2/3/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         {}},
        {1,
         U"Engelsk A - Mediefag B - Samfundsfag B",
         A0 | SubjectSet{Engelsk},
         {Mediefag, Samfundsfag},
         (C0 - SubjectSet{Samfundsfag}) | SubjectSet{Biologi, Naturgeografi},
         "1/2/2",
         Step::Language,
         allLanguages,
         languageInstruction,
         true,
         Ctl::BBlok3Edit},
        {1,
         U"Samfundsfag A - Kemi B - Matematik B",
         A0 | SubjectSet{Samfundsfag},
         {Engelsk, Kemi, Matematik},
         (C0 - SubjectSet{Samfundsfag, Matematik}) | SubjectSet{Naturgeografi},
         "1/3/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         {}},
        {1,
         U"Engelsk A - Samfundsfag A - Matematik B",
         A0 | SubjectSet{Engelsk, Samfundsfag},
         {Matematik},
         (C0 - SubjectSet{Samfundsfag, Matematik}) | SubjectSet{Kemi, Naturgeografi},
         "2/2/2",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         Ctl::BBlok3Edit},
        {2,
         U"Engelsk A -  Spansk Begynder A - Billedkunst C",
         A0 | SubjectSet{Engelsk, Spansk},
         {},
         C0 | SubjectSet{Billedkunst, Musik, Biologi, Naturgeografi},
         "2/0/3",
         Step::ScienceUpgrade,
         {U"Biologi", U"Fysik", U"Naturgeografi"},
         U"Du skal opgradere et naturvidenskabeligt fag til B-niveau.",
         true,
         Ctl::BBlok1Edit},
        {2,
         U"Tysk Fortsætter A - Engelsk A - Psykologi B",
         A0 | SubjectSet{TyskFortsaetter, Engelsk},
         {Psykologi},
         C0 | SubjectSet{Biologi, Naturgeografi},
         "2/1/3",
         Step::ArtSubject,
         artList,
         artInstruction,
         true,
         Ctl::BBlok2Edit},
        {3,
         U"Engelsk A - Musik A - Retorik C",
         A0 | SubjectSet{Engelsk, Musik},
         {},
         C0 | SubjectSet{Retorik, Biologi, Naturgeografi},
         "2/1/3",
         Step::Language,
         {U"Fransk Fortsætter", U"Tysk Fortsætter"},
         U"Du skal vælge et fortsættersprog.",
         true,
         Ctl::BBlok2Edit},
    };
}

class DirectionSelection : public EngineTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DirectionSelection, BuildsThePlanAndOpensTheFirstStep) {
    const DirectionCase& c = GetParam();
    clickArea(c.area);
    chooseDirection(Text(c.direction));
    const PlanningState& st = state;

    EXPECT_EQ(st.PlanA, c.planA);
    EXPECT_EQ(st.PlanB, c.planB);
    EXPECT_EQ(st.PlanC, c.planC);
    EXPECT_EQ(counters(), c.blocks);
    // The direction's own subjects are not personal choices, so there is nothing to undo yet and
    // ChosenSubjects stays empty until the first pick.
    EXPECT_EQ(st.UndoCount, 0);
    EXPECT_TRUE(st.ChosenSubjects.empty());
    EXPECT_EQ(SubjectCount(st.HeldScienceOptions), 2);
    EXPECT_EQ(st.ChoiceStep, c.firstStep);
    EXPECT_EQ(choiceItems(), c.firstList);
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(window[Ctl::ComboBox].text, U"Vælg her");
    // Only the start of the first memo line is compared, so more text may follow the instruction.
    // A line shorter than the instruction fails the comparison, and an empty memo makes at(0)
    // throw.
    EXPECT_EQ(window[Ctl::Memo].lines.at(0).substr(0, c.firstInstruction.size()), c.firstInstruction);
    EXPECT_EQ(dialogs.messages.size(), c.scienceMessage ? 1u : 0u);
    if (c.scienceMessage) {
        // The expected text is built by NaturalScienceLine from the session's own
        // DirectionSciences, so this checks that the two agree and does not pin the wording.
        EXPECT_EQ(dialogs.messages[0], NaturalScienceLine(st.DirectionSciences));
    }
    EXPECT_FALSE(window[Menu::Print1].enabled);
    EXPECT_EQ(window[Ctl::Label2].colour, clLime);
    EXPECT_EQ(window[Ctl::Label4].colour, clLime);
    EXPECT_EQ(window[Ctl::Label5].text, U"De følgende valg foretages i boxen lige her over");
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Foreløbig sammensætning af fag");

    // Only the upgrade reservation may be an empty block in the science colour.
    for (Ctl block : {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok2Edit,
                      Ctl::CBlok2Edit, Ctl::BBlok3Edit, Ctl::CBlok3Edit}) {
        // Blocks with a text are left to the second loop. With "2/0/3" the three B blocks are
        // empty: BBlok1Edit must have the science colour, the other two the elective colour.
        if (!window[block].text.empty()) continue;
        // An empty optional equals no block, so rows without a reservation expect the elective
        // colour on each empty block.
        const bool reserved = c.reservedForUpgrade == block;
        EXPECT_EQ(window[block].colour, reserved ? colours().ScienceSubjectColour : colours().ElectiveBlockColour)
            << toUtf8(window[block].name);
    }
    // Every used block shows a direction subject in the direction colour or a science in the science colour.
    auto usedSlots = [](int used, std::initializer_list<Ctl> slots) {
        return std::vector<Ctl>(slots.begin(), slots.begin() + std::min<int>(used, static_cast<int>(slots.size())));
    };
    std::vector<Ctl> used = usedSlots(st.ABlocksUsed, {Ctl::ABlok1Edit, Ctl::ABlok2Edit});
    for (Ctl id : usedSlots(st.BBlocksUsed, {Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit})) used.push_back(id);
    for (Ctl id : usedSlots(st.CBlocksUsed, {Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit})) used.push_back(id);
    for (Ctl id : used) {
        const Text& name = window[id].text;
        // Must come before the search below: an empty name is found in any text and would pass as
        // a direction subject.
        ASSERT_FALSE(name.empty()) << toUtf8(window[id].name);
        // The first four characters decide. "Biol" occurs in "Biologi A - Idræt B - Matematik B",
        // so Biologi needs the direction colour there, while a block showing Kemi would need the
        // science colour.
        const bool directionSubject = Text(c.direction).find(name.substr(0, 4)) != Text::npos;
        EXPECT_EQ(window[id].colour,
                  directionSubject ? colours().DirectionSubjectColour : colours().ScienceSubjectColour)
            << toUtf8(window[id].name) << " " << toUtf8(name);
    }
}

// Names use the row's index, since the direction texts hold spaces and dashes that a test name may
// not contain. Inserting a row renames the tests after it.
INSTANTIATE_TEST_SUITE_P(BuiltInDirections, DirectionSelection, ::testing::ValuesIn(directionCases()),
                         [](const auto& tp) { return "Direction" + std::to_string(tp.index); });

TEST_F(EngineTest, PlanSummaryListsTheDirectionsSubjects) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    // The separator after the last subject is part of the stored summary; the printed direction
    // line in PrintoutTest.cpp ends right after the level instead.
    EXPECT_EQ(state.PlanSummary, U"        Biologi  A  -  Kemi  B  -  Matematik  B  -  ");
    EXPECT_EQ(row(PlanRowA), (std::vector<Text>{U"Biologi", U"Dansk", U"Historie", U"", U""}));
    EXPECT_EQ(window[Ctl::Afag1Edit].colour, colours().DirectionSubjectColour);
    EXPECT_EQ(window[Ctl::Afag2Edit].colour, clWindow);
}

TEST_F(EngineTest, ChoosingTheSameDirectionAgainGivesTheSameState) {
    clickArea(1);
    chooseDirection(U"Engelsk A - Mediefag B - Samfundsfag B");
    pick(U"Spansk");
    // A copy is needed, because window refers to the live session and would change with the next
    // choice.
    const MainWindowModel before = window;
    // The first repeat has to throw away the Spansk pick; the second starts from an untouched
    // direction and must change nothing.
    chooseDirection(U"Engelsk A - Mediefag B - Samfundsfag B");
    chooseDirection(U"Engelsk A - Mediefag B - Samfundsfag B");
    EXPECT_EQ(state.UndoCount, 0);
    EXPECT_TRUE(state.ChosenSubjects.empty());
    EXPECT_EQ(counters(), "1/2/2");
    EXPECT_EQ(state.ChoiceStep, Step::Language);
    EXPECT_EQ(choiceItems(), allLanguages);
    EXPECT_NE(window[Ctl::ABlok2Edit].text, before[Ctl::ABlok2Edit].text);  // Spansk's block is gone
}

TEST_F(EngineTest, AreaClickAfterAFinishedPlanKeepsPrintAndTheState) {
    finishBiologyDirection();
    // Copied before the click so that the live state can be compared with it afterwards.
    const PlanningState before = state;
    clickArea(2);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_EQ(state.PlanA, before.PlanA);
    EXPECT_EQ(state.UndoCount, before.UndoCount);
    // From here on the window shows the general subjects and empty blocks, although the finished
    // plan is still held in the state. Code that reads the plan back from the fields would lose
    // it.
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Obligatoriske fag i alle studieretninger");
    EXPECT_EQ(row(PlanRowB), (std::vector<Text>{U"Engelsk", U"2. Sprog", U"Naturvidensk. fag", U"", U""}));
    for (Ctl id : PlanRowC) EXPECT_EQ(window[id].colour, clWindow);
    EXPECT_EQ(window[Ctl::ABlok1Edit].text, U"");
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, colours().ElectiveBlockColour);
}

}  // namespace
}  // namespace fagmosaik::test
