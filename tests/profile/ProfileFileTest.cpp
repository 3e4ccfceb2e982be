// Reading whole profile files: the school profiles of profiles/ check clean, the
// built-in profile read from its file is exactly the compiled-in one, a file that is
// no TOML is refused at the line where it breaks, and input far beyond any profile is
// refused with a message instead of crashing or hanging.

#include "ProfileTestText.h"
#include "profile/SchoolName.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fagmosaik::test {
namespace {

TEST(ProfileFiles, EverySchoolProfileChecksClean) {
    int profiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FAGMOSAIK_PROFILES_DIR)) {
        if (entry.path().extension() != ".toml") continue;
        ++profiles;
        ProfileReadResult read = readProfileFile(entry.path().string());
        // A profile under today's rules has its own reader, whose checks are all made in reading.
        if (read.rules == RuleSet::Law2017)
            ASSERT_TRUE(read.todays) << entry.path();
        else
            ASSERT_TRUE(read.document) << entry.path();
        if (read.document) checkStatically(*read.document, read.diagnostics);
        for (const Diagnostic& d : read.diagnostics)
            ADD_FAILURE() << entry.path() << ":" << d.at.line << ":" << d.at.column << ": " << d.message;
    }
    EXPECT_GE(profiles, 2);
}

// The generator compiled the build's profile file in; reading the file again must
// give the same profile, table by table.
TEST(ProfileFiles, TheBuildsProfileFileIsTheCompiledInProfile) {
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_TEST_PROFILE);
    ASSERT_TRUE(read.document);
    const SchoolProfile fromFile = schoolProfileOf(*read.document, BuildScrambledSchoolName());
    const SchoolProfile& builtIn = BuiltInProfile();
    EXPECT_EQ(fromFile.scrambledName, builtIn.scrambledName);
    EXPECT_EQ(fromFile.AreaNames, builtIn.AreaNames);
    EXPECT_EQ(fromFile.DirectionNames, builtIn.DirectionNames);
    EXPECT_EQ(fromFile.DirectionArtSubject, builtIn.DirectionArtSubject);
    EXPECT_EQ(fromFile.ThirdSubjectOptions, builtIn.ThirdSubjectOptions);
    EXPECT_EQ(fromFile.ThirdChoiceArtSubject, builtIn.ThirdChoiceArtSubject);
    EXPECT_EQ(fromFile.DirectionNaturalSciences, builtIn.DirectionNaturalSciences);
    EXPECT_EQ(fromFile.ElectivesA, builtIn.ElectivesA);
    EXPECT_EQ(fromFile.ElectivesB, builtIn.ElectivesB);
    EXPECT_EQ(fromFile.ElectivesC, builtIn.ElectivesC);
    EXPECT_EQ(fromFile.ArtisticOffer, builtIn.ArtisticOffer);
    EXPECT_EQ(fromFile.LanguageOffer, builtIn.LanguageOffer);
    EXPECT_EQ(fromFile.MusikWithFirstLanguageDirection, builtIn.MusikWithFirstLanguageDirection);
    EXPECT_EQ(fromFile.ContinuationLanguagesOnlyInArtisticArea, builtIn.ContinuationLanguagesOnlyInArtisticArea);
}

TEST(ProfileFiles, TheBuiltInSchoolHasBothSchoolRules) {
    EXPECT_TRUE(BuiltInProfile().MusikWithFirstLanguageDirection);
    EXPECT_TRUE(BuiltInProfile().ContinuationLanguagesOnlyInArtisticArea);
}

TEST(ProfileFiles, SchoolRulesAreOffWhenLeftOut) {
    const ProfileReadResult read = readProfile("skole = \"X\"\n", "x.toml");
    ASSERT_TRUE(read.document);
    EXPECT_FALSE(read.document->MusikWithFirstLanguageDirection);
    EXPECT_FALSE(read.document->ContinuationLanguagesOnlyInArtisticArea);

    const ProfileReadResult one = readProfile("[skoleregler]\nmusik_med_foerste_sproglige_retning = true\n", "x");
    ASSERT_TRUE(one.document);
    EXPECT_TRUE(one.document->MusikWithFirstLanguageDirection);
    EXPECT_FALSE(one.document->ContinuationLanguagesOnlyInArtisticArea);
}

