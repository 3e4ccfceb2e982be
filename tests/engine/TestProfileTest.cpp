// Steps and rules that the built-in school never reaches, driven through small
// school profiles built here: the open third subject, the science step, the
// three-language option and block rule, the classical rule, the school rules
// for a foreign school, and placements at the edges of the block ledger.

#include "EngineFixture.h"
#include "engine/BlockSlots.h"
#include "engine/Printout.h"
#include "profile/SchoolName.h"

#include <array>

namespace fagmosaik::test {
namespace {

using namespace subject;

// The tied data of one (area, slot); an empty direction is a row that only
// holds data for the candidates of an open subject above it.
struct DirectionRow {
    AreaIndex area = 0;
    int slot = 0;
    TextView direction = {};
    TextView artSubject = {};
    TextView sciences = {};
    TextView thirdOptions = {};
    TextView thirdArtSubject = {};
};

struct Offer {
    SubjectSet electivesA, electivesB, electivesC, artistic, languages;
};

SchoolProfile makeProfile(TextView scrambledName, std::initializer_list<DirectionRow> rows, const Offer& offer) {
    SchoolProfile p{};
    p.scrambledName = scrambledName;
    // The build's own name stands for a school with both school rules, as the built-in one.
    p.MusikWithFirstLanguageDirection = p.ContinuationLanguagesOnlyInArtisticArea =
        scrambledName == BuildScrambledSchoolName();
    p.AreaNames = BuiltInProfile().AreaNames;
    for (const DirectionRow& r : rows) {
        const auto slot = static_cast<std::size_t>(r.slot);
        p.DirectionNames[r.area][slot] = r.direction;
        p.DirectionArtSubject[r.area][slot] = r.artSubject;
        p.DirectionNaturalSciences[r.area][slot] = r.sciences;
        p.ThirdSubjectOptions[r.area][slot] = r.thirdOptions;
        p.ThirdChoiceArtSubject[r.area][slot] = r.thirdArtSubject;
    }
    p.ElectivesA = offer.electivesA;
    p.ElectivesB = offer.electivesB;
    p.ElectivesC = offer.electivesC;
    p.ArtisticOffer = offer.artistic;
    p.LanguageOffer = offer.languages;
    return p;
}

// The build's own constant with its last character changed: same length, another school.
TextView foreignSchoolName() {
    static const Text name = [] {
        Text t(BuildScrambledSchoolName());
        t.back() = t.back() == U'x' ? U'y' : U'x';
        return t;
    }();
    return name;
}

constexpr TextView Refusal = U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning";
constexpr TextView ScienceLineHead = U"I denne studieretning indgår følgende naturvidenskabelige fag: ";
constexpr TextView InstrThird = U"Du skal vælge det 3. studieretningsfag.";
constexpr TextView InstrArt = U"Du skal vælge et kunstnerisk fag på C-niveau.";
constexpr TextView InstrContinuation = U"Du skal vælge et fortsættersprog.";
constexpr TextView InstrLanguage = U"Du skal vælge enten et fortsættersprog eller et begyndersprog.";
constexpr TextView InstrFirstScience = U"Du skal vælge det første af to naturvidenskabelige fag på C-niveau.";
constexpr TextView InstrScience = U"Du skal vælge et naturvidenskabeligt fag på C-niveau.";
constexpr TextView InstrUpgrade = U"Du skal opgradere et naturvidenskabeligt fag til B-niveau.";
constexpr TextView InstrFromC = U"Du skal vælge et fag på mindst C-niveau.";
constexpr TextView InstrAtA = U"Du skal vælge et fag på A-niveau.";
constexpr TextView InstrReplace = U"Hvilket fag på B-niveau vil du erstatte?";
constexpr TextView InstrFinished = U"Der er ikke flere valg tilbage i denne studieretnings sammensætning af fag.";
constexpr TextView InstrAnotherC = U"Du skal vælge yderligere et fag på C-niveau.";

// Helpers shared by the fixtures of every test profile.
class ProfileTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    // The first line of the instruction memo.
    Text instruction() const {
        const auto& lines = window[Ctl::Memo].lines;
        if (lines.empty()) return {};
        return lines.front().substr(0, lines.front().find(U"\r\n"));
    }
    UndoRecord lastRecord() const { return state.UndoCount ? state.UndoLog[state.UndoCount - 1] : UndoRecord{}; }
    std::array<Text, BlockSlots.size()> blockTexts() const {
        std::array<Text, BlockSlots.size()> texts;
        for (std::size_t i = 0; i < BlockSlots.size(); ++i) texts[i] = window[BlockSlots[i].edit].text;
        return texts;
    }
    void open(AreaIndex area, TextView direction) {
        clickArea(area);
        chooseDirection(Text(direction));
    }
};

// ---------------------------------------------------------------------------
// The open third subject. The direction stands in slot 1, so the candidate k
// reads its tied data from row 1 + k - 1; row 2 of DirectionArtSubject holds a
// decoy that the pick must not read.

constexpr TextView OpenDirection = U"Biologi A - 3. fag B - Matematik B";

const SchoolProfile& thirdSubjectProfile() {
    static const SchoolProfile p = makeProfile(
        BuildScrambledSchoolName(),
        {
            {.area = 0, .slot = 0, .direction = U"Matematik A - Fysik A - Kemi B", .sciences = U"Geo"},
            {.area = 0,
             .slot = 1,
             .direction = OpenDirection,
             .sciences = U"Geo",
             .thirdOptions = U"Kemi B - Fysik B - Musik B"},
            {.area = 0, .slot = 2, .artSubject = U"Billedkunst", .sciences = U"Kemi", .thirdArtSubject = U"Mediefag"},
            {.area = 0, .slot = 3, .sciences = U"Geo - Kemi", .thirdArtSubject = U"Musik"},
        },
        {.electivesA = {Engelsk},
         .electivesB = {Fysik},
         .electivesC = {Astronomi},
         .artistic = {Billedkunst, Musik},
         .languages = {FranskBegynder, TyskFortsaetter}});
    return p;
}

class OpenThirdSubject : public ProfileTest {
protected:
    OpenThirdSubject() : ProfileTest(thirdSubjectProfile()) {}
};

TEST_F(OpenThirdSubject, DirectionSelectionOffersTheCandidates) {
    open(0, OpenDirection);
    const PlanningState& st = state;

    EXPECT_EQ(st.ChoiceStep, Step::ThirdSubject);
    EXPECT_EQ(instruction(), InstrThird);
    EXPECT_EQ(window[Ctl::Label2].text, U"3. Studieretningsfag");
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Kemi B", U"Fysik B", U"Musik B"}));
    EXPECT_EQ(window[Ctl::ComboBox].dropDownCount, 12);
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(st.DirectionItemCount, 3);

    // The open item is a direction subject but takes no place and no block.
    EXPECT_TRUE(st.DirectionSubjects.contains(ChoiceSubject));
    EXPECT_EQ(st.PlanA, (SubjectSet{Dansk, Historie, Biologi}));
    EXPECT_EQ(st.PlanB, (SubjectSet{Engelsk, Matematik}));
    EXPECT_EQ(row(PlanRowB), (std::vector<Text>{U"Engelsk", U"Matematik", U"", U"", U""}));
    EXPECT_EQ(counters(), "1/2/1");
    EXPECT_EQ(st.PlanSummary, U"        Biologi  A  -  Matematik  B  -  ");

    // The attached sciences wait for the pick.
    EXPECT_TRUE(dialogs.messages.empty());
}

struct ThirdSubjectCase {
    const char* name;
    TextView pick;
    SubjectIndex subject;
    SubjectSet sciences;  // from DirectionNaturalSciences at the candidate's row
    TextView scienceNames;
    SubjectSet fixedArt;  // from ThirdChoiceArtSubject at the candidate's row
    const char* blocks;
    SubjectSet scienceChoices;
    Step step;
    TextView instruction;
    std::vector<Text> list;
};

class OpenThirdSubjectPick : public OpenThirdSubject, public ::testing::WithParamInterface<ThirdSubjectCase> {};

TEST_P(OpenThirdSubjectPick, PlacesTheSubjectWithTheDataOfItsRow) {
    const ThirdSubjectCase& c = GetParam();
    open(0, OpenDirection);
    pick(Text(c.pick));
    const PlanningState& st = state;

    // A study-direction subject: no undo record, not the pupil's own choice.
    EXPECT_EQ(st.UndoCount, 0);
    EXPECT_TRUE(st.ChosenSubjects.empty());
    EXPECT_TRUE(st.DirectionSubjects.contains(c.subject));
    EXPECT_EQ(st.PlanB, (SubjectSet{Engelsk, Matematik, c.subject}));
    EXPECT_EQ(st.PlanSummary,
              Text(U"        Biologi  A  -  Matematik  B  -  ") + Text(SubjectNames[c.subject]) + U"  B  -  ");

    EXPECT_EQ(st.DirectionSciences, c.sciences);
    EXPECT_EQ(st.PlanC & c.sciences, c.sciences);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], Text(ScienceLineHead) + Text(c.scienceNames));
    EXPECT_EQ(st.FixedArtSubject, c.fixedArt);
    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(st.ScienceChoiceList, c.scienceChoices);

    EXPECT_EQ(st.ChoiceStep, c.step);
    EXPECT_EQ(instruction(), c.instruction);
    EXPECT_EQ(choiceItems(), c.list);

    // The pick cannot be taken back: only another direction undoes it.
    const PlanningState before = st;
    undo();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], Refusal);
    EXPECT_EQ(st.PlanA, before.PlanA);
    EXPECT_EQ(st.PlanB, before.PlanB);
    EXPECT_EQ(st.PlanC, before.PlanC);
    EXPECT_EQ(st.DirectionSubjects, before.DirectionSubjects);
    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(st.ChoiceStep, c.step);
    EXPECT_EQ(choiceItems(), c.list);
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, OpenThirdSubjectPick,
    ::testing::Values(
        // Row 1: Naturgeografi, no artistic subject, so the artistic step opens.
        ThirdSubjectCase{"FirstCandidate",
                         U"Kemi B",
                         Kemi,
                         {Naturgeografi},
                         U"Naturgeografi",
                         {},
                         "1/3/3",
                         {},
                         Step::ArtSubject,
                         InstrArt,
                         {U"Billedkunst", U"Musik"}},
        // Row 2: Kemi and Mediefag (not the decoy Billedkunst of DirectionArtSubject).
        ThirdSubjectCase{"SecondCandidate",
                         U"Fysik B",
                         Fysik,
                         {Kemi},
                         U"Kemi",
                         {Mediefag},
                         "1/3/2",
                         {Naturgeografi},
                         Step::Language,
                         InstrLanguage,
                         {U"Fransk Begynder", U"Tysk Fortsætter"}},
        // Row 3: Musik becomes the fixed artistic subject before Musik is placed at B, so it costs no C block.
        ThirdSubjectCase{"ThirdCandidate",
                         U"Musik B",
                         Musik,
                         {Kemi, Naturgeografi},
                         U"Kemi og Naturgeografi",
                         {Musik},
                         "1/3/3",
                         {},
                         Step::Language,
                         InstrLanguage,
                         {U"Fransk Begynder", U"Tysk Fortsætter"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---------------------------------------------------------------------------
// The science step, for directions that hold fewer than two of Biologi, Kemi
// and Naturgeografi, and the step after it when three are held.

constexpr TextView NoScienceDirection = U"Matematik A - Fysik B - Tysk Fortsætter B";
constexpr TextView ThreeScienceDirection = U"Samfundsfag A - Matematik B - Kemi C";

const SchoolProfile& scienceProfile() {
    static const SchoolProfile p =
        makeProfile(BuildScrambledSchoolName(),
                    {
                        {.area = 0, .slot = 0, .direction = NoScienceDirection, .artSubject = U"Musik"},
                        {.area = 0,
                         .slot = 1,
                         .direction = ThreeScienceDirection,
                         .artSubject = U"Musik",
                         .sciences = U"Bio - Geo"},
                    },
                    {.electivesA = {Engelsk, Fysik},
                     .electivesB = {Biologi},
                     .electivesC = {Astronomi},
                     .artistic = {Billedkunst, Musik},
                     .languages = {FranskFortsaetter, TyskFortsaetter}});
    return p;
}

class ScienceStep : public ProfileTest {
protected:
    ScienceStep() : ProfileTest(scienceProfile()) {}
};

TEST_F(ScienceStep, PicksUndoAndRepicks) {
    open(0, NoScienceDirection);
    const PlanningState& st = state;
    const Colour science = colours().ScienceSubjectColour;
    ASSERT_EQ(counters(), "1/3/1");

    EXPECT_EQ(st.ChoiceStep, Step::Science);
    EXPECT_EQ(instruction(), InstrFirstScience);
    EXPECT_EQ(window[Ctl::Label2].text, U"Naturvidenskabeligt fag");
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Kemi", U"Naturgeografi"}));
    // Both free C blocks are reserved for the two sciences.
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), science);
    EXPECT_EQ(blockColour(Ctl::CBlok3Edit), science);

    pick(U"Kemi");
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::Science,
                                        .PickSubject = Kemi,
                                        .NewLevel = LevelC,
                                        .BlockCount = 1,
                                        .BlockRow1 = BlockRow::C}));
    EXPECT_EQ(counters(), "1/3/2");
    EXPECT_TRUE(st.PlanC.contains(Kemi));
    EXPECT_EQ(st.ChosenSubjects, SubjectSet{Kemi});
    EXPECT_EQ(st.HeldScienceOptions, SubjectSet{Kemi});
    EXPECT_EQ(st.DirectionSciences, SubjectSet{Kemi});
    EXPECT_EQ(st.ScienceChoiceList, (SubjectSet{Biologi, Naturgeografi}));
    EXPECT_EQ(blockText(Ctl::CBlok2Edit), U"Kemi");
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), science);
    EXPECT_EQ(blockText(Ctl::CBlok3Edit), U"");
    EXPECT_EQ(blockColour(Ctl::CBlok3Edit), science);
    EXPECT_TRUE(window[Ctl::Memo2].lines.empty());
    EXPECT_EQ(st.ChoiceStep, Step::Science);
    EXPECT_EQ(instruction(), InstrScience);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Naturgeografi"}));

    undo();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(st.UndoCount, 0);
    EXPECT_EQ(counters(), "1/3/1");
    EXPECT_FALSE(st.PlanC.contains(Kemi));
    EXPECT_TRUE(st.ChosenSubjects.empty());
    EXPECT_TRUE(st.HeldScienceOptions.empty());
    EXPECT_TRUE(st.DirectionSciences.empty());
    EXPECT_EQ(st.ScienceChoiceList, (SubjectSet{Biologi, Kemi, Naturgeografi}));
    // The emptied block is a reservation again.
    EXPECT_EQ(blockText(Ctl::CBlok2Edit), U"");
    EXPECT_EQ(blockColour(Ctl::CBlok2Edit), science);
    EXPECT_EQ(st.ChoiceStep, Step::Science);
    EXPECT_EQ(instruction(), InstrFirstScience);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Kemi", U"Naturgeografi"}));

    // Kemi was taken back, so only the new pick is a science of the direction.
    pick(U"Naturgeografi");
    EXPECT_EQ(st.DirectionSciences, SubjectSet{Naturgeografi});
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::Science,
                                        .PickSubject = Naturgeografi,
                                        .NewLevel = LevelC,
                                        .BlockCount = 1,
                                        .BlockRow1 = BlockRow::C}));
    EXPECT_EQ(NaturalScienceLine(st.DirectionSciences), Text(ScienceLineHead) + U"Naturgeografi");

    pick(U"Biologi");
    EXPECT_EQ(st.DirectionSciences, (SubjectSet{Biologi, Naturgeografi}));
    EXPECT_EQ(counters(), "1/3/3");
    EXPECT_EQ(blockText(Ctl::CBlok3Edit), U"Biologi");
    EXPECT_EQ(blockColour(Ctl::CBlok3Edit), science);
    // Fysik already stands at B: no upgrade step; only an A block is left.
    EXPECT_EQ(st.ChoiceStep, Step::Elective);
    EXPECT_EQ(instruction(), InstrAtA);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Engelsk A", U"Fysik A"}));
}

