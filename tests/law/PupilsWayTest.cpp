// The pupil's way under today's rules, pick by pick: each kind of step through the verbs,
// the reasons an item is left out, and for the real schools that the offers reach exactly
// the legal plans the walk of every combination finds.

#include "law/PupilsWay.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fagmosaik::law {
namespace {

// A social-science direction with an open level and every step the way has; a language
// direction with Matematik C; two elective slots, the second only for pupils with a
// continuation language.
constexpr const char* SmallSchool = R"(regler = "2017"
skole = "Lille Gymnasium"
startaar = 2027

[udbud]
sprog = ["Tysk fortsætter B", "Spansk begynder A"]
kunstneriske_fag = ["Musik C", "Billedkunst C"]
naturfag = ["Biologi C", "Kemi C", "Naturgeografi C"]
naturfag_til_b = ["Biologi B", "Kemi B"]

[samfundsvidenskabeligt]
[[samfundsvidenskabeligt.retning]]
fag = "Samfundsfag A - Erhvervsøkonomi A eller B"

[sprogligt]
[[sprogligt.retning]]
fag = "Engelsk A - Spansk begynder A - Tysk fortsætter B"
matematik_c = true

[[valgfag]]
navn = "Valgfag i 2.g"
fag = ["Psykologi C", "Kemi B", "Matematik A"]

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Filosofi C", "Kemi A"]
fortsaettersprog = true
)";

constexpr std::size_t Social = 0, Language = 1;

// The reader refuses an elective that § 8 forbids; the way must still explain one, so the
// school's first slot gets Geovidenskab A after reading.
TodaysProfile readSmallSchool() {
    const ProfileReadResult read = readProfile(SmallSchool, "lille.toml");
    if (!read.todays) {
        ADD_FAILURE() << read.diagnostics.front().message;
        return {};
    }
    TodaysProfile profile = *read.todays;
    profile.slots.front().items.push_back({today::Geovidenskab, LevelA, {}});
    return profile;
}

const TodaysProfile& smallSchool() {
    static const TodaysProfile profile = readSmallSchool();
    return profile;
}

std::string itemText(const TodaysProfile& profile, SubjectIndex subject, Level level) {
    return toUtf8(profile.catalogue.name(subject)) + " " + static_cast<char>(LevelLetters[level]);
}

// "Kemi A" as the profile's subject and level.
std::pair<SubjectIndex, Level> item(const TodaysProfile& profile, const std::string& text) {
    const std::size_t blank = text.rfind(' ');
    const std::optional<SubjectIndex> subject = profile.catalogue.find(fromUtf8(text.substr(0, blank)));
    const char letter = text[blank + 1];
    return {subject.value_or(NoSubject), static_cast<Level>(letter - 'A')};
}

bool pick(PupilsWay& way, const std::string& text) {
    const auto [subject, level] = item(smallSchool(), text);
    return way.pick(subject, level);
}

struct Step {
    WayPosition at;
    std::vector<std::string> offered;  // in the profile's order
    std::string pick;
};

struct Scenario {
    const char* name;
    std::size_t direction;
    std::vector<Step> steps;  // the way is finished after the last
};

