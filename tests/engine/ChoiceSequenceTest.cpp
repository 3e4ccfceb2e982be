// Whole choice sequences of the built-in school, from a direction to a finished plan.

#include "EngineFixture.h"

namespace fagmosaik::test {
namespace {

using namespace subject;

// Builds the wording the elective list uses, such as "Astronomi C". The names keep the order given
// here, and the tests compare whole vectors, so the names must be listed in the order the engine
// shows them.
std::vector<Text> levelForm(std::initializer_list<TextView> names, TextView letter) {
    std::vector<Text> items;
    for (TextView n : names) items.push_back(Text(n) + U" " + Text(letter));
    return items;
}

// Joins the groups end to end without sorting or dropping repeats. Both matter: the expected list
// runs C, B, A rather than alphabetically overall, and one subject can stand in two level groups,
// as Musik does under B and A when two blocks are free.
std::vector<Text> concat(std::initializer_list<std::vector<Text>> parts) {
    std::vector<Text> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Subjects offered new at C once this direction is placed and Musik is the artistic subject. Musik
// is therefore absent while Billedkunst and Mediefag remain, so a test that picks another artistic
// subject cannot reuse this list.
const std::vector<Text> newCAfterBiologyDirection =
    levelForm({U"Astronomi", U"Billedkunst", U"Datalogi", U"Design", U"Erhvervsøkonomi", U"Filosofi", U"Latin",
               U"Mediefag", U"Naturgeografi", U"Psykologi", U"Retorik"},
              U"C");

// Follows the ledger to its end. The direction leaves 1/3/2, Musik costs nothing, Spansk takes the
// last A block (2/3/2) and Astronomi the last C block (2/3/3), which closes the choices.
TEST_F(EngineTest, BiologyDirectionWithSpanishAndAstronomyEndsTheChoices) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    EXPECT_EQ(window[Ctl::Label2].text, U"Obligatorisk kunstnerisk fag");
    pick(U"Musik");
    // Fields left out of an expected record take their default values and are meant to match too,
    // so a pick that uses no block is written without any block fields.
    EXPECT_EQ(state.UndoLog[0], (UndoRecord{.PickStep = Step::ArtSubject, .PickSubject = Musik, .NewLevel = LevelC}));
    EXPECT_EQ(window[Ctl::Memo2].lines,
              std::vector<Text>{U"Det obligatoriske kunstneriske fag bruger ikke nogen blok."});
    EXPECT_EQ(state.ChoiceStep, Step::Language);
    EXPECT_EQ(window[Ctl::Label2].text, U"Sprogvalg");
    EXPECT_EQ(choiceItems(),
              (std::vector<Text>{U"Fransk Begynder", U"Fransk Fortsætter", U"Spansk", U"Tysk Fortsætter"}));
    EXPECT_EQ(window[Ctl::ComboBox].dropDownCount, 4);

    pick(U"Spansk");
    EXPECT_EQ(counters(), "2/3/2");
    // The block comes from row A, yet BlockRow1 is left at its default. The records for B and C
    // charges name their row explicitly.
    EXPECT_EQ(state.UndoLog[1],
              (UndoRecord{.PickStep = Step::Language, .PickSubject = Spansk, .NewLevel = LevelA, .BlockCount = 1}));
    EXPECT_EQ(window[Ctl::ABlok2Edit].text, U"Spansk");
    EXPECT_EQ(window[Ctl::Memo2].lines,
              std::vector<Text>{U"Begyndersprog bruger en blok.\r\nNormalt er det en A-blok, men i mangel heraf "
                                U"bruges en B-blok eller en C-blok"});
    EXPECT_EQ(state.ChoiceStep, Step::Elective);
    EXPECT_EQ(window[Ctl::Memo].lines.at(0).substr(0, 40), U"Du skal vælge et fag på mindst C-niveau.");
    EXPECT_EQ(window[Ctl::Label2].text, U"Valgfag");
    // Only one C block is left, so each offer is a single step: new at C, from C to B, or from B
    // to A. No subject at C is offered at A, since that raise takes two blocks.
    EXPECT_EQ(choiceItems(), concat({newCAfterBiologyDirection,
                                     levelForm({U"Fysik", U"Idræt", U"Musik", U"Religion", U"Samfundsfag"}, U"B"),
                                     levelForm({U"Engelsk", U"Kemi", U"Matematik"}, U"A")}));
    // The language list above had four entries and a drop-down of four. This one has 11 + 5 + 3 =
    // 19 entries but opens only seven, so the height does not simply follow the length of the
    // list.
    EXPECT_EQ(window[Ctl::ComboBox].dropDownCount, 7);

    pick(U"Astronomi C");
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(state.UndoLog[2], (UndoRecord{.PickStep = Step::Elective,
                                            .PickSubject = Astronomi,
                                            .NewLevel = LevelC,
                                            .BlockCount = 1,
                                            .BlockRow1 = BlockRow::C}));
    EXPECT_EQ(state.UndoCount, 3);
    EXPECT_TRUE(window[Menu::Print1].enabled);
    EXPECT_FALSE(window[Ctl::ComboBox].enabled);
    EXPECT_FALSE(choiceItems().empty());  // the last list stays, disabled
    EXPECT_EQ(window[Ctl::Memo].lines.at(0).substr(0, 30), U"Der er ikke flere valg tilbage");
    // The plan holds only Engelsk and Spansk as foreign languages, so finishing it must not raise
    // the three-language question.
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Endelig sammensætning af fag i studieretningsforløbet");
    // The row comes back with its unused edits as empty texts, so the expected vector needs them
    // as well. Names stand alphabetically, which means a pick can shift the subjects after it:
    // Spansk lands fourth, and Astronomi goes first in row C.
    EXPECT_EQ(row(PlanRowA), (std::vector<Text>{U"Biologi", U"Dansk", U"Historie", U"Spansk", U""}));
    EXPECT_EQ(row(PlanRowC), (std::vector<Text>{U"Astronomi", U"Fysik", U"Idræt", U"Musik", U"Oldtidskundskab",
                                                U"Religion", U"Samfundsfag", U"", U"", U"", U""}));
    // Own choices in the own-choice text colour, direction subjects on the direction fill.
    EXPECT_EQ(window.effectiveFont(Ctl::Afag4Edit).colour, colours().ElectiveTextColour);
    // Dansk, second in the row, is neither a pick nor a direction subject and keeps black text.
    EXPECT_EQ(window.effectiveFont(Ctl::Afag2Edit).colour, clBlack);
    EXPECT_EQ(window[Ctl::Afag1Edit].colour, colours().DirectionSubjectColour);
    EXPECT_EQ(window.effectiveFont(Ctl::CFag1Edit).colour, colours().ElectiveTextColour);
}

TEST_F(EngineTest, ContinuationLanguageTakesNoBlockAndOpensTheAPartForRaises) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    pick(U"Fransk Fortsætter");
    EXPECT_EQ(counters(), "1/3/2");
    EXPECT_EQ(state.UndoLog[1],
              (UndoRecord{.PickStep = Step::Language, .PickSubject = FranskFortsaetter, .NewLevel = LevelB}));
    EXPECT_EQ(window[Ctl::Memo2].lines, std::vector<Text>{U"Fortsættersprog på B-niveau bruger ikke nogen blok."});
    // With 1/3/2 used, an A and a C block are free, enough for a two-block raise. Fysik, Musik and
    // Samfundsfag, still at C, therefore appear under both B and A, unlike in the Spansk sequence,
    // where one block was left.
    EXPECT_EQ(
        choiceItems(),
        concat({newCAfterBiologyDirection, levelForm({U"Fysik", U"Idræt", U"Musik", U"Religion", U"Samfundsfag"}, U"B"),
                levelForm({U"Engelsk", U"Fransk Fortsætter", U"Fysik", U"Kemi", U"Matematik", U"Musik", U"Samfundsfag"},
                          U"A")}));