TEST_F(ScienceStep, ThreeHeldOptionsGoOnToTheUpgradeCheck) {
    open(0, ThreeScienceDirection);
    const PlanningState& st = state;
    ASSERT_EQ(counters(), "1/2/3");
    ASSERT_EQ(st.HeldScienceOptions, (SubjectSet{Biologi, Kemi, Naturgeografi}));
    ASSERT_EQ(st.ChoiceStep, Step::Language);

    pick(U"Tysk Fortsætter");
    EXPECT_EQ(st.ChoiceStep, Step::ScienceUpgrade);
    EXPECT_EQ(instruction(), InstrUpgrade);
    EXPECT_EQ(window[Ctl::Label2].text, U"Naturvidenskabeligt fag");
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Fysik", U"Kemi", U"Naturgeografi"}));
    EXPECT_EQ(counters(), "1/2/3");
}

// ---------------------------------------------------------------------------
// Languages: the three-language option, the three-language block rule, the
// classical rule and a beginner language with no block left.

constexpr TextView DialogDirection = U"Engelsk A - Græsk B";
constexpr TextView LatinDirection = U"Spansk A - Latin A";
constexpr TextView TwoBeginnersDirection = U"Spansk A - Italiensk A - Tysk Fortsætter B";
constexpr TextView ClassicalDirection = U"Græsk A - Latin A";
constexpr TextView FullClassicalDirection = U"Græsk A - Latin A - Samfundsfag B";

