#include "profile/ProfileReport.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

const Diagnostic unknownSubject{
    {12, 9}, Severity::Error, Problem::UnknownSubject, "ukendt fag \"Biolgi\"", "mente du \"Biologi\"?"};
const Diagnostic sharedRow{{3, 1}, Severity::Warning, Problem::SharedRow, "valgmulighed 2 deler plads", "ryk den"};
const Diagnostic missingSchool{{}, Severity::Error, Problem::MissingEntry, "\"skole\" mangler i filen", ""};

TEST(TextReport, SummaryFirstThenErrorsBeforeWarningsInCompilerForm) {
    EXPECT_EQ(textReport("skoleprofil.toml", {sharedRow, unknownSubject, missingSchool}),
              "skoleprofil.toml: 2 fejl og 1 advarsel; planlæggeren kan ikke bruge profilen, før fejlene er "
              "rettet\n"
              "skoleprofil.toml: fejl: \"skole\" mangler i filen\n"
              "skoleprofil.toml:12:9: fejl: ukendt fag \"Biolgi\"\n"
              "  mente du \"Biologi\"?\n"
              "skoleprofil.toml:3:1: advarsel: valgmulighed 2 deler plads\n"
              "  ryk den\n");
}

TEST(TextReport, CleanAndUnusableFilesSayItInOneLine) {
    EXPECT_EQ(textReport("a.toml", {}), "a.toml: ingen fejl\n");
    const Diagnostic syntax{{2, 3}, Severity::Error, Problem::Syntax, "filen er ikke gyldig TOML: x", "ret"};
    EXPECT_EQ(textReport("a.toml", {syntax}),
              "a.toml: filen kan ikke bruges som skoleprofil\na.toml:2:3: fejl: filen er ikke gyldig TOML: x\n  ret\n");
}

TEST(TextReport, ShowsAtMost100Problems) {
    const std::string report = textReport("a.toml", Diagnostics(150, unknownSubject));
    EXPECT_NE(report.find("… og 50 problemer mere\n"), std::string::npos);
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1 + 2 * 100 + 1);
}

TEST(JsonReport, HoldsEveryDiagnosticWithItsKind) {
    EXPECT_EQ(jsonReport("a.toml", {sharedRow, unknownSubject}),
              "{\"file\": \"a.toml\", \"status\": 1, \"errors\": 1, \"warnings\": 1, \"diagnostics\": ["
              "{\"line\": 12, \"column\": 9, \"severity\": \"error\", \"kind\": \"unknown-subject\", "
              "\"message\": \"ukendt fag \\\"Biolgi\\\"\", \"hint\": \"mente du \\\"Biologi\\\"?\"}, "
              "{\"line\": 3, \"column\": 1, \"severity\": \"warning\", \"kind\": \"shared-row\", "
              "\"message\": \"valgmulighed 2 deler plads\", \"hint\": \"ryk den\"}]}\n");
}

TEST(JsonReport, EscapesControlCharactersAndMendsBrokenUtf8) {
    const std::string json = jsonReport("a\tb\xff.toml", {});
    EXPECT_EQ(json,
              "{\"file\": \"a\\u0009b\xEF\xBF\xBD.toml\", \"status\": 0, \"errors\": 0, \"warnings\": 0, "
              "\"diagnostics\": []}\n");
}

}  // namespace
}  // namespace fagmosaik
