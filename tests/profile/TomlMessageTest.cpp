// A file that is no TOML is told in Danish: the parser's English description of the
// mistakes a counsellor makes, each with a hint that leads to the mend, a description
// never seen before still in Danish, and a file in another encoding at its first
// stray byte with the hint to save it as UTF-8.

#include "ProfileTestText.h"
#include "profile/TomlMessage.h"

#include <gtest/gtest.h>

namespace fagmosaik::test {
namespace {

struct MistakeCase {
    const char* name;
    std::string content;
    SourcePosition at;
    std::string message;
    std::string_view hint;  // a piece of the hint
};

class TomlMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(TomlMistake, IsToldInDanishAtItsPlaceWithAHint) {
    const MistakeCase& c = GetParam();
    const Diagnostics d = checkText(c.content);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].problem, Problem::Syntax);
    EXPECT_EQ(d[0].at, c.at);
    EXPECT_EQ(d[0].message, c.message);
    EXPECT_NE(d[0].hint.find(c.hint), std::string::npos) << d[0].hint;
    EXPECT_EQ(exitStatus(d), 2);
}

const MistakeCase mistakes[] = {
    {"textWithoutQuotes",
     "[sprogligt]\nnavn = sproglige\n",
     {2, 8},
     "filen er ikke gyldig TOML: værdien er hverken en tekst i anførselstegn, en liste, et tal eller true/false "
     "(i en værdi)",
     "en tekst skal stå i lige anførselstegn"},
    // "na..." is read as the start of "nan", the number.
    {"textWithoutQuotesLikeANumber",
     "[sprogligt]\nnavn = naturvidenskabelige\n",
     {2, 10},
     "filen er ikke gyldig TOML: \"nat\" er hverken en tekst i anførselstegn, et tal eller true/false (i en værdi)",
     "en tekst skal stå i lige anførselstegn"},
    {"typographicQuotes",
     "skole = “Nordfyns Gymnasium”\n",
     {1, 9},
     "filen er ikke gyldig TOML: værdien er hverken en tekst i anførselstegn, en liste, et tal eller true/false "
     "(i en værdi)",
     "brug lige anførselstegn (\")"},
    {"textWithoutClosingQuote",
     "skole = \"Nordfyns Gymnasium\n[udbud]\n",
     {1, 28},
     "filen er ikke gyldig TOML: teksten mangler sit slutanførselstegn",
     "afslut teksten med et anførselstegn"},
    {"keyWithBlank",
     "[udbud]\nkunstneriske fag = [\"Musik\"]\n",
     {2, 14},
     "filen er ikke gyldig TOML: efter nøglen skal stå \"=\", men der står \"f\" (i en linje med nøgle = værdi)",
     "en nøgle skrives i ét ord uden mellemrum"},
    {"keyWithDanishLetter",
     "[udbud]\nvalgfag_å = []\n",
     {2, 9},
     "filen er ikke gyldig TOML: efter nøglen skal stå \"=\", men der står \"å\" (i en linje med nøgle = værdi)",
     "nøglerne skrives uden æ, ø og å"},
    {"listWithoutComma",
     "[udbud]\nsprog = [\"Spansk\" \"Tysk Fortsætter\"]\n",
     {2, 19},
     "filen er ikke gyldig TOML: her står et anførselstegn, hvor der skulle stå et komma eller \"]\" (i en liste)",
     "skriv fagene med komma imellem"},
    {"listWithTwoCommas",
     "[udbud]\nsprog = [\"Spansk\",, \"Tysk Fortsætter\"]\n",
     {2, 19},
     "filen er ikke gyldig TOML: her står et komma, hvor der skulle stå et fag eller \"]\" (i en liste)",
     "fjern det overskydende komma"},
    {"listNotClosed",
     "[udbud]\nsprog = [\"Spansk\"\n",
     {2, 19},
     "filen er ikke gyldig TOML: filen slutter for tidligt (i en liste)",
     "mangler der et anførselstegn eller en klamme"},
    {"headerNotClosed",
     "skole = \"A\"\n[udbud\n",
     {2, 7},
     "filen er ikke gyldig TOML: her skal stå \"]\", men der står et linjeskift (i en overskrift i klammer)",
     "ret stavemåden på stedet"},
    {"headerTwice",
     "[udbud]\n[udbud]\n",
     {2, 1},
     "filen er ikke gyldig TOML: overskriften [udbud] står to gange (i en overskrift i klammer)",
     "skriv hver overskrift kun én gang"},
    {"keyTwice",
     "skole = \"A\"\nskole = \"B\"\n",
     {2, 9},
     "filen er ikke gyldig TOML: nøglen \"skole\" står to gange (i en linje med nøgle = værdi)",
     "skriv hver nøgle kun én gang"},
    {"twoKeysOnALine",
     "skole = \"A\" kunstneriske_fag = []\n",
     {1, 13},
     "filen er ikke gyldig TOML: her står \"k\", hvor linjen skulle slutte (i en linje med nøgle = værdi)",
     "hver nøgle og hver overskrift står på sin egen linje"},
    {"backslashInText",
     "skole = \"Nord\\Syd\"\n",
     {1, 15},
     "filen er ikke gyldig TOML: ukendt kode \\S i teksten (i en tekst)",
     "skriv \\\\ for selve skråstregen"},
    {"valueMissing",
     "skole =\n",
     {1, 8},
     "filen er ikke gyldig TOML: efter \"=\" mangler værdien; der står et linjeskift (i en linje med nøgle = værdi)",
     "en tekst skal stå i lige anførselstegn"},
    {"invisibleControlCharacter",
     "skole = \"A\"\n\x01\n",
     {2, 1},
     "filen er ikke gyldig TOML: linjen begynder med et usynligt styretegn (\\u0001); en linje begynder med en "
     "nøgle, en overskrift i klammer eller # for en kommentar",
     "ret stavemåden på stedet"},
    // The web module reads fractions with a routine of its own (TomlCharconv.h): one too
    // large for any number is the same mistake there.
    {"fractionTooLarge",
     "[krav]\nmindst_a_fag = 1e999\n",
     {2, 21},
     "filen er ikke gyldig TOML: tallet 1e999 er for stort (i en værdi)",
     "i lige anførselstegn"},
};