const SchoolProfile& languageProfile() {
    static const SchoolProfile p = makeProfile(
        BuildScrambledSchoolName(),
        {
            {.area = 0, .slot = 0, .direction = DialogDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 0, .slot = 1, .direction = LatinDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 0,
             .slot = 2,
             .direction = TwoBeginnersDirection,
             .artSubject = U"Musik",
             .sciences = U"Bio - Geo"},
            {.area = 0,
             .slot = 3,
             .direction = U"Spansk A - Italiensk A - Russisk A",
             .artSubject = U"Musik",
             .sciences = U"Bio - Geo"},
            {.area = 0, .slot = 4, .direction = ClassicalDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 1,
             .slot = 0,
             .direction = FullClassicalDirection,
             .artSubject = U"Musik",
             .sciences = U"Bio - Geo"},
            {.area = 1,
             .slot = 1,
             .direction = U"Engelsk A - Spansk A - Italiensk A",
             .artSubject = U"Musik",
             .sciences = U"Bio - Geo"},
            // One natural science comes with the direction: the science step takes a C block.
            {.area = 1, .slot = 2, .direction = LatinDirection, .artSubject = U"Musik", .sciences = U"Geo"},
        },
        {.electivesA = {TyskFortsaetter},
         .electivesB = {Biologi, Matematik},
         .electivesC = {Astronomi, Biologi, Latin, Psykologi},
         .artistic = {Billedkunst, Musik},
         .languages = {FranskBegynder, Spansk, TyskFortsaetter}});
    return p;
}