TEST(ProfileFiles, AnEmptyTextIsNoEntry) {
    const ProfileReadResult read =
        readProfile("[kunstnerisk]\n[[kunstnerisk.plads]]\nretning = \"Musik A\"\nnaturfag = \"\"\n", "x");
    ASSERT_TRUE(read.document);
    const ProfileSlot& slot = read.document->areas[3].slots.at(0);
    EXPECT_TRUE(slot.field(FieldDirection));
    EXPECT_FALSE(slot.field(FieldSciences));
}

TEST(ProfileFiles, AMissingFileIsUnreadable) {
    const ProfileReadResult read = readProfileFile("/nonexistent/skoleprofil.toml");
    EXPECT_FALSE(read.document);
    ASSERT_EQ(read.diagnostics.size(), 1u);
    EXPECT_EQ(read.diagnostics[0].problem, Problem::Unreadable);
    EXPECT_EQ(exitStatus(read.diagnostics), 2);
}

TEST(ProfileFiles, AFileThatIsNoTomlIsRefusedWhereItBreaks) {
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_PROFILE_TEST_DATA "/not-toml.toml");
    EXPECT_FALSE(read.document);
    ASSERT_EQ(read.diagnostics.size(), 1u);
    EXPECT_EQ(read.diagnostics[0].problem, Problem::Syntax);
    EXPECT_EQ(read.diagnostics[0].at.line, 4);
    EXPECT_EQ(exitStatus(read.diagnostics), 2);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct RefusedCase {
    const char* name;
    std::string content;
    Problem problem;
};

class RefusedInput : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInput, GivesOneMessageAndExitStatus2) {
    const Diagnostics diagnostics = checkText(GetParam().content);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].problem, GetParam().problem);
    EXPECT_FALSE(diagnostics[0].message.empty());
    EXPECT_EQ(exitStatus(diagnostics), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedInput,
    testing::Values(
        RefusedCase{"overSizeLimit", repeated("# kommentar\n", MaxProfileFileBytes / 12 + 1), Problem::TooLarge},
        // Valid TOML whose tables would nest 100000 deep.
        RefusedCase{"deepDottedKey", "a" + repeated(".a", 100000) + " = 1\n", Problem::TooLarge},
        RefusedCase{"deepTableHeader", "[a" + repeated(".a", 100000) + "]\n", Problem::TooLarge},
        RefusedCase{"thousandsOfEntries", "valgfag_a = [" + repeated("\"Biologi\", ", 5000) + "]\n", Problem::TooLarge},
        RefusedCase{"thousandsOfKeys", repeated("[[sprogligt.plads]]\n", 3000), Problem::TooLarge},
        RefusedCase{"hugeText", "skole = \"" + std::string(200000, 'x') + "\"\n", Problem::TooLarge},
        RefusedCase{"deepArrays", "a = " + repeated("[", 50000) + repeated("]", 50000) + "\n", Problem::Syntax},
        RefusedCase{"deepInlineTables", "a = " + repeated("{b = ", 1000) + "1" + repeated("}", 1000) + "\n",
                    Problem::Syntax},
        // A Danish letter right after a bare key reaches a branch the parser thought unreachable.
        RefusedCase{"danishLetterAfterKey", "[udbud\xc3\xb8]\nnavn\xc3\xa6 = 1\n", Problem::Syntax},
        RefusedCase{"notUtf8", "skole = \"\xff\xfe\"\n", Problem::NotUtf8},
        RefusedCase{"duplicateKey", "skole = \"A\"\nskole = \"B\"\n", Problem::Syntax},
        RefusedCase{"nulByte", std::string("skole = \"A\0\"\n", 13), Problem::Syntax}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fagmosaik::test