    pick(U"Fransk Fortsætter A");  // a raise from B to A takes the free A block
    EXPECT_EQ(state.UndoLog[2], (UndoRecord{.PickStep = Step::Elective,
                                            .PickSubject = FranskFortsaetter,
                                            .NewLevel = LevelA,
                                            .FromLevel = LevelB,
                                            .BlockCount = 1}));
    EXPECT_EQ(counters(), "2/3/2");
    EXPECT_EQ(window[Ctl::ABlok2Edit].text, U"Fransk Fortsætter");
    // A raise moves the subject from one level set to the other; it must not stand in both.
    EXPECT_TRUE(state.PlanA.contains(FranskFortsaetter));
    EXPECT_FALSE(state.PlanB.contains(FranskFortsaetter));
    // One C block is still free at 2/3/2, so the elective step goes on.
    EXPECT_EQ(state.ChoiceStep, Step::Elective);
}

// Here the science question comes first, with no artistic or language pick before it. Fysik takes
// one B block, and Matematik then uses the two that remain.
TEST_F(EngineTest, SpanishDirectionUpgradesPhysicsAndFinishesWithMathematicsAtA) {
    clickArea(2);
    chooseDirection(U"Engelsk A -  Spansk Begynder A - Billedkunst C");
    EXPECT_EQ(window[Ctl::Label2].text, U"Naturvidenskabeligt fag");
    pick(U"Fysik");
    EXPECT_EQ(counters(), "2/1/3");
    EXPECT_EQ(state.UndoLog[0], (UndoRecord{.PickStep = Step::ScienceUpgrade,
                                            .PickSubject = Fysik,
                                            .NewLevel = LevelB,
                                            .FromLevel = LevelC,
                                            .BlockCount = 1,
                                            .BlockRow1 = BlockRow::B}));
    EXPECT_EQ(state.UpgradedScience, SubjectSet{Fysik});
    EXPECT_EQ(window[Ctl::BBlok1Edit].text, U"Fysik");
    EXPECT_EQ(window[Ctl::BBlok1Edit].colour, colours().ScienceSubjectColour);
    EXPECT_EQ(window[Ctl::Memo].lines.at(0).substr(0, 40), U"Du skal vælge et fag på mindst B-niveau.");
    // At 2/1/3 the C row is full and two B blocks are free, so nothing is offered at C. A raise to
    // B would use one of the blocks, and a raise from C to A uses both.
    EXPECT_EQ(choiceItems(), concat({levelForm({U"Billedkunst", U"Biologi", U"Idræt", U"Matematik", U"Musik",
                                                U"Naturgeografi", U"Religion", U"Samfundsfag"},
                                               U"B"),
                                     levelForm({U"Matematik", U"Musik", U"Samfundsfag"}, U"A")}));

    pick(U"Matematik A");  // raise from C to A with code 4: two B blocks
    // Both charged rows are recorded, even though they are the same, because each stands for one
    // block that the pick took.
    EXPECT_EQ(state.UndoLog[1], (UndoRecord{.PickStep = Step::Elective,
                                            .PickSubject = Matematik,
                                            .NewLevel = LevelA,
                                            .FromLevel = LevelC,
                                            .BlockCount = 2,
                                            .BlockRow1 = BlockRow::B,
                                            .BlockRow2 = BlockRow::B}));
    EXPECT_EQ(counters(), "2/3/3");
    EXPECT_EQ(window[Ctl::Memo2].lines, std::vector<Text>{U"Det kræver to blokke at hæve fra C-niveau til A-niveau"});
    // One pick fills two edits: a two-block raise writes the subject's name into each block it
    // pays with.
    EXPECT_EQ(window[Ctl::BBlok2Edit].text, U"Matematik");
    EXPECT_EQ(window[Ctl::BBlok3Edit].text, U"Matematik");
    // Elective blocks keep the colour the slot had.
    EXPECT_EQ(window[Ctl::BBlok2Edit].colour, colours().ElectiveBlockColour);
    EXPECT_TRUE(window[Menu::Print1].enabled);
}

TEST_F(EngineTest, ArtisticDirectionOffersOnlyContinuationLanguagesThenTheUpgrade) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");
    pick(U"Tysk Fortsætter");
    EXPECT_EQ(state.UndoLog[0],
              (UndoRecord{.PickStep = Step::Language, .PickSubject = TyskFortsaetter, .NewLevel = LevelB}));
    // The direction alone accounts for 2/1/3, as the continuation language adds nothing. The two
    // free B blocks then pay for Biologi and Religion, ending at 2/3/3.
    EXPECT_EQ(counters(), "2/1/3");
    EXPECT_EQ(state.ChoiceStep, Step::ScienceUpgrade);
    EXPECT_EQ(choiceItems(), (std::vector<Text>{U"Biologi", U"Fysik", U"Naturgeografi"}));

