// The check's walk of each real school under today's rules, through the planner's verbs:
// every finished plan legal, exactly the law's plans, no empty choice box, and undo
// proved after every pick.

#include "check/TodaysWalk.h"
#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <string>

namespace fagmosaik {
namespace {

class RealSchoolWalk : public ::testing::TestWithParam<const char*> {};

// The check's walk through the verbs: every finished plan legal, exactly the law's plans,
// no empty choice box, undo proved after every pick.
TEST_P(RealSchoolWalk, ReachesExactlyTheLegalPlansAndUndoGivesEveryPickBack) {
    const ProfileReadResult read = readProfileFile(std::string(FAGMOSAIK_PROFILES_DIR "/") + GetParam());
    ASSERT_TRUE(read.todays);
    const law::PlansOfProfile legal = law::legalPlans(*read.todays);
    const std::vector<TodaysDirectionWalk> walks = walkTodaysProfile(*read.todays, legal);
    ASSERT_EQ(walks.size(), legal.directions.size());
    for (std::size_t d = 0; d < walks.size(); ++d) {
        SCOPED_TRACE(toUtf8(read.todays->directions[walks[d].direction].name));
        EXPECT_FALSE(walks[d].fault);
        EXPECT_EQ(walks[d].finalPlans, legal.directions[d].plans.size());
        EXPECT_GT(walks[d].use.states, walks[d].finalPlans);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, RealSchoolWalk,
                         ::testing::Values("odense-katedralskole.toml", "greve-gymnasium.toml",
                                           "borupgaard-gymnasium.toml", "aarhus-statsgymnasium.toml"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace fagmosaik