const std::vector<Scenario> Scenarios{
    {"everyStepAndTheSecondSlot",
     Social,
     {
         {{WayStep::OpenLevel, 0}, {"Erhvervsøkonomi A", "Erhvervsøkonomi B"}, "Erhvervsøkonomi A"},
         {{WayStep::Language, 0}, {"Tysk fortsætter B", "Spansk begynder A"}, "Tysk fortsætter B"},
         {{WayStep::Artistic, 0}, {"Musik C", "Billedkunst C"}, "Musik C"},
         {{WayStep::Science, 0}, {"Biologi C", "Kemi C", "Naturgeografi C"}, "Biologi C"},
         // The science step asks again: two sciences, and no B level yet to let one do.
         {{WayStep::Science, 0}, {"Kemi C", "Naturgeografi C"}, "Kemi C"},
         {{WayStep::ScienceRaise, 0}, {"Biologi B", "Kemi B"}, "Biologi B"},
         // Geovidenskab A is listed but left out (§ 8); the pupil has Tysk fortsætter, so slot 2 follows.
         {{WayStep::Elective, 0}, {"Psykologi C", "Kemi B", "Matematik A"}, "Psykologi C"},
         {{WayStep::Elective, 1}, {"Filosofi C"}, "Filosofi C"},
     }},
    {"noContinuationLanguageNoSecondSlot",
     Social,
     {
         {{WayStep::OpenLevel, 0}, {"Erhvervsøkonomi A", "Erhvervsøkonomi B"}, "Erhvervsøkonomi B"},
         {{WayStep::Language, 0}, {"Tysk fortsætter B", "Spansk begynder A"}, "Spansk begynder A"},
         {{WayStep::Artistic, 0}, {"Musik C", "Billedkunst C"}, "Billedkunst C"},
         {{WayStep::Science, 0}, {"Biologi C", "Kemi C", "Naturgeografi C"}, "Naturgeografi C"},
         {{WayStep::Science, 0}, {"Biologi C", "Kemi C"}, "Biologi C"},
         // Kemi is not held: only Biologi can be raised.
         {{WayStep::ScienceRaise, 0}, {"Biologi B"}, "Biologi B"},
         // Kemi B needs Kemi C first.
         {{WayStep::Elective, 0}, {"Psykologi C", "Matematik A"}, "Matematik A"},
     }},
    {"languageDirectionAsksNoLanguage",
     Language,
     {
         {{WayStep::Artistic, 0}, {"Musik C", "Billedkunst C"}, "Musik C"},
         {{WayStep::Science, 0}, {"Biologi C", "Kemi C", "Naturgeografi C"}, "Kemi C"},
         {{WayStep::Science, 0}, {"Biologi C", "Naturgeografi C"}, "Biologi C"},
         // Three foreign languages: no raise is asked. Matematik A needs Matematik B first.
         {{WayStep::Elective, 0}, {"Psykologi C", "Kemi B"}, "Kemi B"},
         {{WayStep::Elective, 1}, {"Filosofi C"}, "Filosofi C"},
     }},
};

class WayScenario : public testing::TestWithParam<Scenario> {};

TEST_P(WayScenario, OffersThePicksAndUndoGivesEachBack) {
    const TodaysProfile& profile = smallSchool();
    PupilsWay way(profile, GetParam().direction);
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.pick);
        ASSERT_FALSE(way.finished());
        EXPECT_EQ(way.step(), step.at);
        std::vector<std::string> offered;
        for (const WayOffer& o : way.offers()) {
            if (o.offered)
                offered.push_back(itemText(profile, o.subject, o.level));
            else
                EXPECT_NE(o.reason.find(" er ikke med: "), std::string::npos) << o.reason;
        }
        EXPECT_EQ(offered, step.offered);
        const PupilsWay before = way;
        ASSERT_TRUE(pick(way, step.pick));
        EXPECT_NE(way, before);
        ASSERT_TRUE(way.undo());
        EXPECT_EQ(way, before);
        ASSERT_TRUE(pick(way, step.pick));
    }
    EXPECT_TRUE(way.finished());
    EXPECT_EQ(way.step(), std::nullopt);
    EXPECT_TRUE(way.offers().empty());
    EXPECT_TRUE(judge(way.plan(), profile.catalogue).empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, WayScenario, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<Scenario>& tp) { return std::string(tp.param.name); });

