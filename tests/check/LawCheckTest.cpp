// What check tells the counsellor about a profile under today's rules once its plans are
// worked out: each direction without a legal plan at its line, with the rule and a way to
// such a plan; the elective offer against bekendtgørelsens § 11; electives no pupil can take.

#include "check/ProfileCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace fagmosaik {
namespace {

// Biologi A - Kemi B has three subjects at A and no elective at A; Samfundsfag A - Engelsk A
// cannot raise a science to B; Informatik B needs Informatik C first, and Informatik C
// as an elective beside Informatik C as a science is no elective at all (§ 12).
constexpr const char* Faulty = R"(regler = "2017"
skole = "Lille Gymnasium"
startaar = 2027

[udbud]
sprog = ["Tysk fortsætter B"]
kunstneriske_fag = ["Musik C"]
naturfag = ["Biologi C", "Informatik C"]

[naturvidenskabeligt]
[[naturvidenskabeligt.retning]]
fag = "Biologi A - Kemi B"

[samfundsvidenskabeligt]
[[samfundsvidenskabeligt.retning]]
fag = "Samfundsfag A - Engelsk A"

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Psykologi C", "Informatik B", "Samfundsfag A"]
)";

struct Expected {
    int line, column;
    Severity severity;
    Problem problem;
    const char* inHint;
};

TEST(LawCheck, FaultsAndWarningsStandAtTheirLines) {
    const CheckedProfile checked = checkProfileText(Faulty, "lille.toml");
    ASSERT_TRUE(checked.todaysPlans);
    const std::vector<Expected> expected{
        {12, 7, Severity::Error, Problem::NoLegalPlan, "R12 (gymnasieloven § 22, stk. 2)"},
        {16, 7, Severity::Error, Problem::NoLegalPlan, "R6 (gymnasieloven § 25, stk. 2)"},
        {18, 1, Severity::Warning, Problem::OfferBelowLaw, "R17 (bekendtgørelsens § 11)"},
        {20, 23, Severity::Warning, Problem::UnusableElective, "R15 (bekendtgørelsens § 12)"},
        {20, 39, Severity::Warning, Problem::UnusableElective, "ingen elev har Samfundsfag på B-niveau"},
    };
    const Diagnostics& d = checked.read.diagnostics;
    ASSERT_EQ(d.size(), expected.size()) << checkReportText("lille.toml", checked);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(d[k].message + "\n" + d[k].hint);
        EXPECT_EQ(d[k].at, (SourcePosition{expected[k].line, expected[k].column}));
        EXPECT_EQ(d[k].severity, expected[k].severity);
        EXPECT_EQ(d[k].problem, expected[k].problem);
        EXPECT_NE(d[k].hint.find(expected[k].inHint), std::string::npos);
    }
    // The way to a plan that breaks the rule, as the pupil would click it.
    EXPECT_NE(d[0].hint.find("vej: Naturvidenskab › Biologi A - Kemi B › Tysk fortsætter B › Musik C › "),
              std::string::npos);
    EXPECT_EQ(exitStatus(d), 1);
}

// Four direction subjects at A, Dansk and Historie, and three slots of new beginner
// languages and Matematik A: a plan with nine subjects at A, one more than the window's
// A row shows. A fourth slot would not fit the band.
constexpr const char* Wide = R"(regler = "2017"
skole = "Lille Gymnasium"
startaar = 2027

[udbud]
sprog = []
kunstneriske_fag = ["Musik C"]
naturfag = ["Biologi C", "Kemi C"]
naturfag_til_b = ["Biologi B"]

[sprogligt]
[[sprogligt.retning]]
fag = "Engelsk A - Spansk begynder A - Tysk fortsætter A - Samfundsfag A"

[[valgfag]]
navn = "Valgfag 1"
fag = ["Italiensk A"]

[[valgfag]]
navn = "Valgfag 2"
fag = ["Kinesisk A"]

[[valgfag]]
navn = "Valgfag 3"
fag = ["Matematik A"]
)";

TEST(LawCheck, APlanWiderThanTheWindowsRowIsRefusedWithItsWay) {
    const CheckedProfile checked = checkProfileText(Wide, "bred.toml");
    const Diagnostics& d = checked.read.diagnostics;
    ASSERT_EQ(d.size(), 2u) << checkReportText("bred.toml", checked);  // and the R17 warning
    EXPECT_EQ(d[0].problem, Problem::PlanTooWide);
    EXPECT_EQ(d[0].at, (SourcePosition{13, 7}));
    EXPECT_EQ(d[0].message, "retningen \"Engelsk A - Spansk begynder A - Tysk fortsætter A - Samfundsfag A\" har en "
                            "plan med 9 fag på A-niveau; planlæggeren viser højst 8");
    EXPECT_NE(d[0].hint.find("Italiensk A › Kinesisk A › Matematik A"), std::string::npos) << d[0].hint;

    const std::string fourSlots = std::string(Wide) + "\n[[valgfag]]\nnavn = \"Valgfag 4\"\nfag = [\"Psykologi C\"]\n";
    const CheckedProfile four = checkProfileText(fourSlots, "bred.toml");
    ASSERT_FALSE(four.read.diagnostics.empty());
    EXPECT_EQ(four.read.diagnostics.front().problem, Problem::TooManySlots);
    EXPECT_EQ(four.read.diagnostics.front().at, (SourcePosition{27, 1}));
}

}  // namespace
}  // namespace fagmosaik