    pick(U"Biologi");
    EXPECT_EQ(state.UndoLog[1], (UndoRecord{.PickStep = Step::ScienceUpgrade,
                                            .PickSubject = Biologi,
                                            .NewLevel = LevelB,
                                            .FromLevel = LevelC,
                                            .BlockCount = 1,
                                            .BlockRow1 = BlockRow::B}));
    EXPECT_EQ(window[Ctl::BBlok2Edit].text, U"Biologi");
    // The science step paints its block in the science colour. An elective pick would leave the
    // slot's colour as it was.
    EXPECT_EQ(window[Ctl::BBlok2Edit].colour, colours().ScienceSubjectColour);
    EXPECT_EQ(state.ChoiceStep, Step::Elective);
    pick(U"Religion B");  // C to B with a B block free
    EXPECT_EQ(state.UndoLog[2], (UndoRecord{.PickStep = Step::Elective,
                                            .PickSubject = Religion,
                                            .NewLevel = LevelB,
                                            .FromLevel = LevelC,
                                            .BlockCount = 1,
                                            .BlockRow1 = BlockRow::B}));
    EXPECT_TRUE(state.UpgradedToB.contains(Religion));
    EXPECT_TRUE(window[Menu::Print1].enabled);
    // Only two languages (Engelsk, Tysk Fortsætter): no three-language dialog.
    EXPECT_EQ(dialogs.threeLanguageQuestions, 0);
    EXPECT_LE(state.UndoCount, 4);
}