TEST(PupilsWay, PicksOnlyWhatIsOffered) {
    PupilsWay way(smallSchool(), Social);
    const PupilsWay start = way;
    EXPECT_FALSE(way.undo());
    EXPECT_FALSE(pick(way, "Musik C"));  // not this step's
    for (const char* p : {"Erhvervsøkonomi A", "Tysk fortsætter B", "Musik C", "Biologi C", "Kemi C", "Biologi B"})
        ASSERT_TRUE(pick(way, p));
    EXPECT_FALSE(pick(way, "Geovidenskab A"));  // left out
    EXPECT_EQ(way.plan().entries.back().origin, Origin::ScienceRaise);
    while (way.undo()) {
    }
    EXPECT_EQ(way, start);
}

// Every item left out names its rule's paragraph and the judge's reason.
struct LeftOut {
    const char* name;
    std::size_t direction;
    std::vector<std::string> picks;
    std::string item;
    Rule rule;
    std::string reason;
};

const std::vector<LeftOut> LeftOutRows{
    {"R13MatematikCAfterKemiA",
     Language,
     {"Musik C", "Kemi C", "Biologi C", "Kemi B"},
     "Kemi A",
     Rule::R13,
     "Kemi A er ikke med: den kræver Matematik på mindst B-niveau, men planen har Matematik på C-niveau "
     "(bekendtgørelsens § 13, stk. 1)"},
    {"R14KemiANeedsKemiB",
     Language,
     {"Musik C", "Kemi C", "Biologi C", "Psykologi C"},
     "Kemi A",
     Rule::R14,
     "Kemi A er ikke med: Kemi A som valgfag kræver, at planen først har Kemi B (bekendtgørelsens § 13, stk. 2–3)"},
    {"R14MatematikANeedsMatematikB",
     Language,
     {"Musik C", "Kemi C", "Biologi C"},
     "Matematik A",
     Rule::R14,
     "Matematik A er ikke med: Matematik A som valgfag kræver, at planen først har Matematik B (bekendtgørelsens § "
     "13, stk. 2–3)"},
    {"R12NoFourthSubjectAtA",
     Social,
     {"Erhvervsøkonomi B", "Tysk fortsætter B", "Musik C", "Biologi C", "Kemi C", "Biologi B"},
     "Psykologi C",
     Rule::R12,
     "Psykologi C er ikke med: planen har tre fag på A-niveau, men skal have mindst fire (gymnasieloven § 22, stk. "
     "2)"},
    {"R16GeovidenskabANoElective",
     Social,
     {"Erhvervsøkonomi A", "Tysk fortsætter B", "Musik C", "Biologi C", "Kemi C", "Biologi B"},
     "Geovidenskab A",
     Rule::R16,
     "Geovidenskab A er ikke med: Geovidenskab A kan ikke være valgfag i stx (bekendtgørelsens § 8, stk. 3, nr. 3)"},
};

class LeftOutItem : public testing::TestWithParam<LeftOut> {};

TEST_P(LeftOutItem, HasItsRuleAndReason) {
    const TodaysProfile& profile = smallSchool();
    PupilsWay way(profile, GetParam().direction);
    for (const std::string& p : GetParam().picks) ASSERT_TRUE(pick(way, p)) << p;
    const std::pair<SubjectIndex, Level> wanted = item(profile, GetParam().item);
    const std::vector<WayOffer> offers = way.offers();
    const auto found = std::find_if(offers.begin(), offers.end(), [&](const WayOffer& o) {
        return o.subject == wanted.first && o.level == wanted.second;
    });
    ASSERT_NE(found, offers.end());
    EXPECT_FALSE(found->offered);
    EXPECT_EQ(found->rule, GetParam().rule);
    EXPECT_EQ(found->reason, GetParam().reason);
    EXPECT_FALSE(way.pick(wanted.first, wanted.second));
}

INSTANTIATE_TEST_SUITE_P(Rows, LeftOutItem, testing::ValuesIn(LeftOutRows),
                         [](const testing::TestParamInfo<LeftOut>& tp) { return std::string(tp.param.name); });

