// The plans a small school allows, worked out by hand, against what the pupil's way gives.

#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace fagmosaik::law {
namespace {

// One social-science and one natural-science direction, a science raise that only
// Biologi can take, and one elective slot for every pupil.
constexpr const char* SmallSchool = R"(regler = "2017"
skole = "Lille Gymnasium"
startaar = 2027

[udbud]
sprog = ["Tysk fortsætter B", "Spansk begynder A"]
kunstneriske_fag = ["Musik C", "Billedkunst C"]
naturfag = ["Biologi C", "Kemi C", "Naturgeografi C"]
naturfag_til_b = ["Biologi B"]

[samfundsvidenskabeligt]
[[samfundsvidenskabeligt.retning]]
fag = "Samfundsfag A - Engelsk A"

[naturvidenskabeligt]
[[naturvidenskabeligt.retning]]
fag = "Biologi A - Kemi B"

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Psykologi C", "Kemi B", "Matematik A"]
)";

std::string planText(const TodaysCatalogue& catalogue, const PlanLevels& levels) {
    std::string text;
    for (SubjectIndex s : levels.subjects())
        text += (text.empty() ? "" : ", ") + toUtf8(catalogue.name(s)) + " " +
                static_cast<char>(LevelLetters[levels.level(s)]);
    return text;
}

std::set<std::string> plansOf(const TodaysProfile& profile, const DirectionPlans& d) {
    std::set<std::string> texts;
    for (const LegalPlan& p : d.plans) texts.insert(planText(profile.catalogue, p.levels));
    return texts;
}

// The subjects every plan of the school holds, with the direction's levels, sorted as the catalogue.
std::string plan(std::vector<std::string> subjects) {
    std::vector<std::pair<SubjectIndex, std::string>> ordered;
    const TodaysCatalogue catalogue;
    for (const std::string& s : subjects) {
        const std::size_t blank = s.rfind(' ');
        ordered.push_back({*catalogue.find(fromUtf8(s.substr(0, blank))), s});
    }
    std::sort(ordered.begin(), ordered.end());
    std::string text;
    for (const auto& [index, s] : ordered) text += (text.empty() ? "" : ", ") + s;
    return text;
}

TEST(LegalPlans, SmallSchoolGivesExactlyTheHandCountedPlans) {
    const ProfileReadResult read = readProfile(SmallSchool, "lille.toml");
    ASSERT_TRUE(read.todays) << (read.diagnostics.empty() ? "" : read.diagnostics.front().message);
    const PlansOfProfile plans = legalPlans(*read.todays);
    ASSERT_EQ(plans.directions.size(), 2u);

    const std::vector<std::string> languages{"Tysk fortsætter B", "Spansk begynder A"};
    const std::vector<std::string> artistic{"Musik C", "Billedkunst C"};

    // Samfundsfag A - Engelsk A: two of the three sciences; the raise to B only takes
    // Biologi, so Kemi with Naturgeografi strands the pupil. With Kemi the slot also
    // offers Kemi B (its C level is held), without it only Psykologi C and Matematik A.
    std::set<std::string> social;
    for (const std::string& language : languages)
        for (const std::string& art : artistic) {
            const std::vector<std::string> base{"Dansk A",     "Engelsk A",  "Fysik C",    "Historie A",
                                                "Idræt C",     "Oldtidskundskab C",      "Religion C",
                                                "Samfundsfag A", language,   art,        "Biologi B"};
            for (const std::vector<std::string>& rest : std::vector<std::vector<std::string>>{
                     {"Kemi C", "Psykologi C", "Matematik B"},
                     {"Kemi B", "Matematik B"},
                     {"Kemi C", "Matematik A"},
                     {"Naturgeografi C", "Psykologi C", "Matematik B"},
                     {"Naturgeografi C", "Matematik A"}}) {
                std::vector<std::string> all = base;
                all.insert(all.end(), rest.begin(), rest.end());
                social.insert(plan(all));
            }
        }
    EXPECT_EQ(plansOf(*read.todays, plans.directions[1]), social);

    // Biologi A - Kemi B: two sciences with Fysik at A, B and C levels meet § 25, stk. 4, so no
    // science is asked. Dansk, Historie and Biologi are three subjects at A: Matematik A or
    // Spansk begynder A gives the fourth.
    std::set<std::string> natural;
    const std::vector<std::string> naturalBase{"Dansk A",  "Engelsk B",         "Fysik C",    "Historie A",
                                               "Idræt C",  "Oldtidskundskab C", "Religion C", "Samfundsfag C",
                                               "Biologi A", "Kemi B"};
    for (const std::string& language : languages)
        for (const std::string& art : artistic) {
            std::vector<std::string> all = naturalBase;
            all.insert(all.end(), {language, art});
            std::vector<std::string> withMatematikA = all, withPsykologi = all;
            withMatematikA.push_back("Matematik A");
            withPsykologi.insert(withPsykologi.end(), {"Matematik B", "Psykologi C"});
            natural.insert(plan(withMatematikA));
            if (language == "Spansk begynder A") natural.insert(plan(withPsykologi));
        }
    EXPECT_EQ(plansOf(*read.todays, plans.directions[0]), natural);

    // The two plans with Tysk fortsætter B and Psykologi C break § 22, stk. 2; four ways end
    // stuck at the raise.
    EXPECT_EQ(plans.directions[0].finalPlans, 8u);
    EXPECT_EQ(plans.directions[0].failures.byRule[static_cast<std::size_t>(Rule::R12)], 2u);
    EXPECT_EQ(plans.directions[1].failures.stuck[static_cast<std::size_t>(WayStep::ScienceRaise)], 4u);

    // Every plan found passes the law.
    for (const DirectionPlans& d : plans.directions)
        for (const LegalPlan& p : d.plans) EXPECT_TRUE(judge(p.way, read.todays->catalogue).empty());
}