// A raise from C to B takes a B block when one is free, as Religion does above. Here the direction
// has used all three, so the charge falls on row C, whose first two blocks are taken, and the name
// goes into the third.
TEST_F(EngineTest, NewSubjectAtBAndRaiseFromCToBWhenBIsFull) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Billedkunst");
    pick(U"Spansk");
    pick(U"Billedkunst B");  // the pupil's own artistic subject; B is full, so a C block pays
    EXPECT_EQ(state.UndoLog[2], (UndoRecord{.PickStep = Step::Elective,
                                            .PickSubject = Billedkunst,
                                            .NewLevel = LevelB,
                                            .FromLevel = LevelC,
                                            .BlockCount = 1,
                                            .BlockRow1 = BlockRow::C}));
    EXPECT_EQ(window[Ctl::CBlok3Edit].text, U"Billedkunst");
    EXPECT_TRUE(window[Menu::Print1].enabled);
}

TEST_F(EngineTest, PickedTextThatNoRuleDecidesChangesNothing) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    // Taken as a copy, so the checks below compare against the state before the pick and not
    // against the live one.
    const PlanningState before = state;
    // Hands the text straight to the engine, since Historie is not among the subjects on offer.
    engine.pick(session, U"Historie");  // no subject rule starts with H
    EXPECT_EQ(state.UndoCount, before.UndoCount);
    EXPECT_EQ(state.PlanC, before.PlanC);
    EXPECT_EQ(state.ChoiceStep, Step::ArtSubject);
}

}  // namespace
}  // namespace fagmosaik::test