// Every offered item of every step, depth first through pick and undo. A way that stands
// where another stood before (the same levels, each subject's origins, the same step) has
// the same offers after it, so its subtree is counted, not walked again.
class OfferWalk {
public:
    OfferWalk(const TodaysProfile& profile, AreaIndex area) : m_profile(profile), m_area(area) {}

    // The number of final plans reached from the way; each must be legal.
    std::size_t walk(PupilsWay& way) {
        if (way.finished()) {
            EXPECT_TRUE(judge(way.plan(), m_profile.catalogue).empty());
            for (const TodaysRequirement& r : m_profile.requirements) EXPECT_TRUE(meets(r, way.plan().levels(), m_area));
            m_plans.insert(planText(way.plan().levels()));
            return 1;
        }
        const std::string here = stateText(way);
        if (const auto known = m_walked.find(here); known != m_walked.end()) return known->second;
        std::size_t reached = 0;
        for (const WayOffer& o : way.offers()) {
            if (!o.offered) {
                EXPECT_FALSE(way.pick(o.subject, o.level));
                continue;
            }
            EXPECT_TRUE(way.pick(o.subject, o.level));
            const std::size_t below = walk(way);
            EXPECT_GT(below, 0u) << "an offer that leads nowhere";
            reached += below;
            way.undo();
        }
        m_walked.emplace(here, reached);
        return reached;
    }

    const std::set<std::string>& plans() const { return m_plans; }

    // A level letter, or a blank, for each subject.
    static std::string planText(const PlanLevels& levels) {
        std::string text(TodaysCatalogueCapacity, ' ');
        for (SubjectIndex s = 0; s < TodaysCatalogueCapacity; ++s)
            if (levels.holds(s)) text[s] = "ABC"[levels.level(s)];
        return text;
    }

private:
    // What decides the offers from here on: the levels, how each subject came (bekendtgørelsens
    // § 12 tells electives from the rest), the Informatik electives, and the step.
    static std::string stateText(const PupilsWay& way) {
        std::string origins(TodaysCatalogueCapacity, '0');
        int informatikElectives = 0;
        for (const PlanEntry& e : way.plan().entries) {
            origins[e.subject] = static_cast<char>(origins[e.subject] | (e.origin == Origin::Elective ? 1 : 2));
            if (e.origin == Origin::Elective && e.subject == today::Informatik) ++informatikElectives;
        }
        return planText(way.plan().levels()) + origins + std::to_string(informatikElectives) + " " +
               std::to_string(static_cast<int>(way.step()->step)) + " " + std::to_string(way.step()->index);
    }

    const TodaysProfile& m_profile;
    AreaIndex m_area;
    std::set<std::string> m_plans;
    std::map<std::string, std::size_t> m_walked;
};

class RealSchoolWay : public testing::TestWithParam<const char*> {};

TEST_P(RealSchoolWay, OffersReachExactlyTheLegalPlans) {
    const ProfileReadResult read = readProfileFile(std::string(FAGMOSAIK_PROFILES_DIR "/") + GetParam());
    ASSERT_TRUE(read.todays);
    const TodaysProfile& profile = *read.todays;
    const PlansOfProfile plans = legalPlans(profile);
    for (const DirectionPlans& d : plans.directions) {
        SCOPED_TRACE(toUtf8(profile.directions[d.direction].name));
        std::set<std::string> expected;
        for (const LegalPlan& p : d.plans) expected.insert(OfferWalk::planText(p.levels));
        PupilsWay way(profile, d.direction);
        OfferWalk walk(profile, profile.directions[d.direction].area);
        walk.walk(way);
        EXPECT_EQ(walk.plans(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Schools, RealSchoolWay,
                         testing::Values("odense-katedralskole.toml", "greve-gymnasium.toml",
                                         "borupgaard-gymnasium.toml", "aarhus-statsgymnasium.toml"),
                         [](const testing::TestParamInfo<const char*>& tp) {
                             const std::string file = tp.param;
                             return file.substr(0, file.find('-'));
                         });

}  // namespace
}  // namespace fagmosaik::law
