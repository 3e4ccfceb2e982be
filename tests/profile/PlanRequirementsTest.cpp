// The school's requirements ([krav]): which plans meet them, how the file's table is
// read, each mistake in it reported once at its place, and the guide's list of
// foreign languages is the one the requirements count.

#include "ProfileTestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fagmosaik::test {
namespace {

using namespace subject;
using Kind = PlanRequirement::Kind;

PlanRequirement atLeast(SubjectIndex s, Level level, int exemptingLanguages = 0) {
    PlanRequirement r;
    r.kind = Kind::Subject;
    r.subject = s;
    r.level = level;
    r.exemptingLanguages = exemptingLanguages;
    return r;
}

PlanRequirement subjectsAtA(int n) {
    PlanRequirement r;
    r.kind = Kind::SubjectsAtA;
    r.subjectsAtA = n;
    return r;
}

struct MeetCase {
    const char* name;
    PlanRequirement requirement;
    SubjectSet a, b, c;
    bool meets;
};

class PlanMeets : public testing::TestWithParam<MeetCase> {};

TEST_P(PlanMeets, TheRequirementOrNot) {
    const MeetCase& m = GetParam();
    EXPECT_EQ(meets(m.requirement, m.a, m.b, m.c), m.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanMeets,
    testing::Values(
        MeetCase{"subjectAboveTheLevel", atLeast(Matematik, LevelB), {Matematik}, {}, {}, true},
        MeetCase{"subjectAtTheLevel", atLeast(Matematik, LevelB), {}, {Matematik}, {}, true},
        MeetCase{"subjectBelowTheLevel", atLeast(Matematik, LevelB), {}, {}, {Matematik}, false},
        MeetCase{"subjectNotInThePlan", atLeast(Biologi, LevelC), {Dansk}, {Engelsk}, {Matematik}, false},
        MeetCase{"levelAAsksForA", atLeast(Matematik, LevelA), {}, {Matematik}, {}, false},
        MeetCase{"threeLanguagesExempt",
                 atLeast(Matematik, LevelB, 3),
                 {Spansk, Engelsk},
                 {TyskFortsaetter},
                 {Matematik},
                 true},
        MeetCase{"twoLanguagesAreNotThree", atLeast(Matematik, LevelB, 3), {Spansk}, {Engelsk}, {Matematik}, false},
        MeetCase{
            "classicalLanguagesCount", atLeast(Matematik, LevelB, 3), {Graesk, Latin}, {Engelsk}, {Matematik}, true},
        MeetCase{
            "aLanguageAtCDoesNotCount", atLeast(Matematik, LevelB, 3), {Spansk}, {Engelsk}, {Matematik, Latin}, false},
        MeetCase{
            "danskIsNoForeignLanguage", atLeast(Matematik, LevelB, 3), {Dansk, Spansk}, {Engelsk}, {Matematik}, false},
        MeetCase{
            "noExemptionWithoutANumber", atLeast(Matematik, LevelB), {Spansk, Latin}, {Engelsk}, {Matematik}, false},
        MeetCase{"enoughSubjectsAtA", subjectsAtA(4), {Dansk, Historie, Biologi, Engelsk}, {}, {}, true},
        MeetCase{"tooFewSubjectsAtA", subjectsAtA(4), {Dansk, Historie, Biologi}, {Engelsk, Kemi}, {}, false}),
    [](const auto& test) { return std::string(test.param.name); });

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The built-in profile with a [krav] table after it.
std::string builtInWith(std::string_view requirements) {
    return fileText(FAGMOSAIK_TEST_PROFILE) + "\n" + std::string(requirements);
}

TEST(RequirementsFile, AreReadInTheFilesOrderWithTheirPlaces) {
    const std::string content = builtInWith(R"([krav]
mindst_a_fag = 4

[[krav.fag]]
mindst = "Matematik B"
medmindre_fremmedsprog = 3

[[krav.fag]]
mindst = "Dansk A"
)");
    const ProfileReadResult read = readProfile(content, "test.toml");
    ASSERT_TRUE(read.document);
    EXPECT_TRUE(read.diagnostics.empty());
    const std::vector<PlanRequirement>& r = read.document->requirements;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Kind::SubjectsAtA);
    EXPECT_EQ(r[0].subjectsAtA, 4);
    EXPECT_EQ(r[0].at, positionOf(content, "mindst_a_fag = 4", 15));
    EXPECT_EQ(r[1].kind, Kind::Subject);
    EXPECT_EQ(r[1].subject, Matematik);
    EXPECT_EQ(r[1].level, LevelB);
    EXPECT_EQ(r[1].exemptingLanguages, 3);
    EXPECT_EQ(r[1].at, positionOf(content, "mindst = \"Matematik B\"", 9));
    EXPECT_EQ(requirementText(r[1]), "Matematik på mindst B-niveau, medmindre planen har mindst 3 fremmedsprog");
    EXPECT_EQ(r[2].subject, Dansk);
    EXPECT_EQ(r[2].level, LevelA);
    EXPECT_EQ(r[2].exemptingLanguages, 0);
    EXPECT_EQ(requirementText(r[2]), "Dansk på A-niveau");
}

TEST(RequirementsFile, WithoutTheTableTheSchoolHasNone) {
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_TEST_PROFILE);
    ASSERT_TRUE(read.document);
    EXPECT_TRUE(read.document->requirements.empty());
}

