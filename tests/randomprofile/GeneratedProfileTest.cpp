// Generated school profiles walked as the counsellor's check walks them: whatever a
// profile that passes the static checks leads pupils into must be the counsellor's to
// mend in the file, never a fault of the engine. A failure prints the seed and the
// profile, to replay with `fagmosaik-profile check`.

#include "EngineFaults.h"
#include "RandomProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace fagmosaik::randomprofile {
namespace {

// A fixed range, so that a failure replays; scripts/soak-profiles.sh walks new seeds.
constexpr std::uint64_t FirstSeed = 1;
constexpr std::uint64_t SeedCount = 30;

const std::vector<BaseProfile>& bases() {
    static const std::vector<BaseProfile> read =
        readBases({FAGMOSAIK_PROFILES_DIR "/nordskov.toml", FAGMOSAIK_PROFILES_DIR "/vestkyst.toml"});
    return read;
}

class GeneratedProfile : public testing::TestWithParam<std::uint64_t> {};

TEST_P(GeneratedProfile, MeetsNoEngineFault) {
    const std::uint64_t seed = GetParam();
    const auto generated = generateProfile(seed, bases(), Size::Small);
    ASSERT_TRUE(generated) << "seed " << seed << ": no draft passed the static checks";
    const WalkedProfile walked = walkProfile(generated->toml);
    ASSERT_TRUE(walked.staticClean) << generated->toml;
    EXPECT_TRUE(walked.engineFaults.empty()) << "seed " << seed << ":\n"
                                             << faultsText(walked.engineFaults) << "profile:\n"
                                             << generated->toml;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedProfile, testing::Range(FirstSeed, FirstSeed + SeedCount));

TEST(Generator, ASeedGivesOneProfile) {
    const auto once = generateProfile(FirstSeed, bases(), Size::Small);
    const auto again = generateProfile(FirstSeed, bases(), Size::Small);
    ASSERT_TRUE(once && again);
    EXPECT_EQ(once->toml, again->toml);
    EXPECT_NE(once->toml, generateProfile(FirstSeed + 1, bases(), Size::Small)->toml);
}

// The seeds of the test reach new profiles and edits of both real schools, and few drafts
// fail the static checks: a generator that mostly makes invalid profiles tests little.
TEST(Generator, TheTestsSeedsCoverNewProfilesAndEditsOfBothSchools) {
    ASSERT_EQ(bases().size(), 2u);
    int fresh = 0, nordskov = 0, vestkyst = 0, failedDrafts = 0;
    for (std::uint64_t seed = FirstSeed; seed < FirstSeed + SeedCount; ++seed) {
        const auto generated = generateProfile(seed, bases(), Size::Small);
        ASSERT_TRUE(generated);
        fresh += generated->origin == "ny profil";
        nordskov += generated->origin.starts_with("nordskov.toml med: ");
        vestkyst += generated->origin.starts_with("vestkyst.toml med: ");
        failedDrafts += generated->attempt;
    }
    EXPECT_GE(fresh, 10);
    EXPECT_GE(nordskov, 2);
    EXPECT_GE(vestkyst, 2);
    EXPECT_LE(failedDrafts, static_cast<int>(SeedCount));
}

}  // namespace
}  // namespace fagmosaik::randomprofile
