// The school's requirements proven on the walk of the built-in profile: a [krav]
// table that all its final plans meet gives no error; one that some break gives an
// error at each direction with such a plan, and the path it reports, clicked as a
// pupil would, ends in a plan that breaks the requirement.

#include "check/RequirementCheck.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "explore/ClickPath.h"
#include "explore/PathDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fagmosaik::test {
namespace {

using namespace subject;

const explore::Report& builtInWalk() {
    static const explore::Report report = explore::exploreProfile(BuiltInProfile());
    return report;
}

// The built-in profile file with a [krav] table after it.
std::string builtInWith(std::string_view requirements) {
    std::ifstream in(FAGMOSAIK_TEST_PROFILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\n" +
           std::string(requirements);
}

Diagnostics provenOnTheBuiltInWalk(const std::string& content, std::size_t requirements) {
    const ProfileReadResult read = readProfile(content, "test.toml");
    EXPECT_TRUE(read.document && read.diagnostics.empty());
    if (!read.document) return {};
    EXPECT_EQ(read.document->requirements.size(), requirements);
    Diagnostics diagnostics;
    addRequirementDiagnostics(*read.document, builtInWalk(), diagnostics);
    return diagnostics;
}

// Line and column of marker's first character moved on by offset (all ASCII before it).
SourcePosition positionOf(const std::string& content, std::string_view marker, int offset) {
    const auto at = content.find(marker);
    if (at == std::string::npos) return {-1, -1};
    const auto lineStart = content.rfind('\n', at);
    const int line =
        1 + static_cast<int>(std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    return {line, static_cast<int>(at - (lineStart == std::string::npos ? 0 : lineStart + 1)) + 1 + offset};
}

TEST(SchoolRequirements, TheBuiltInProfileMeetsWhatAllItsPlansHold) {
    // Matematik C ends 376 plans, each with two foreign languages: they meet the
    // Matematik requirement only through its exemption.
    const Diagnostics d = provenOnTheBuiltInWalk(builtInWith(R"([krav]
mindst_a_fag = 4

[[krav.fag]]
mindst = "Dansk A"

[[krav.fag]]
mindst = "Matematik B"
medmindre_fremmedsprog = 2
)"),
                                                 3);
    for (const Diagnostic& diagnostic : d) ADD_FAILURE() << diagnostic.message;
}

TEST(SchoolRequirements, APlanThatBreaksOneIsReportedAtItsDirectionWithTheShortestPath) {
    const std::string content = builtInWith(R"([krav]
[[krav.fag]]
mindst = "Matematik B"
medmindre_fremmedsprog = 3
)");
    const Diagnostics d = provenOnTheBuiltInWalk(content, 1);
    // The four directions without Matematik B, whose plans hold two foreign languages.
    const std::vector<std::string_view> directions = {
        "Engelsk A - Mediefag B - Samfundsfag B", "Engelsk A -  Spansk Begynder A - Billedkunst C",
        "Tysk Fortsætter A - Engelsk A - Psykologi B", "Engelsk A - Musik A - Retorik C"};
    ASSERT_EQ(d.size(), directions.size());
    for (std::size_t k = 0; k < d.size(); ++k) {
        EXPECT_EQ(d[k].severity, Severity::Error);
        EXPECT_EQ(d[k].problem, Problem::RequirementBroken);
        EXPECT_EQ(d[k].at, positionOf(content, "retning = \"" + std::string(directions[k]), 10));
    }
    const int requirementLine = positionOf(content, "mindst = \"Matematik B\"", 0).line;
    EXPECT_EQ(d[0].message,
              "en færdig plan opfylder ikke kravet \"Matematik på mindst B-niveau, medmindre planen har "
              "mindst 3 fremmedsprog\" (linje " +
                  std::to_string(requirementLine) + ") i retningen \"Engelsk A - Mediefag B - Samfundsfag B\"");
    EXPECT_EQ(d[0].hint,
              "planen har Matematik på C-niveau og 2 fremmedsprog (Engelsk, Fransk Begynder)\n"
              "  ret retningens fag eller udbuddet, så alle dens planer opfylder kravet, fx med Matematik B blandt "
              "retningens fag eller med så mange sprog blandt dem, at hver plan har mindst 3 fremmedsprog\n"
              "  vej: Samfundsvidenskabelige › Engelsk A - Mediefag B - Samfundsfag B › Fransk Begynder › "
              "Biologi › Astronomi C");

    // Each reported path, clicked, ends in a plan with Matematik at C and two foreign languages.
    for (const Diagnostic& diagnostic : d) {
        const Text path = fromUtf8(diagnostic.hint.substr(diagnostic.hint.find("vej: ") + 5));
        std::vector<Text> steps;
        for (std::size_t start = 0;;) {
            const std::size_t end = path.find(U" › ", start);
            steps.push_back(path.substr(start, end - start));
            if (end == Text::npos) break;
            start = end + 3;
        }
        ASSERT_GE(steps.size(), 3u);
        SCOPED_TRACE(toUtf8(steps[1]));
        const auto area = std::find_if(builtInWalk().directions.begin(), builtInWalk().directions.end(),
                                       [&](const explore::DirectionReport& r) { return r.direction == steps[1]; });
        ASSERT_NE(area, builtInWalk().directions.end());
        EXPECT_EQ(area->areaCaption, steps[0]);
        explore::Path picks;
        for (std::size_t k = 2; k < steps.size(); ++k)
            picks.push_back({explore::Action::Kind::Pick, steps[k], std::nullopt});
        explore::PathDialogs dialogs;
        Session s;
        ChoiceEngine(BuiltInProfile(), dialogs).FormCreate(s);
        explore::clickPath(BuiltInProfile(), s, area->area, steps[1], picks);
        EXPECT_TRUE(planFinished(s));
        EXPECT_TRUE(s.plan().PlanC.contains(Matematik));
        EXPECT_EQ(SubjectCount(foreignLanguagesOf(s.plan().PlanA, s.plan().PlanB)), 2);
    }
}

// The hint names what the direction could hold to meet the requirement, and the exemption.
TEST(SchoolRequirements, TheHintSaysHowTheDirectionCanMeetTheRequirement) {
    struct MendCase {
        std::string_view requirements;
        std::string_view mend;
    };
    const MendCase cases[] = {
        {"[krav]\n[[krav.fag]]\nmindst = \"Matematik B\"\nmedmindre_fremmedsprog = 3\n",
         "fx med Matematik B blandt retningens fag eller med så mange sprog blandt dem, at hver plan har mindst 3 "
         "fremmedsprog"},
        {"[krav]\n[[krav.fag]]\nmindst = \"Fysik B\"\n", "fx med Fysik B blandt retningens fag"},
        {"[krav]\n[[krav.fag]]\nmindst = \"Engelsk A\"\n", "fx med Engelsk A blandt retningens fag"},
        {"[krav]\nmindst_a_fag = 5\n", "fx med flere fag på A-niveau blandt retningens fag"},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.requirements);
        const Diagnostics d = provenOnTheBuiltInWalk(builtInWith(c.requirements), 1);
        ASSERT_FALSE(d.empty());
        for (const Diagnostic& diagnostic : d)
            EXPECT_NE(diagnostic.hint.find("\n  ret retningens fag eller udbuddet, så alle dens planer opfylder kravet, " +
                                           std::string(c.mend) + "\n  vej: "),
                      std::string::npos)
                << diagnostic.hint;
    }
}

TEST(SchoolRequirements, EveryDirectionWithAPlanBelowTheNumberOfSubjectsAtAIsReportedOnce) {
    // Every direction of the built-in school has plans with four subjects at A and none with fewer.
    const Diagnostics d = provenOnTheBuiltInWalk(builtInWith("[krav]\nmindst_a_fag = 5\n"), 1);
    ASSERT_EQ(d.size(), builtInWalk().directions.size());
    for (std::size_t k = 0; k < d.size(); ++k) {
        EXPECT_NE(d[k].message.find("\"mindst 5 fag på A-niveau\""), std::string::npos) << d[k].message;
        EXPECT_NE(d[k].message.find(toUtf8(builtInWalk().directions[k].direction)), std::string::npos);
        EXPECT_EQ(d[k].hint.rfind("planen har 4 fag på A-niveau (", 0), 0u) << d[k].hint;
    }
}

}  // namespace
}  // namespace fagmosaik::test