struct MistakeCase {
    const char* name;
    std::string_view requirements;  // the [krav] table after the built-in profile
    Problem problem;
    std::string_view marker;  // the reported place is the marker's first character...
    std::size_t offset;       // ...moved on by this many characters
};

class RequirementsMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(RequirementsMistake, IsReportedOnceAtItsPlace) {
    const MistakeCase& m = GetParam();
    const std::string content = builtInWith(m.requirements);
    const Diagnostics diagnostics = checkText(content);
    std::string messages;
    for (const Diagnostic& d : diagnostics) messages += d.message + "\n";
    ASSERT_EQ(diagnostics.size(), 1u) << messages;
    EXPECT_EQ(problemCode(diagnostics[0].problem), std::string(problemCode(m.problem)));
    EXPECT_EQ(diagnostics[0].at, positionOf(content, m.marker, m.offset)) << diagnostics[0].message;
    EXPECT_FALSE(diagnostics[0].message.empty());
    EXPECT_FALSE(diagnostics[0].hint.empty());
    EXPECT_EQ(exitStatus(diagnostics), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RequirementsMistake,
    testing::Values(
        MistakeCase{"unknownSubject", "[[krav.fag]]\nmindst = \"Matematk B\"\n", Problem::UnknownSubject,
                    "\"Matematk B", 0},
        MistakeCase{"shortForm", "[[krav.fag]]\nmindst = \"Mat B\"\n", Problem::UnknownSubject, "\"Mat B", 0},
        MistakeCase{"noLevel", "[[krav.fag]]\nmindst = \"Matematik\"\n", Problem::MissingLevel,
                    "mindst = \"Matematik\"", 9},
        MistakeCase{"noSuchLevel", "[[krav.fag]]\nmindst = \"Matematik D\"\n", Problem::BadLevel, "D\"", 0},
        MistakeCase{"lowerCaseLevel", "[[krav.fag]]\nmindst = \"Matematik b\"\n", Problem::BadLevel, "b\"", 0},
        MistakeCase{"noSubject", "[[krav.fag]]\nmindst = \"\"\n", Problem::EmptyItem, "\"\"", 0},
        MistakeCase{"subjectNotAText", "[[krav.fag]]\nmindst = 3\n", Problem::WrongType, "mindst = 3", 9},
        MistakeCase{"noAtLeast", "[[krav.fag]]\nmedmindre_fremmedsprog = 3\n", Problem::MissingEntry, "[[krav.fag]]",
                    0},
        MistakeCase{"numberAsText", "[[krav.fag]]\nmindst = \"Matematik B\"\nmedmindre_fremmedsprog = \"3\"\n",
                    Problem::WrongType, "\"3\"", 0},
        MistakeCase{"moreLanguagesThanTheCatalogue",
                    "[[krav.fag]]\nmindst = \"Matematik B\"\nmedmindre_fremmedsprog = 15\n", Problem::NumberOutOfRange,
                    "15", 0},
        MistakeCase{"noSubjectsAtA", "[krav]\nmindst_a_fag = 0\n", Problem::NumberOutOfRange, "mindst_a_fag = 0", 15},
        MistakeCase{"fractionOfSubjects", "[krav]\nmindst_a_fag = 4.5\n", Problem::WrongType, "4.5", 0},
        MistakeCase{"longFractionOfSubjects", "[krav]\nmindst_a_fag = 4.000_000_000_000_000_000_000_01e-3\n",
                    Problem::WrongType, "4.000", 0},
        MistakeCase{"unknownKeyInTheTable", "[krav]\nmindst_a_fg = 4\n", Problem::UnknownKey, "mindst_a_fg", 0},
        MistakeCase{"unknownKeyInARequirement", "[[krav.fag]]\nmindst = \"Matematik B\"\nundtagen = 3\n",
                    Problem::UnknownKey, "undtagen", 0},
        MistakeCase{"requirementNotATable", "[krav]\nfag = \"Matematik B\"\n", Problem::WrongType,
                    "fag = \"Matematik B\"", 6}),
    [](const auto& test) { return std::string(test.param.name); });

// The guide says which subjects count as foreign languages; it must name exactly the
// ones the requirements count, in the catalogue's order.
TEST(RequirementsGuide, NamesExactlyTheForeignLanguagesThatCount) {
    const std::string guide = fileText(FAGMOSAIK_DOCS_DIR "/skoleprofil.md");
    const std::string lead = "Som fremmedsprog tæller: ";
    const auto start = guide.find(lead);
    ASSERT_NE(start, std::string::npos);
    const auto end = guide.find('.', start);
    std::string expected;
    for (SubjectIndex s : rules::ForeignLanguages.members())
        expected += (expected.empty() ? "" : ", ") + toUtf8(SubjectNames[s]);
    EXPECT_EQ(guide.substr(start + lead.size(), end - start - lead.size()), expected);
}

}  // namespace
}  // namespace fagmosaik::test
