// "Find studieretning" under today's rules: the directions with a legal plan that meets
// the wishes, and "Vis i planen" clicking the shortest way in through the verbs, which
// finishes with exactly that plan. The school's own subjects can be wished for too.

#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "explore/ClickPath.h"
#include "explore/PathDialogs.h"
#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"
#include "wishes/Wishes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fagmosaik::test {
namespace {

using wishes::Wish;

struct WishCase {
    const char* name;
    const char* file;
    std::vector<std::pair<const char*, Wish>> wishes;  // subject names of the school's catalogue
};

void PrintTo(const WishCase& c, std::ostream* os) {
    *os << c.name;
}

const WishCase WishCases[] = {
    {"KemiA", "odense-katedralskole.toml", {{"Kemi", Wish::A}}},
    {"FysikBAndMusikC", "odense-katedralskole.toml", {{"Fysik", Wish::B}, {"Musik", Wish::C}}},
    {"TwoLanguagesAtA", "odense-katedralskole.toml", {{"Italiensk", Wish::A}, {"Tysk fortsætter", Wish::A}}},
    {"OwnSubject", "aarhus-statsgymnasium.toml", {{"Musik og lydproduktion", Wish::C}, {"Psykologi", Wish::C}}},
};

class TodaysWishes : public ::testing::TestWithParam<WishCase> {};

TEST_P(TodaysWishes, MatchTheLegalPlansAndShowInThePlanAsClicked) {
    const WishCase& c = GetParam();
    const ProfileReadResult read = readProfileFile(std::string(FAGMOSAIK_PROFILES_DIR "/") + c.file);
    ASSERT_TRUE(read.todays);
    const TodaysProfile& profile = *read.todays;
    const law::PlansOfProfile legal = law::legalPlans(profile);
    const wishes::Finder finder(wishes::schoolPlans(profile, legal));

    wishes::WishList wanted{};
    for (const auto& [name, wish] : c.wishes) {
        const std::optional<SubjectIndex> s = profile.catalogue.find(fromUtf8(name));
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(finder.name(*s), fromUtf8(name));
        wanted[*s] = wish;
    }
    const wishes::Answer answer = finder.answer(wanted);

    // The directions that match are those with a legal plan holding every wish.
    std::vector<Text> expected;
    for (const law::DirectionPlans& d : legal.directions)
        for (const law::LegalPlan& p : d.plans)
            if (wishes::meets({p.levels, {}}, wanted)) {
                expected.push_back(profile.directions[d.direction].name);
                break;
            }
    std::vector<Text> found;
    for (const wishes::Match& m : answer.matches) found.push_back(m.direction);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found, expected);

    for (const wishes::Match& m : answer.matches) {
        SCOPED_TRACE(toUtf8(m.direction));
        explore::PathDialogs dialogs;
        Session session(RuleSet::Law2017);
        ChoiceEngine(profile, dialogs).FormCreate(session);
        explore::clickPath(profile, session, m.area, m.direction, m.shortest->picks);
        EXPECT_TRUE(planFinished(session));
        ASSERT_TRUE(session.way());
        EXPECT_EQ(session.way()->plan().levels(), m.shortest->levels);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TodaysWishes, ::testing::ValuesIn(WishCases),
                         [](const ::testing::TestParamInfo<WishCase>& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace fagmosaik::test
