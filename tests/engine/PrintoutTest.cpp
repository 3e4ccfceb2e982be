// The printed summary of a plan and the name-on-printout switch.

#include "EngineFixture.h"
#include "engine/Printout.h"

namespace fagmosaik::test {
namespace {

using namespace subject;
using namespace std::string_literals;

class Printout : public EngineTest {
protected:
    std::vector<Text> lines(const std::optional<Text>& name = {}, bool top = false) const {
        return PrintoutLines(state, U"Testskolen", name, top);
    }
};

TEST_F(Printout, FinishedPlanPrintsTheWholeSummary) {
    clickArea(0);
    chooseDirection(U"Biologi A - Idræt B - Matematik B");
    pick(U"Billedkunst");
    pick(U"Fransk Fortsætter");
    pick(U"Fransk Fortsætter A");
    pick(U"Latin C");
    ASSERT_TRUE(window[Menu::Print1].enabled);
    const std::vector<Text> expected = {
        U"",
        U"",
        U"",
        U"        Testskolen",
        U"",
        U"        Du har valgt studieretningen ",
        U"",
        U"        Biologi  A  -  Idræt  B  -  Matematik  B ",
        U"",
        U"        I denne studieretning indgår følgende naturvidenskabelige fag: Kemi",
        U"",
        U"        Du har selv foretaget følgende valg:",
        U"",
        U"        Fransk Fortsætter A  -  Billedkunst C  -  Latin C ",
        U"",
        U"        Den endelige sammensætning af fag bliver:",
        U"",
        U"        A-niveau: Biologi - Dansk - Fransk Fortsætter - Historie ",
        U"",
        U"        B-niveau: Engelsk - Idræt - Matematik ",
        U"",
        U"        C-niveau: Billedkunst - Fysik - Kemi - Latin ",
        U"                        Oldtidskundskab - Religion - Samfundsfag ",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(lines(), expected);  // printing twice gives the same
}

TEST_F(Printout, NameLineAtTopOrBottom) {
    finishBiologyDirection();
    const std::vector<Text> plain = lines();
    const std::vector<Text> top = lines(Text(U"Ida 1.x"), true);
    ASSERT_EQ(top.size(), plain.size() + 4);
    EXPECT_EQ(top[3], U"        Ida 1.x");
    EXPECT_EQ(top[4] + top[5] + top[6], U"");
    EXPECT_EQ(top[7], U"        Testskolen");
    const std::vector<Text> bottom = lines(Text(U""), false);  // a cancelled name box
    ASSERT_EQ(bottom.size(), plain.size() + 4);
    EXPECT_EQ(bottom.back(), U"        ");
    EXPECT_EQ(bottom[bottom.size() - 2] + bottom[bottom.size() - 3] + bottom[bottom.size() - 4], U"");
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bottom.begin()));
}

TEST_F(Printout, NoSciencesAndNoOwnChoices) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");  // no attached natural science
    const std::vector<Text> out = lines();
    EXPECT_EQ(std::count(out.begin(), out.end(), Text(U"        Du har selv foretaget følgende valg:")), 1);
    EXPECT_EQ(std::find_if(out.begin(), out.end(), [](const Text& l) { return l.find(U"indgår") != Text::npos; }),
              out.end());
    EXPECT_EQ(out[9], U"        Du har selv foretaget følgende valg:");
    EXPECT_EQ(out[11], U"        ");  // nothing chosen personally
    EXPECT_EQ(out[8], U"");
    // Subjects from Oldtidskundskab on stand on the second C line.
    EXPECT_EQ(out.back(), U"                        Oldtidskundskab - Religion - Samfundsfag ");
    EXPECT_EQ(out[out.size() - 2], U"        C-niveau: Fysik - Idræt ");
}

TEST_F(Printout, SecondCLineIsWrittenEvenWhenEmpty) {
    PlanningState onlyFysik = state;
    onlyFysik.PlanC = {Fysik};
    const std::vector<Text> out = PrintoutLines(onlyFysik, U"Testskolen", {}, false);
    EXPECT_EQ(out.back(), Text(24, U' '));
    EXPECT_EQ(out[out.size() - 2], U"        C-niveau: Fysik ");
}

TEST_F(Printout, SwitchingTheNameOnAsksForTheBoxTextsCutTo100) {
    dialogs.inputAnswers = {Text(120, U'x'), std::nullopt};
    dialogs.confirmAnswers = {true};
    engine.chooseSetting(session, Menu::Slnavnpudskrifttil1);
    EXPECT_TRUE(settings().NameOnPrintout);
    EXPECT_EQ(settings().NameBoxCaption, Text(100, U'x'));
    EXPECT_EQ(settings().NameBoxPrompt, U"Indtast navn og klasse");  // cancelled: the default stays
    EXPECT_TRUE(settings().NameAtTop);
    EXPECT_EQ(window[Menu::Slnavnpudskrifttil1].caption, U"Slå navn på udskrift fra");

    dialogs.inputAnswers = {Text(U"Ida Holm 1.x")};
    EXPECT_EQ(engine.AskNameForPrintout(session), U"Ida Holm 1.x");

    engine.chooseSetting(session, Menu::Slnavnpudskrifttil1);
    EXPECT_FALSE(settings().NameOnPrintout);
    EXPECT_EQ(window[Menu::Slnavnpudskrifttil1].caption, U"Slå navn på udskrift til");
    EXPECT_EQ(settings().NameBoxPrompt, U"Indtast navn og klasse");
    EXPECT_TRUE(settings().NameAtTop);
    EXPECT_EQ(engine.AskNameForPrintout(session), std::nullopt);  // switched off: no name line, not an empty one
}

struct NameCase {
    const char* name;
    Text typed;
    Text line;
};

const NameCase NameCases[] = {
    {"Plain", U"Ida Holm 1.x", U"Ida Holm 1.x"},
    {"NulAndEscapeDropped", U"Ida\0Holm\x1B[2J 1.x"s, U"IdaHolm[2J 1.x"},
    {"LineBreaksJoinTheLine", U"Ida Holm\r\n1.x\n", U"Ida Holm 1.x "},
    {"CutTo100", Text(100'000, U'x'), Text(100, U'x')},
    {"ControlsGoBeforeTheCut", Text(200, U'\x1B') + Text(120, U'y'), Text(100, U'y')},
    {"CutKeepsAnAccentWithItsLetter", Text(99, U'a') + U"e\u0301", Text(99, U'a')},
    {"GreekAndEmojiKept", U"Αλέξης 😀", U"Αλέξης 😀"},
};

class PrintoutName : public EngineTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PrintoutName, IsOnePlainLineOfAtMost100Characters) {
    dialogs.inputAnswers = {std::nullopt, std::nullopt};
    dialogs.confirmAnswers = {true};
    engine.chooseSetting(session, Menu::Slnavnpudskrifttil1);
    dialogs.inputAnswers = {GetParam().typed};
    EXPECT_EQ(engine.AskNameForPrintout(session), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintoutName, ::testing::ValuesIn(NameCases),
                         [](const ::testing::TestParamInfo<NameCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace fagmosaik::test