// Three foreign languages free a pupil of § 25, stk. 2; a school that asks a science at B of
// every language pupil all the same says so in [krav], and the raise step then serves it.
constexpr const char* ThreeLanguages = R"(regler = "2017"
skole = "Sproggymnasiet"
startaar = 2027

[udbud]
sprog = ["Fransk begynder A"]
kunstneriske_fag = ["Musik C"]
naturfag = ["Biologi C", "Kemi C"]
naturfag_til_b = ["Biologi B"]

[sprogligt]
[[sprogligt.retning]]
fag = "Engelsk A - Spansk begynder A - Tysk fortsætter B"

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Psykologi C", "Kemi B"]
)";

std::size_t plansWithBiologiB(const PlansOfProfile& plans, bool& raisedByTheStep) {
    std::size_t n = 0;
    for (const LegalPlan& p : plans.directions.front().plans) {
        if (!p.levels.holdsAtLeast(today::Biologi, LevelB)) continue;
        ++n;
        raisedByTheStep = raisedByTheStep || std::any_of(p.way.entries.begin(), p.way.entries.end(), [](auto& e) {
                              return e.subject == today::Biologi && e.origin == Origin::ScienceRaise;
                          });
    }
    return n;
}

TEST(LegalPlans, ASchoolsScienceRequirementAsksForTheRaiseTheLawExempts) {
    const ProfileReadResult lawOnly = readProfile(ThreeLanguages, "sprog.toml");
    ASSERT_TRUE(lawOnly.todays);
    const PlansOfProfile free = legalPlans(*lawOnly.todays);
    bool raised = false;
    // Psykologi C, or Kemi B from Kemi C: no raise is asked, none is needed.
    EXPECT_EQ(free.directions.front().plans.size(), 2u);
    EXPECT_EQ(plansWithBiologiB(free, raised), 0u);

    const std::string withRequirement = std::string(ThreeLanguages) +
                                        "[krav]\n[[krav.et_af]]\nfag = [\"Biologi\", \"Kemi\"]\nmindst = \"B\"\n"
                                        "omraader = [\"sprogligt\"]\n";
    const ProfileReadResult school = readProfile(withRequirement, "sprog.toml");
    ASSERT_TRUE(school.todays);
    const PlansOfProfile asked = legalPlans(*school.todays);
    // Every plan: Biologi raised in the step, then Psykologi C or Kemi B.
    EXPECT_EQ(asked.directions.front().plans.size(), 2u);
    EXPECT_EQ(plansWithBiologiB(asked, raised), 2u);
    EXPECT_TRUE(raised);
}

}  // namespace
}  // namespace fagmosaik::law
