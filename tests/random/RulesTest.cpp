// The random walk's rules, on sights made by hand: each rule must catch what
// it is about and let the states the program legitimately shows pass.

#include "Rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace randomwalk {
namespace {

// A plan in the middle of the electives: Biologi A - Kemi B - Matematik B with Musik.
Sight electiveStep() {
    Sight s;
    // Here the A and B rows have five slots and the C row ten; an empty string is a free slot. The
    // cases below write to planB[3], planB[4] and planC[6], which are free.
    s.planA = {QStringLiteral("Biologi"), QStringLiteral("Dansk"), QStringLiteral("Historie"), {}, {}};
    s.planB = {QStringLiteral("Engelsk"), QStringLiteral("Kemi"), QStringLiteral("Matematik"), {}, {}};
    s.planC = {QStringLiteral("Fysik"),
               QStringLiteral("Idræt"),
               QStringLiteral("Musik"),
               QStringLiteral("Oldtidskundskab"),
               QStringLiteral("Religion"),
               QStringLiteral("Samfundsfag"),
               {},
               {},
               {},
               {}};
    s.choiceHeading = QStringLiteral("Valgfag");
    // Three offers that must pass: Astronomi is not held in any row, Fysik is held at C and
    // offered at B, and Kemi is held at B and offered at A.
    s.choiceItems = {QStringLiteral("Astronomi C"), QStringLiteral("Fysik B"), QStringLiteral("Kemi A")};
    s.choiceEnabled = true;
    // Eight blocks, of which the second and the last are free, so the plan still has choices left.
    // A subject may fill several blocks: Biologi is here three times and breaks no rule.
    s.blocks = {QStringLiteral("Biologi"),   {},
                QStringLiteral("Biologi"),   QStringLiteral("Kemi"),
                QStringLiteral("Matematik"), QStringLiteral("Biologi"),
                QStringLiteral("Kemi"),      {}};
    s.instruction = {QStringLiteral("Du kan nu vælge et valgfag.")};
    return s;
}

// Turns a sight into a finished one: no free block, a closed choice box and Print enabled. These
// belong together; the cases that undo one of them afterwards expect a broken rule.
void finish(Sight& s) {
    for (QString& block : s.blocks)
        if (block.isEmpty()) block = QStringLiteral("Astronomi");
    s.choiceEnabled = false;
    s.printEnabled = true;
}

struct RuleCase {
    const char* name;
    std::function<void(Sight&)> change;
    const char* broken;  // a part of the one rule reported broken; nullptr: none
};

const RuleCase RuleCases[] = {
    {"ElectiveStepHolds", [](Sight&) {}, nullptr},
    {"SubjectTwiceAcrossRows", [](Sight& s) { s.planC[6] = QStringLiteral("Kemi"); }, "\"Kemi\" twice"},
    {"PlaceholdersAreNoSubjects",
     [](Sight& s) {
         // The same text in two slots would be reported as a repeat if it were a subject.
         s.planB[3] = QStringLiteral("2. Sprog");
         s.planB[4] = QStringLiteral("2. Sprog");
     },
     nullptr},
    {"OfferAtTheLevelHeld", [](Sight& s) { s.choiceItems << QStringLiteral("Kemi B"); }, "offers \"Kemi B\""},
    {"OfferBelowTheLevelHeld", [](Sight& s) { s.choiceItems << QStringLiteral("Biologi C"); },
     "holds \"Biologi\" at A"},
    {"RaiseIsNoRepeat",
     [](Sight& s) {
         s.choiceItems = {QStringLiteral("Musik B"), QStringLiteral("Matematik A")};
     },
     nullptr},
    {"ArtisticSubjectHeld",
     [](Sight& s) {
         // These items carry no level letter, so the heading decides how they are judged. Musik is
         // in the C row and Billedkunst in no row, which leaves exactly one broken rule.
         s.choiceHeading = QStringLiteral("Obligatorisk kunstnerisk fag");
         s.choiceItems = {QStringLiteral("Billedkunst"), QStringLiteral("Musik")};
     },
     "offers \"Musik\""},
    {"LanguageHeldAtB",
     [](Sight& s) {
         s.choiceHeading = QStringLiteral("Sprogvalg");
         s.choiceItems = {QStringLiteral("Spansk"), QStringLiteral("Engelsk")};
     },
     "offers \"Engelsk\""},
    {"ScienceHeldAtCMayBeRaised",
     [](Sight& s) {
         // Fysik is held at C only. The next case adds Kemi, which is held at B and is the one
         // reported.
         s.choiceHeading = QStringLiteral("Naturvidenskabeligt fag");
         s.choiceItems = {QStringLiteral("Fysik")};
     },
     nullptr},
    {"ScienceHeldAtB",
     [](Sight& s) {
         s.choiceHeading = QStringLiteral("Naturvidenskabeligt fag");
         s.choiceItems = {QStringLiteral("Fysik"), QStringLiteral("Kemi")};
     },
     "offers \"Kemi\""},
    {"PlainItemOfAnUnknownStepIsNotJudged",
     [](Sight& s) {
         // Biologi is held at A, but with neither a level in the item nor a known heading there is
         // nothing to compare it with.
         s.choiceHeading = QStringLiteral("Noget andet");
         s.choiceItems = {QStringLiteral("Biologi")};
     },
     nullptr},
    {"DisabledBoxOffersNothing",
     [](Sight& s) {
         // Biologi is held at A already, so this offer would be reported if the box were enabled.
         s.choiceItems = {QStringLiteral("Biologi A")};
         s.choiceEnabled = false;
     },
     nullptr},
    {"NoInstruction", [](Sight& s) { s.instruction.clear(); }, "instruction field is empty"},
    {"BlankInstruction",
     [](Sight& s) {
         s.instruction = {{}, QStringLiteral("  ")};
     },
     "instruction field is empty"},
    {"FinishedWithPrint", finish, nullptr},
    {"FinishedWithoutPrint",
     [](Sight& s) {
         // Has to come after finish, which enables Print.
         finish(s);
         s.printEnabled = false;
     },
     "finished but Print is disabled"},
    {"PrintWhileChoicesRemain", [](Sight& s) { s.printEnabled = true; }, "Print is enabled but"},
    {"PrintWithABlockFree",
     [](Sight& s) {
         // Has to run before the block is cleared, as it would fill that block again.
         finish(s);
         s.blocks[7].clear();
     },
     "Print is enabled but"},
    {"PrintNotJudgedBeforeADirectionIsChosen",
     [](Sight& s) {
         finish(s);  // then an area click: the band is emptied, Print stays
         s.blocks.fill(QString());
     },
     nullptr},
};

class Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rules, CatchWhatTheyAreAbout) {
    Sight sight = electiveStep();
    GetParam().change(sight);
    const QStringList broken = brokenRules(sight);
    if (!GetParam().broken) {
        EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
        return;
    }
    // Exactly one message is allowed, so a change that also trips another rule fails here. It is
    // an ASSERT because the next line reads broken[0].
    ASSERT_EQ(broken.size(), 1) << broken.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(broken[0].contains(QLatin1String(GetParam().broken))) << broken[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Rules, ::testing::ValuesIn(RuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(UndoMismatch, NamesWhatWasNotGivenBack) {
    const Sight before = electiveStep();
    Sight after = before;
    after.instruction = {QStringLiteral("En anden tekst")};  // not part of the plan
    EXPECT_EQ(undoMismatch(before, after), QString());

    // From here on the C row and the choice box both differ from before, and the one text returned
    // must name both.
    after.planC[6] = QStringLiteral("Astronomi");
    after.choiceItems.removeFirst();
    const QString mismatch = undoMismatch(before, after);
    EXPECT_TRUE(mismatch.contains(QLatin1String("C row"))) << mismatch.toStdString();
    EXPECT_TRUE(mismatch.contains(QLatin1String("choice box"))) << mismatch.toStdString();
    EXPECT_FALSE(mismatch.contains(QLatin1String("A row"))) << mismatch.toStdString();

    // The open third subject's pick is the direction's: undo does not take it back.
    Sight thirdSubject = before;
    // With this heading in the earlier sight the result is empty, even though the C row and the
    // choice items still differ.
    thirdSubject.choiceHeading = QStringLiteral("3. Studieretningsfag");
    EXPECT_EQ(undoMismatch(thirdSubject, after), QString());
}

}  // namespace
}  // namespace randomwalk