INSTANTIATE_TEST_SUITE_P(Table, TomlMistake, testing::ValuesIn(mistakes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TomlMessage, ADescriptionNeverSeenBeforeIsStillDanish) {
    const TomlMessage inArray = tomlMessage("Error while parsing array: a reason of a later version", U'x');
    EXPECT_EQ(inArray.problem, Problem::Syntax);
    EXPECT_EQ(inArray.message, "filen er ikke gyldig TOML (i en liste)");
    EXPECT_EQ(inArray.hint, "ret stavemåden på stedet; formatet er beskrevet i docs/skoleprofil.md");

    const TomlMessage anywhere = tomlMessage("Something else went wrong", U'x');
    EXPECT_EQ(anywhere.message, "filen er ikke gyldig TOML");
    EXPECT_EQ(anywhere.hint, inArray.hint);
}

TEST(TomlMessage, TheParsersUtf8WordsAskForUtf8) {
    const TomlMessage told = tomlMessage("Encountered invalid utf-8 sequence", U'x');
    EXPECT_EQ(told.problem, Problem::NotUtf8);
    EXPECT_EQ(told.hint, SaveAsUtf8Hint);
}

// A counsellor's file saved in Windows-1252: "ø" is the one byte 0xF8.
TEST(TomlMessage, AFileThatIsNoUtf8IsToldAtItsFirstStrayByte) {
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_PROFILE_TEST_DATA "/not-utf8.toml");
    EXPECT_FALSE(read.document);
    ASSERT_EQ(read.diagnostics.size(), 1u);
    const Diagnostic& d = read.diagnostics[0];
    EXPECT_EQ(d.problem, Problem::NotUtf8);
    EXPECT_EQ(d.at, (SourcePosition{4, 11}));
    EXPECT_EQ(d.message, "filen er ikke gemt som UTF-8: her står byten 0xF8, som i Windows-1252 er \"ø\"");
    EXPECT_EQ(d.hint, SaveAsUtf8Hint);
    EXPECT_EQ(exitStatus(read.diagnostics), 2);
}

}  // namespace
}  // namespace fagmosaik::test