class LanguageRules : public ProfileTest {
protected:
    LanguageRules() : ProfileTest(languageProfile()) {}

    // Engelsk and Spansk at A and Græsk at B: three languages, two of them at A.
    // Fysik is raised at the upgrade step, then Matematik and Biologi from C to B
    // by electives; the second raise takes the last block.
    void finishWithTwoSubjectsRaisedToB() {
        open(0, DialogDirection);
        ASSERT_EQ(counters(), "1/1/2");
        ASSERT_EQ(state.ChoiceStep, Step::Language);
        pick(U"Spansk");
        ASSERT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
        pick(U"Fysik");
        ASSERT_EQ(counters(), "2/2/2");
        EXPECT_EQ(choiceItems(),
                  (std::vector<Text>{U"Astronomi C", U"Latin C", U"Psykologi C", U"Biologi B", U"Matematik B"}));
        pick(U"Matematik B");
        pick(U"Biologi B");
        ASSERT_EQ(counters(), "2/3/3");
        ASSERT_EQ(state.UpgradedToB, (SubjectSet{Biologi, Matematik}));
    }
};

TEST_F(LanguageRules, DeclinedThreeLanguageOptionLeavesThePlanFinished) {
    dialogs.threeLanguageAnswer = false;
    finishWithTwoSubjectsRaisedToB();

    EXPECT_EQ(dialogs.threeLanguageQuestions, 1);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_FALSE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(instruction(), InstrFinished);
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Endelig sammensætning af fag i studieretningsforløbet");
    EXPECT_EQ(state.PlanB, (SubjectSet{Biologi, Fysik, Graesk, Matematik}));
    EXPECT_FALSE(state.PlanC.contains(Latin));
}

TEST_F(LanguageRules, AcceptedThreeLanguageOptionAndItsUndo) {
    dialogs.threeLanguageAnswer = true;
    finishWithTwoSubjectsRaisedToB();
    const PlanningState& st = state;
    const PlanningState finished = st;

    EXPECT_EQ(dialogs.threeLanguageQuestions, 1);
    EXPECT_EQ(st.ChoiceStep, Step::ReplaceUpgrade);
    EXPECT_EQ(instruction(), InstrReplace);
    EXPECT_EQ(window[Ctl::Label2].text, U"Opgraderede B-niveau fag");
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Matematik"}));
    EXPECT_FALSE(window[Menu::Print1].enabled);
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Foreløbig sammensætning af fag");

    pick(U"Matematik");
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::ReplaceUpgrade,
                                        .PickSubject = Matematik,
                                        .NewLevel = LevelC,
                                        .FromLevel = LevelB,
                                        .BlockCount = 1,
                                        .BlockRow1 = BlockRow::B}));
    EXPECT_EQ(st.PlanB, (SubjectSet{Biologi, Fysik, Graesk}));
    EXPECT_TRUE(st.PlanC.contains(Matematik));
    EXPECT_TRUE(st.PlanC.contains(Latin));
    EXPECT_EQ(st.UpgradedToB, SubjectSet{Biologi});
    EXPECT_TRUE(st.ChosenSubjects.contains(Latin));
    EXPECT_FALSE(st.ChosenSubjects.contains(Matematik));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(st.ChoiceStep, Step::ExtraC);
    EXPECT_EQ(instruction(), InstrAnotherC);
    EXPECT_EQ(window[Ctl::Label2].text, U"C-niveau fag");
    // Biologi and Latin are in the plan already.
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Astronomi", U"Psykologi"}));
    EXPECT_FALSE(window[Menu::Print1].enabled);

    // The plan would still qualify (Biologi remains raised), but the question comes once.
    pick(U"Astronomi");
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::ExtraC,
                                        .PickSubject = Astronomi,
                                        .NewLevel = LevelC,
                                        .FromLevel = LevelC,
                                        .BlockCount = 1,
                                        .BlockRow1 = BlockRow::B}));
    EXPECT_TRUE(st.PlanC.contains(Astronomi));
    EXPECT_TRUE(st.ChosenSubjects.contains(Astronomi));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(dialogs.threeLanguageQuestions, 1);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_FALSE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(instruction(), InstrFinished);
    EXPECT_EQ(st.UndoCount, 6);

    undo();
    EXPECT_FALSE(st.PlanC.contains(Astronomi));
    EXPECT_FALSE(st.ChosenSubjects.contains(Astronomi));
    EXPECT_FALSE(window[Menu::Print1].enabled);
    EXPECT_EQ(st.ChoiceStep, Step::ExtraC);
    EXPECT_EQ(instruction(), InstrAnotherC);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Astronomi", U"Psykologi"}));

    undo();
    EXPECT_EQ(st.PlanA, finished.PlanA);
    EXPECT_EQ(st.PlanB, finished.PlanB);
    EXPECT_EQ(st.PlanC, finished.PlanC);
    EXPECT_EQ(st.UpgradedToB, (SubjectSet{Biologi, Matematik}));
    EXPECT_TRUE(st.ChosenSubjects.contains(Matematik));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(st.UndoCount, 4);
    EXPECT_EQ(st.ChoiceStep, Step::ReplaceUpgrade);
    EXPECT_EQ(instruction(), InstrReplace);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Matematik"}));
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_EQ(dialogs.threeLanguageQuestions, 1);
}

