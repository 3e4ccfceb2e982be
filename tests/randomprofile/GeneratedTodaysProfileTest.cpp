// Generated school profiles under today's rules, checked as the counsellor's check checks
// them, the planner's own walk included: whatever a profile the law module passes leads
// pupils into, the planner offers exactly its plans and gives every pick back on undo. A
// failure prints the seed and the profile, to replay with `fagmosaik-profile check`.

#include "EngineFaults.h"
#include "TodaysProfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace fagmosaik::randomprofile {
namespace {

// A fixed range, so that a failure replays.
constexpr std::uint64_t FirstSeed = 1;
constexpr std::uint64_t SeedCount = 30;

class GeneratedTodaysProfile : public testing::TestWithParam<std::uint64_t> {};

TEST_P(GeneratedTodaysProfile, MeetsNoEngineFault) {
    const std::uint64_t seed = GetParam();
    const auto generated = generateTodaysProfile(seed, Size::Small);
    ASSERT_TRUE(generated) << "seed " << seed << ": no draft passed the checks";
    const WalkedProfile walked = walkProfile(generated->toml);
    ASSERT_TRUE(walked.staticClean) << generated->toml;
    EXPECT_GT(walked.states, 0u);
    EXPECT_TRUE(walked.engineFaults.empty()) << "seed " << seed << ":\n"
                                             << faultsText(walked.engineFaults) << "profile:\n"
                                             << generated->toml;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedTodaysProfile, testing::Range(FirstSeed, FirstSeed + SeedCount));

// The seeds reach what the way has to handle: open levels, a school without the
// science-raise step, slots for some pupils only, more than one area; and most drafts
// pass, so that the seeds test the planner rather than the generator.
TEST(TodaysGenerator, TheTestsSeedsCoverTheWaysKindsOfStep) {
    int open = 0, noRaise = 0, someSlots = 0, areas = 0, failedDrafts = 0;
    for (std::uint64_t seed = FirstSeed; seed < FirstSeed + SeedCount; ++seed) {
        const auto generated = generateTodaysProfile(seed, Size::Small);
        ASSERT_TRUE(generated);
        EXPECT_EQ(generated->toml, generateTodaysProfile(seed, Size::Small)->toml) << "a seed gives one profile";
        const std::string& t = generated->toml;
        open += t.find(" eller B") != std::string::npos;
        noRaise += t.find("naturfag_til_b") == std::string::npos;
        someSlots += t.find("fortsaettersprog = true") != std::string::npos || t.find("omraader = ") != std::string::npos;
        int found = 0;
        for (const char* area : {"[naturvidenskabeligt]", "[samfundsvidenskabeligt]", "[sprogligt]", "[kunstnerisk]"})
            found += t.find(area) != std::string::npos;
        areas += found > 1;
        failedDrafts += generated->attempt;
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(noRaise, 0);
    EXPECT_GT(someSlots, 0);
    EXPECT_GT(areas, 0);
    EXPECT_LT(failedDrafts, static_cast<int>(SeedCount) * 20);
}

}  // namespace
}  // namespace fagmosaik::randomprofile
