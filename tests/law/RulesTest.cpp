// The law as code: each row takes a legal plan of one main area, changes it, and
// states exactly which of the rules R1-R16 the result breaks.

#include "law/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fagmosaik::law {
void PrintTo(Rule rule, std::ostream* os) {
    *os << ruleId(rule);
}
}  // namespace fagmosaik::law

using namespace fagmosaik;
using namespace fagmosaik::law;
using namespace fagmosaik::today;

namespace {

constexpr AreaIndex SocialScienceArea = 1;
constexpr AreaIndex ArtisticArea = 3;

class PlanBuilder {
public:
    // The subjects of gymnasieloven § 25, stk. 1, nr. 1-9.
    explicit PlanBuilder(AreaIndex area) {
        m_plan.area = area;
        const std::pair<SubjectIndex, Level> mandatorySubjects[] = {
            {Dansk, LevelA},     {Engelsk, LevelB},         {Fysik, LevelC},    {Historie, LevelA},   {Idraet, LevelC},
            {Matematik, LevelB}, {Oldtidskundskab, LevelC}, {Religion, LevelC}, {Samfundsfag, LevelC}};
        for (auto [subject, level] : mandatorySubjects) mandatory(subject, level);
    }

    PlanBuilder& add(SubjectIndex subject, Level level, Origin origin) {
        m_plan.entries.push_back({subject, level, origin});
        return *this;
    }
    PlanBuilder& direction(SubjectIndex s, Level l) { return add(s, l, Origin::Direction); }
    PlanBuilder& language(SubjectIndex s, Level l) { return add(s, l, Origin::Language); }
    PlanBuilder& artistic(SubjectIndex s, Level l) { return add(s, l, Origin::Artistic); }
    PlanBuilder& science(SubjectIndex s, Level l) { return add(s, l, Origin::Science); }
    PlanBuilder& raise(SubjectIndex s, Level l) { return add(s, l, Origin::ScienceRaise); }
    PlanBuilder& elective(SubjectIndex s, Level l) { return add(s, l, Origin::Elective); }
    PlanBuilder& mandatory(SubjectIndex s, Level l) { return add(s, l, Origin::Mandatory); }
    // Takes every entry of the subject out.
    PlanBuilder& drop(SubjectIndex subject) {
        std::erase_if(m_plan.entries, [subject](const PlanEntry& e) { return e.subject == subject; });
        return *this;
    }
    PlanBuilder& inArea(AreaIndex area) {
        m_plan.area = area;
        return *this;
    }
    LawPlan build() const { return m_plan; }

private:
    LawPlan m_plan;
};

// "Matematik A - Fysik B - Kemi B": Kemi B and Biologi C with Fysik B, Kemi raised to A,
// so the levels are A, B and C (R8). Foreign languages: Engelsk, Tysk fortsætter.
PlanBuilder naturvidenskab() {
    PlanBuilder p(NaturalScienceArea);
    p.direction(Matematik, LevelA).direction(Fysik, LevelB).direction(Kemi, LevelB);
    p.language(TyskFortsaetter, LevelB).artistic(Musik, LevelC).science(Biologi, LevelC);
    p.elective(Kemi, LevelA).elective(Psykologi, LevelC);
    return p;
}

// "Samfundsfag A - Engelsk A": two foreign languages, so a science raised to B (R6).
PlanBuilder samfundsvidenskab() {
    PlanBuilder p(SocialScienceArea);
    p.direction(Samfundsfag, LevelA).direction(Engelsk, LevelA);
    p.language(SpanskBegynder, LevelA).artistic(Billedkunst, LevelC);
    p.science(Biologi, LevelC).science(Kemi, LevelC).raise(Biologi, LevelB);
    p.elective(Psykologi, LevelC).elective(Filosofi, LevelC);
    return p;
}

// "Engelsk A - Tysk fortsætter A - Samfundsfag B": the direction's language meets R3 (D3).
PlanBuilder sprog() {
    PlanBuilder p(LanguageArea);
    p.direction(Engelsk, LevelA).direction(TyskFortsaetter, LevelA).direction(Samfundsfag, LevelB);
    p.artistic(Dramatik, LevelC).science(Biologi, LevelC).science(Naturgeografi, LevelC).raise(Biologi, LevelB);
    p.elective(Psykologi, LevelC);
    return p;
}

// "Musik A - Engelsk A": the direction's Musik meets R4 (D3).
PlanBuilder kunst() {
    PlanBuilder p(ArtisticArea);
    p.direction(Musik, LevelA).direction(Engelsk, LevelA);
    p.language(FranskBegynder, LevelA);
    p.science(Biologi, LevelC).science(Naturgeografi, LevelC).raise(Naturgeografi, LevelB);
    p.elective(Psykologi, LevelC);
    return p;
}

// Naturvidenskab with "Bioteknologi A - Matematik A - Fysik B": Bioteknologi A stands for
// Biologi B and Kemi B, so with Fysik B all are at B (R8, R9).
PlanBuilder bioteknologi() {
    PlanBuilder p = naturvidenskab();
    p.drop(Kemi).drop(Biologi).direction(Bioteknologi, LevelA);
    return p;
}

// Kunst with Geovidenskab A for Fysik B and Naturgeografi B: one nr. 12 science at B and
// Fysik at B, which R7 lets do for two (R9).
PlanBuilder geovidenskab() {
    PlanBuilder p = kunst();
    p.drop(Biologi).drop(Naturgeografi).direction(Geovidenskab, LevelA);
    return p;
}

// Sprog with Matematik at C and a third language.
PlanBuilder sprogWithMatematikC() {
    PlanBuilder p = sprog();
    p.drop(Matematik).mandatory(Matematik, LevelC).elective(Latin, LevelC);
    return p;
}

struct Row {
    const char* name;
    std::function<LawPlan()> plan;
    std::vector<Rule> broken;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

const Row Rows[] = {
    {"Base_Naturvidenskab", [] { return naturvidenskab().build(); }, {}},
    {"Base_Samfundsvidenskab", [] { return samfundsvidenskab().build(); }, {}},
    {"Base_Sprog", [] { return sprog().build(); }, {}},
    {"Base_Kunst", [] { return kunst().build(); }, {}},

    {"R1_ReligionMissing", [] { return naturvidenskab().drop(Religion).build(); }, {Rule::R1}},
    {"R1_EngelskBelowB", [] { return naturvidenskab().drop(Engelsk).mandatory(Engelsk, LevelC).build(); }, {Rule::R1}},
    // Without Matematik R1 alone speaks: its level is R2's only when the plan holds it.
    {"R1_MatematikMissing", [] { return sprog().drop(Matematik).build(); }, {Rule::R1}},

    {"R2_MatematikCWithTwoLanguages",
     [] { return kunst().drop(Matematik).mandatory(Matematik, LevelC).build(); },
     {Rule::R2}},
    {"R2_ThreeLanguagesAACNeedMatematikB", [] { return sprogWithMatematikC().build(); }, {Rule::R2}},
    {"R2_FourLanguagesAllowMatematikC",
     [] { return sprogWithMatematikC().elective(SpanskBegynder, LevelA).build(); },
     {}},
    {"D6_ThreeLanguagesAABAllowMatematikC", [] { return sprogWithMatematikC().elective(Latin, LevelB).build(); }, {}},
    // Tysk in both forms is one language, so the plan has three at A, A and C: not enough for
    // Matematik C; and one language cannot be taken in two forms.
    {"D1_TwoFormsAreOneLanguage",
     [] { return sprogWithMatematikC().elective(TyskBegynder, LevelA).build(); },
     {Rule::R2, Rule::R3}},

    {"R3_NoSecondLanguage", [] { return naturvidenskab().drop(TyskFortsaetter).build(); }, {Rule::R3}},
    {"R3_BeginnerLanguageBelowA",
     [] { return naturvidenskab().drop(TyskFortsaetter).language(Italiensk, LevelB).build(); },
     {Rule::R3}},
    {"D3_DirectionMusikAMeetsR4",
     [] { return samfundsvidenskab().drop(Billedkunst).direction(Musik, LevelA).build(); },
     {}},

    {"R4_NoArtisticSubject", [] { return naturvidenskab().drop(Musik).build(); }, {Rule::R4}},

    {"R5_OneScienceOutsideNaturvidenskab", [] { return kunst().drop(Biologi).build(); }, {Rule::R5}},
    {"R5_OneScienceInsideNaturvidenskab", [] { return naturvidenskab().drop(Biologi).build(); }, {Rule::R5, Rule::R8}},
    {"R7_ScienceBAndFysikBStandForTwo", [] { return kunst().drop(Biologi).elective(Fysik, LevelB).build(); }, {}},
    {"D7_ThreeLanguagesAndOneScienceAtB", [] { return kunst().drop(Biologi).elective(Latin, LevelC).build(); }, {}},
    {"D7_ThreeLanguagesDoNotHelpInsideNaturvidenskab",
     [] { return naturvidenskab().drop(Biologi).elective(Latin, LevelC).build(); },
     {Rule::R5, Rule::R8}},

    {"R6_NoScienceAtB", [] { return samfundsvidenskab().drop(Biologi).science(Biologi, LevelC).build(); }, {Rule::R6}},
    {"R6_ThreeLanguagesExempt",
     [] { return samfundsvidenskab().drop(Biologi).science(Biologi, LevelC).elective(Latin, LevelC).build(); },
     {}},

    // Fysik B, Kemi B and Biologi C: neither all at B nor at A, B and C.
    {"R8_TwoSciencesAtBBC",
     [] { return naturvidenskab().drop(Kemi).direction(Kemi, LevelB).elective(SpanskBegynder, LevelA).build(); },
     {Rule::R8}},
    {"R8_FysikAndTwoSciencesAllAtB",
     [] {
         return naturvidenskab()
             .drop(Kemi)
             .direction(Kemi, LevelB)
             .elective(Biologi, LevelB)
             .elective(SpanskBegynder, LevelA)
             .build();
     },
     {}},
    {"R8_ThreeSciences",
     [] {
         return naturvidenskab()
             .drop(Kemi)
             .direction(Kemi, LevelB)
             .elective(Naturgeografi, LevelC)
             .elective(SpanskBegynder, LevelA)
             .build();
     },
     {}},
    // Fysik A, Kemi A and Biologi C.
    {"D6_AACMeetsABC", [] { return naturvidenskab().elective(Fysik, LevelA).build(); }, {}},

    {"R9_BioteknologiAIsBiologiBAndKemiB", [] { return bioteknologi().build(); }, {}},
    {"R9_GeovidenskabAIsFysikBAndNaturgeografiB", [] { return geovidenskab().build(); }, {}},
    {"D9_GeovidenskabACoversFysikForR1", [] { return geovidenskab().drop(Fysik).build(); }, {}},

    {"R10_LatinStandsForOneScienceInSprog", [] { return sprog().drop(Biologi).science(Latin, LevelC).build(); }, {}},
    // Outside Sprog Latin is a third language, no science: one science at C and Fysik C are short.
    {"R10_LatinOnlyInSprog",
     [] { return sprog().drop(Biologi).science(Latin, LevelC).inArea(SocialScienceArea).build(); },
     {Rule::R5}},

    {"R11_GraeskACoversOldtidskundskab",
     [] { return sprog().drop(Oldtidskundskab).direction(Graesk, LevelA).build(); },
     {}},
    {"D9_GraeskADoesNotCountForR14",
     [] { return sprog().drop(Oldtidskundskab).direction(Graesk, LevelA).elective(Oldtidskundskab, LevelB).build(); },
     {Rule::R14}},

    {"R12_ThreeSubjectsAtA",
     [] { return naturvidenskab().drop(Kemi).direction(Kemi, LevelB).elective(Biologi, LevelB).build(); },
     {Rule::R12}},

    {"R13_KemiANeedsMatematikB",
     [] {
         return sprogWithMatematikC()
             .elective(Latin, LevelB)
             .elective(Kemi, LevelC)
             .elective(Kemi, LevelB)
             .elective(Kemi, LevelA)
             .build();
     },
     {Rule::R13}},

    {"R14_ElectiveBWithoutC", [] { return naturvidenskab().elective(Filosofi, LevelB).build(); }, {Rule::R14}},
    {"R14_FysikAAfterGeovidenskabA", [] { return geovidenskab().elective(Fysik, LevelA).build(); }, {}},
    {"R14_KemiAAfterBioteknologiA", [] { return bioteknologi().elective(Kemi, LevelA).build(); }, {}},
    {"D5_LevelBelowMustComeFirst",
     [] { return naturvidenskab().elective(Filosofi, LevelB).elective(Filosofi, LevelC).build(); },
     {Rule::R14}},
    {"D5_MandatorySubjectIsTheLevelBelow", [] { return samfundsvidenskab().elective(Religion, LevelB).build(); }, {}},
    {"D10_BeginnerLanguageStartsAtA", [] { return naturvidenskab().elective(Italiensk, LevelA).build(); }, {}},

    {"R15_InformatikCAndBAsElectives",
     [] { return naturvidenskab().elective(Informatik, LevelC).elective(Informatik, LevelB).build(); },
     {Rule::R15}},
    {"R15_InformatikElectiveAfterInformatikScience",
     [] { return samfundsvidenskab().drop(Biologi).science(Informatik, LevelC).elective(Informatik, LevelB).build(); },
     {Rule::R15}},
    {"D11_ScienceRaiseIsNoElective",
     [] { return samfundsvidenskab().drop(Biologi).science(Informatik, LevelC).raise(Informatik, LevelB).build(); },
     {}},
    // Biologi A needs Biologi B first too: Bioteknologi A covers it for no rule on electives.
    {"R15_BiologiAElectiveWithBioteknologiA",
     [] { return bioteknologi().elective(Biologi, LevelA).build(); },
     {Rule::R14, Rule::R15}},

    {"R16_KulturforstaaelseCNoElective",
     [] { return naturvidenskab().elective(Kulturforstaaelse, LevelC).build(); },
     {Rule::R16}},
    {"R16_BioteknologiANoElective",
     [] { return naturvidenskab().elective(Bioteknologi, LevelA).build(); },
     {Rule::R14, Rule::R16}},
};

class Judge : public ::testing::TestWithParam<Row> {};

TEST_P(Judge, BreaksExactlyTheRulesNamed) {
    const std::vector<Breach> breaches = judge(GetParam().plan(), TodaysCatalogue());
    std::vector<Rule> broken;
    for (const Breach& b : breaches) {
        broken.push_back(b.rule);
        EXPECT_FALSE(b.reason.empty()) << ruleId(b.rule);
    }
    EXPECT_EQ(broken, GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(Rows, Judge, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& tp) { return std::string(tp.param.name); });

// The reason names the subjects and levels in the catalogue's words, under its paragraph.
TEST(Judge, ReasonNamesSubjectsAndLevels) {
    const auto row = std::find_if(std::begin(Rows), std::end(Rows),
                                  [](const Row& r) { return std::string(r.name) == "R13_KemiANeedsMatematikB"; });
    ASSERT_NE(row, std::end(Rows));
    const std::vector<Breach> breaches = judge(row->plan(), TodaysCatalogue());
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_EQ(breaches[0].reason, "Kemi A kræver Matematik på mindst B-niveau, men planen har Matematik på C-niveau");
    EXPECT_STREQ(ruleParagraph(breaches[0].rule), "bekendtgørelsens § 13, stk. 1");
}

}  // namespace