TEST_F(LanguageRules, FourLanguagesAskNoQuestion) {
    dialogs.threeLanguageAnswer = true;
    open(0, TwoBeginnersDirection);
    ASSERT_EQ(counters(), "2/3/2");  // after the three-language block rule
    // The B row is full, so the raise to B takes the last C block.
    pick(U"Matematik B");
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::Elective,
                                        .PickSubject = Matematik,
                                        .NewLevel = LevelB,
                                        .FromLevel = LevelC,
                                        .BlockCount = 1,
                                        .BlockRow1 = BlockRow::C}));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(state.UpgradedToB, SubjectSet{Matematik});
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_EQ(instruction(), InstrFinished);
}

struct BlockRuleCase {
    const char* name;
    AreaIndex area;
    TextView direction;
    TextView languagePick;  // empty when the direction settles the language
    const char* blocks;     // after the rule
    int records;
    Step step;
    TextView instruction;
    std::array<TextView, 3> cSlots;  // texts of the C block edits
};

class ThreeLanguageBlockRule : public LanguageRules, public ::testing::WithParamInterface<BlockRuleCase> {};

TEST_P(ThreeLanguageBlockRule, GivesTwoCBlocksForOneBBlock) {
    const BlockRuleCase& c = GetParam();
    open(c.area, c.direction);
    if (!c.languagePick.empty()) pick(Text(c.languagePick));

    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(state.UndoCount, c.records);
    EXPECT_EQ(state.ChoiceStep, c.step);
    EXPECT_EQ(instruction(), c.instruction);
    // The C slots the rule frees show as free.
    EXPECT_EQ(blockText(Ctl::CBlok1Edit), c.cSlots[0]);
    EXPECT_EQ(blockText(Ctl::CBlok2Edit), c.cSlots[1]);
    EXPECT_EQ(blockText(Ctl::CBlok3Edit), c.cSlots[2]);
    // Every B block used shows the subject that holds it, the rule's own included, even when
    // the last C block it frees was charged past the row and never shown.
    for (const Ctl b : {Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit}) {
        if (b == Ctl::BBlok3Edit && state.BBlocksUsed < 3) break;
        EXPECT_NE(blockText(b), U"") << "B block in use shows no subject";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ThreeLanguageBlockRule,
    ::testing::Values(
        // 2/2/4 before the rule: the second language at A took a B and a C block.
        BlockRuleCase{"TwoBeginnersAtAContinuationAtB",
                      0,
                      TwoBeginnersDirection,
                      U"",
                      "2/3/2",
                      0,
                      Step::Elective,
                      InstrFromC,
                      {U"Italiensk", U"Tysk Fortsætter", U""}},
        // 2/3/4 before the rule.
        BlockRuleCase{"ThreeLanguagesAtA",
                      0,
                      U"Spansk A - Italiensk A - Russisk A",
                      U"",
                      "2/4/2",
                      0,
                      Step::Elective,
                      InstrFromC,
                      {U"Italiensk", U"Russisk", U""}},
        // 2/1/3 before the rule; the continuation language comes from the language step.
        BlockRuleCase{"BeginnerAndLatinAtAContinuationAtB",
                      0,
                      LatinDirection,
                      U"Tysk Fortsætter",
                      "2/2/1",
                      1,
                      Step::Elective,
                      InstrFromC,
                      {U"Latin", U"", U""}},
        // Engelsk is not one of the rule's languages: no rule (2/2/3 stays), and the upgrade step opens.
        BlockRuleCase{"EngelskDoesNotCount",
                      1,
                      U"Engelsk A - Spansk A - Italiensk A",
                      U"",
                      "2/2/3",
                      0,
                      Step::ScienceUpgrade,
                      InstrUpgrade,
                      {U"Italiensk", U"Biologi", U"Naturgeografi"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(LanguageRules, UndoOfThePickThatBroughtTheThirdLanguageTakesTheBlockRuleBack) {
    open(0, LatinDirection);
    ASSERT_EQ(counters(), "2/1/3");
    pick(U"Tysk Fortsætter");
    ASSERT_EQ(counters(), "2/2/1");

    // The pick and its block rule go back together, so the same pick gives the same plan again.
    undo();
    EXPECT_EQ(counters(), "2/1/3");
    EXPECT_FALSE(state.PlanB.contains(TyskFortsaetter));
    EXPECT_EQ(state.ChoiceStep, Step::Language);
    EXPECT_EQ(instruction(), InstrLanguage);

    pick(U"Tysk Fortsætter");
    EXPECT_EQ(counters(), "2/2/1");
    EXPECT_EQ(state.ChoiceStep, Step::Elective);
    EXPECT_EQ(instruction(), InstrFromC);
}

// The science pick takes a C block and then the block rule gives two C blocks back for a B
// block; undo takes the rule back before the pick's own block, so the blocks are as before.
TEST_F(LanguageRules, UndoOfAPickWithABlockAndTheBlockRuleGivesTheBlocksBack) {
    open(1, LatinDirection);
    pick(U"Tysk Fortsætter");
    ASSERT_EQ(state.ChoiceStep, Step::Science);
    const std::string countersBefore = counters();
    const auto blocksBefore = blockTexts();
    pick(U"Biologi");
    ASSERT_TRUE(state.LanguageRuleApplied);
    undo();
    EXPECT_EQ(counters(), countersBefore);
    EXPECT_EQ(blockTexts(), blocksBefore);
    EXPECT_FALSE(state.LanguageRuleApplied);
    EXPECT_EQ(state.ChoiceStep, Step::Science);
}

struct ClassicalCase {
    const char* name;
    TextView pick;
    const char* blocks;
    bool finished;
    TextView instruction;
};

class ClassicalRule : public LanguageRules, public ::testing::WithParamInterface<ClassicalCase> {};

TEST_P(ClassicalRule, BeginnerLanguageWithGraeskAndLatinSkipsTheUpgrade) {
    const ClassicalCase& c = GetParam();
    open(0, ClassicalDirection);
    ASSERT_EQ(counters(), "2/2/3");
    ASSERT_EQ(state.ChoiceStep, Step::Language);
    // Græsk and Latin keep beginner languages on offer.
    EXPECT_EQ(instruction(), InstrLanguage);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Fransk Begynder", U"Spansk", U"Tysk Fortsætter"}));

    pick(Text(c.pick));
    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(window[Menu::Print1].enabled, c.finished);
    EXPECT_EQ(window[Ctl::ComboBox].enabled, !c.finished);
    EXPECT_EQ(instruction(), c.instruction);
    if (!c.finished) {
        EXPECT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
    }
    // Four languages: no three-language question.
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
}

INSTANTIATE_TEST_SUITE_P(LanguagePicks, ClassicalRule,
                         ::testing::Values(ClassicalCase{"BeginnerLanguage", U"Spansk", "2/3/3", true, InstrFinished},
                                           ClassicalCase{"ContinuationLanguage", U"Tysk Fortsætter", "2/2/3", false,
                                                         InstrUpgrade}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(LanguageRules, BeginnerLanguageWithNoBlockFreeIsRecordedAndUndone) {
    open(1, FullClassicalDirection);
    const PlanningState& st = state;
    ASSERT_EQ(counters(), "2/3/3");
    ASSERT_EQ(st.ChoiceStep, Step::Language);
    const auto blocksBefore = blockTexts();
    const auto messagesBefore = dialogs.messages.size();

    pick(U"Spansk");
    EXPECT_EQ(lastRecord(), (UndoRecord{.PickStep = Step::Language, .PickSubject = Spansk, .NewLevel = LevelA}));
    EXPECT_EQ(st.UndoCount, 1);
    EXPECT_TRUE(st.PlanA.contains(Spansk));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(blockTexts(), blocksBefore);
    EXPECT_TRUE(window[Menu::Print1].enabled);

    undo();
    EXPECT_EQ(dialogs.messages.size(), messagesBefore);
    EXPECT_EQ(st.UndoCount, 0);
    EXPECT_FALSE(st.PlanA.contains(Spansk));
    EXPECT_FALSE(st.ChosenSubjects.contains(Spansk));
    EXPECT_FALSE(st.BeginnerLanguageChosen);
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(blockTexts(), blocksBefore);
    EXPECT_EQ(st.ChoiceStep, Step::Language);
    EXPECT_EQ(instruction(), InstrLanguage);
    EXPECT_TRUE(window[Ctl::ComboBox].enabled);
    EXPECT_FALSE(window[Menu::Print1].enabled);
}

// ---------------------------------------------------------------------------
// The two school rules hold only at the build's own school.

SchoolProfile schoolRulesProfile(TextView scrambledName) {
    return makeProfile(
        scrambledName,
        {
            {.area = 2, .slot = 0, .direction = U"Engelsk A - Psykologi B - Retorik C", .artSubject = U"Musik"},
            {.area = 3, .slot = 0, .direction = U"Engelsk A - Dramatik B - Retorik C", .artSubject = U"Dramatik"},
        },
        {.electivesA = {Engelsk},
         .electivesB = {Biologi},
         .electivesC = {Astronomi},
         .artistic = {Billedkunst, Musik},
         .languages = {FranskBegynder, Italiensk, TyskFortsaetter}});
}

const SchoolProfile& schoolRulesProfile(bool ownSchool) {
    static const SchoolProfile own = schoolRulesProfile(BuildScrambledSchoolName());
    static const SchoolProfile foreign = schoolRulesProfile(foreignSchoolName());
    return ownSchool ? own : foreign;
}

const Text ComposedLanguageText =
    U"Du skal vælge enten et fortsættersprog eller et begyndersprog.\r\n\r\n"
    U"Bemærk, at begyndersprog er på A-niveau, mens fortsættersprog er på B-niveau, men kan eventuelt hæves til "
    U"A-niveau senere.\r\n\r\n"
    U"Skolens begyndersprog: Fransk Begynder -Italiensk \r\n"
    U"Skolens fortsættersprog: Tysk Fortsætter ";

struct SchoolRuleCase {
    const char* name;
    bool ownSchool;
    AreaIndex area;
    TextView direction;
    bool musikInPlanC;
    const char* blocks;
    Text memo;
    std::vector<Text> languages;
};

class SchoolRules : public ProfileTest, public ::testing::WithParamInterface<SchoolRuleCase> {
protected:
    SchoolRules() : ProfileTest(schoolRulesProfile(GetParam().ownSchool)) {}
};

TEST_P(SchoolRules, ApplyOnlyAtTheOwnSchool) {
    const SchoolRuleCase& c = GetParam();
    open(c.area, c.direction);

    EXPECT_EQ(state.PlanC.contains(Musik), c.musikInPlanC);
    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(state.ChoiceStep, Step::Language);
    EXPECT_EQ(window[Ctl::Memo].lines, std::vector<Text>{c.memo});
    EXPECT_EQ(choiceItems(), c.languages);
}

const std::vector<Text> AllLanguages{U"Fransk Begynder", U"Italiensk", U"Tysk Fortsætter"};

INSTANTIATE_TEST_SUITE_P(
    Schools, SchoolRules,
    ::testing::Values(
        // Musik joins PlanC without a block.
        SchoolRuleCase{"OwnSchoolLanguageArea", true, 2, U"Engelsk A - Psykologi B - Retorik C", true, "1/1/2",
                       ComposedLanguageText, AllLanguages},
        SchoolRuleCase{"ForeignSchoolLanguageArea", false, 2, U"Engelsk A - Psykologi B - Retorik C", false, "1/1/2",
                       ComposedLanguageText, AllLanguages},
        SchoolRuleCase{"OwnSchoolArtisticArea",
                       true,
                       3,
                       U"Engelsk A - Dramatik B - Retorik C",
                       false,
                       "1/1/1",
                       Text(InstrContinuation),
                       {U"Tysk Fortsætter"}},
        SchoolRuleCase{"ForeignSchoolArtisticArea", false, 3, U"Engelsk A - Dramatik B - Retorik C", false, "1/1/1",
                       ComposedLanguageText, AllLanguages}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---------------------------------------------------------------------------
// Placements at the edges: Musik at A without a fixed artistic subject, and a
// twelfth subject at C.

constexpr TextView MusikDirection = U"Musik A - Engelsk A - Psykologi B";
constexpr TextView TwelveCDirection = U"Astronomi C - Datalogi C - Design C - Filosofi C - Psykologi C - Retorik C";

const SchoolProfile& placementProfile() {
    static const SchoolProfile p =
        makeProfile(BuildScrambledSchoolName(),
                    {
                        {.area = 0, .slot = 0, .direction = MusikDirection},
                        {.area = 0, .slot = 1, .direction = U"Samfundsfag B - Psykologi B - Musik A"},
                        {.area = 1, .slot = 0, .direction = MusikDirection, .artSubject = U"Musik"},
                        // At the own school this direction has Musik in PlanC before its subjects are placed.
                        {.area = 2, .slot = 0, .direction = MusikDirection},
                        {.area = 3, .slot = 0, .direction = TwelveCDirection, .artSubject = U"Musik"},
                    },
                    {.electivesA = {Engelsk},
                     .electivesB = {Biologi},
                     .electivesC = {Astronomi},
                     .artistic = {Billedkunst, Musik},
                     .languages = {TyskFortsaetter}});
    return p;
}

struct MusikCase {
    const char* name;
    AreaIndex area;
    TextView direction;
    const char* blocks;
    std::array<Text, 8> blockTexts;  // ABlok1, ABlok2, BBlok1..3, CBlok1..3
};

class MusikAtA : public ProfileTest, public ::testing::WithParamInterface<MusikCase> {
protected:
    MusikAtA() : ProfileTest(placementProfile()) {}
};

TEST_P(MusikAtA, TakesTheBlocksOfEachRuleInTurn) {
    const MusikCase& c = GetParam();
    open(c.area, c.direction);
    EXPECT_TRUE(state.PlanA.contains(Musik));
    EXPECT_FALSE(state.PlanC.contains(Musik));
    EXPECT_EQ(counters(), c.blocks);
    EXPECT_EQ(blockTexts(), c.blockTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, MusikAtA,
    ::testing::Values(
        // A block, C block (new), B block (new), B block (raised to A).
        MusikCase{"NoFixedArtSubject",
                  0,
                  MusikDirection,
                  "2/3/2",
                  {U"Musik", U"Engelsk", U"Musik", U"Musik", U"Psykologi", U"Musik", U"Psykologi", U""}},
        // With the B row full the raise to A is paid with a C block.
        MusikCase{"BRowFull",
                  0,
                  U"Samfundsfag B - Psykologi B - Musik A",
                  "1/3/3",
                  {U"Musik", U"", U"Samfundsfag", U"Psykologi", U"Musik", U"Psykologi", U"Musik", U"Musik"}},
        // Already in PlanC: no C block.
        MusikCase{"AlreadyAtC",
                  2,
                  MusikDirection,
                  "2/3/1",
                  {U"Musik", U"Engelsk", U"Musik", U"Musik", U"Psykologi", U"Psykologi", U"", U""}},
        // The fixed artistic subject: only the A block and the raise.
        MusikCase{"FixedArtSubject",
                  1,
                  MusikDirection,
                  "2/2/1",
                  {U"Musik", U"Engelsk", U"Musik", U"Psykologi", U"", U"Psykologi", U"", U""}}),
    [](const auto& tp) { return std::string(tp.param.name); });

class PlacementEdges : public ProfileTest {
protected:
    PlacementEdges() : ProfileTest(placementProfile()) {}
};

TEST_F(PlacementEdges, TwelfthCSubjectIsNotShown) {
    open(3, TwelveCDirection);
    ASSERT_EQ(SubjectCount(state.PlanC), 12);
    EXPECT_EQ(counters(), "0/0/6");
    EXPECT_EQ(row(PlanRowC),
              (std::vector<Text>{U"Astronomi", U"Datalogi", U"Design", U"Filosofi", U"Fysik", U"Idræt", U"Matematik",
                                 U"Oldtidskundskab", U"Psykologi", U"Religion", U"Retorik"}));
    EXPECT_TRUE(window[Ctl::Edit1].visible);
}

// ---------------------------------------------------------------------------
// A subject the plan holds is never offered again, whatever the profile's rows.

constexpr TextView RuleMusikDirection = U"Tysk Fortsætter A - Engelsk A - Psykologi B";
constexpr TextView LatinAtADirection = U"Spansk A - Latin A - Fysik B";
constexpr TextView RaisedTwiceDirection = U"Engelsk A - Græsk B";
constexpr TextView LatinAtCDirection = U"Fransk Begynder A - Latin C - Tysk Fortsætter A";
constexpr TextView LatinRaisedDirection = U"Engelsk A - Fransk Begynder A - Latin C";

const SchoolProfile& heldSubjectProfile() {
    static const SchoolProfile p = makeProfile(
        BuildScrambledSchoolName(),
        {
            // The first language direction, with no artistic subject of its own.
            {.area = 2, .slot = 0, .direction = RuleMusikDirection, .sciences = U"Bio - Geo"},
            {.area = 2, .slot = 1, .direction = LatinAtADirection, .sciences = U"Bio - Geo"},
            {.area = 2, .slot = 2, .direction = RaisedTwiceDirection, .artSubject = U"Musik", .sciences = U"Bio - Geo"},
            {.area = 1, .slot = 0, .direction = LatinAtCDirection, .sciences = U"Geo - Kemi"},
            {.area = 3, .slot = 0, .direction = LatinRaisedDirection, .sciences = U"Geo"},
        },
        {.electivesA = {Engelsk, Matematik},
         .electivesB = {Billedkunst, Biologi, Fysik, Idraet, Latin, Matematik},
         .electivesC = {Astronomi, Psykologi},
         .artistic = {Billedkunst, Musik},
         .languages = {FranskBegynder, Spansk}});
    return p;
}

class HeldSubjects : public ProfileTest {
protected:
    HeldSubjects() : ProfileTest(heldSubjectProfile()) {}
};

// The school's Musik rule gives the direction Musik at C: that is the pupil's artistic subject,
// so the artistic step neither offers Musik a second time nor asks for another.
TEST_F(HeldSubjects, MusikOfTheSchoolRuleIsTheArtisticSubject) {
    open(2, RuleMusikDirection);
    ASSERT_TRUE(state.PlanC.contains(Musik));
    EXPECT_NE(state.ChoiceStep, Step::ArtSubject);
    const std::vector<Text> items = choiceItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), Text(U"Musik")), 0);
}

// Latin at A already: the three-language option cannot bring Latin in at C, so it is not
// offered, and the raised subject stays at B.
TEST_F(HeldSubjects, NoThreeLanguageOptionWhenLatinIsHeldAboveC) {
    dialogs.threeLanguageAnswer = true;
    open(2, LatinAtADirection);
    ASSERT_EQ(state.ChoiceStep, Step::ArtSubject);
    pick(U"Billedkunst");
    pick(U"Billedkunst B");
    ASSERT_EQ(state.UpgradedToB, SubjectSet{Billedkunst});
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_EQ(state.PlanA & SubjectSet{Latin}, SubjectSet{Latin});
    EXPECT_FALSE((state.PlanB | state.PlanC).contains(Latin));
}

// The direction's Latin raised to B by an elective: the option would bring Latin in a second time.
TEST_F(HeldSubjects, NoThreeLanguageOptionOnceLatinIsRaisedToB) {
    dialogs.threeLanguageAnswer = true;
    open(3, LatinRaisedDirection);
    pick(U"Musik");
    pick(U"Biologi");
    pick(U"Biologi");
    pick(U"Fysik B");
    pick(U"Latin B");
    ASSERT_TRUE(state.PlanB.contains(Latin));
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_FALSE((state.PlanA | state.PlanC).contains(Latin));
}

// Matematik raised from C to B and then on to A is no longer an upgraded B subject: the
// three-language option has none to give back, so it is not offered.
TEST_F(HeldSubjects, NoThreeLanguageOptionForASubjectRaisedOnToA) {
    dialogs.threeLanguageAnswer = true;
    open(2, RaisedTwiceDirection);
    pick(U"Fransk Begynder");
    pick(U"Biologi");
    pick(U"Matematik B");
    ASSERT_EQ(state.UpgradedToB, SubjectSet{Matematik});
    pick(U"Matematik A");
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_TRUE(state.PlanA.contains(Matematik));
    EXPECT_FALSE((state.PlanB | state.PlanC).contains(Matematik));
}

// The direction's Latin at C stays the direction's through the three-language option and
// its undo: the option brings no Latin in, so neither marks it as the pupil's choice.
TEST_F(HeldSubjects, ThreeLanguageOptionLeavesADirectionsLatinAsItWas) {
    dialogs.threeLanguageAnswer = true;
    open(1, LatinAtCDirection);
    pick(U"Billedkunst");
    pick(U"Fysik");
    const Session beforePick = session;
    pick(U"Idræt B");
    ASSERT_EQ(state.ChoiceStep, Step::ReplaceUpgrade);
    const Session beforeReplace = session;
    pick(U"Idræt");
    EXPECT_TRUE(state.PlanC.contains(Latin));
    EXPECT_FALSE(state.ChosenSubjects.contains(Latin));
    undo();
    EXPECT_TRUE(undoGaveBack(beforeReplace, session));
    undo();
    EXPECT_TRUE(undoGaveBack(beforePick, session));
}

}  // namespace
}  // namespace fagmosaik::test
