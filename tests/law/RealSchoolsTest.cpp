// The real schools' profiles under today's rules: the number of legal plans of each
// direction, and every one of them passes the law.

#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fagmosaik::law {
namespace {

struct DirectionCount {
    const char* direction;
    std::size_t plans;
};

struct School {
    const char* file;
    std::vector<DirectionCount> directions;  // in the profile's order
};

const std::vector<School> Schools{
    {"odense-katedralskole.toml",
     {
         {"Matematik A - Fysik A - Kemi B", 126},
         {"Matematik A - Fysik B - Kemi B", 57},
         {"Bioteknologi A - Matematik A - Fysik B", 60},
         {"Biologi A - Kemi B", 96},
         {"Samfundsfag A - Engelsk A", 222},
         {"Samfundsfag A - Matematik A", 192},
         {"Engelsk A - Tysk fortsætter A - Fransk begynder A", 168},
         {"Engelsk A - Tysk fortsætter A - Italiensk A", 168},
         {"Engelsk A - Spansk begynder A - Tysk fortsætter B", 177},
         {"Engelsk A - Spansk begynder A - Tysk fortsætter A", 129},
         {"Engelsk A - Spansk begynder A - Italiensk A", 129},
         {"Engelsk A - Spansk begynder A - Fransk begynder A", 129},
         {"Latin A - Græsk A", 546},
         {"Musik A - Engelsk A", 71},
         {"Musik A - Matematik A", 61},
     }},
    {"greve-gymnasium.toml",
     {
         {"Matematik A - Kemi A - Fysik B", 74},
         {"Matematik A - Fysik A - Kemi B", 74},
         {"Bioteknologi A - Matematik A - Fysik B", 36},
         {"Matematik A - Fysik B - Kemi B", 36},
         {"Samfundsfag A - Matematik A", 108},
         {"Musik A - Matematik A", 54},
     }},
    {"borupgaard-gymnasium.toml",
     {
         {"Engelsk A - Fransk begynder A - Kinesisk A", 236},
         {"Engelsk A - Fransk begynder A - Spansk begynder A", 172},
         {"Engelsk A - Kinesisk A - Spansk begynder A", 172},
         {"Engelsk A - Fransk begynder A - Tysk fortsætter A eller B", 548},
         {"Engelsk A - Kinesisk A - Tysk fortsætter A eller B", 548},
         {"Engelsk A - Spansk begynder A - Tysk fortsætter A eller B", 408},
         {"Engelsk A - Fransk begynder A - Latin C", 188},
         {"Engelsk A - Kinesisk A - Latin C", 188},
         {"Engelsk A - Spansk begynder A - Latin C", 132},
         {"Engelsk A - Tysk fortsætter A - Latin C", 188},
         {"Engelsk A - Fransk begynder A - Samfundsfag B", 188},
         {"Engelsk A - Tysk fortsætter A - Samfundsfag B", 188},
         {"Latin A - Græsk A", 764},
     }},
    // Written by a counsellor from the guide alone.
    {"aarhus-statsgymnasium.toml",
     {
         {"Matematik A - Fysik B - Kemi B", 508},
         {"Biologi A - Kemi B", 460},
         {"Bioteknologi A - Matematik A - Fysik B", 976},
         {"Samfundsfag A - Matematik A", 9440},
         {"Samfundsfag A - Engelsk A", 9440},
         {"Engelsk A - Spansk begynder A - Tysk fortsætter B", 4921},
         {"Musik A - Engelsk A", 2164},
         {"Engelsk A - Mediefag A eller B - Billedkunst A eller B", 7204},
     }},
};

TEST(RealSchools, EachDirectionHasItsLegalPlansAndEachPassesTheLaw) {
    for (const School& school : Schools) {
        SCOPED_TRACE(school.file);
        const ProfileReadResult read = readProfileFile(std::string(FAGMOSAIK_PROFILES_DIR "/") + school.file);
        ASSERT_TRUE(read.todays);
        const TodaysProfile& profile = *read.todays;
        const PlansOfProfile plans = legalPlans(profile);
        ASSERT_EQ(plans.directions.size(), school.directions.size());
        for (std::size_t d = 0; d < school.directions.size(); ++d) {
            const DirectionPlans& found = plans.directions[d];
            EXPECT_EQ(toUtf8(profile.directions[found.direction].name), school.directions[d].direction);
            EXPECT_EQ(found.plans.size(), school.directions[d].plans) << school.directions[d].direction;
            for (const LegalPlan& p : found.plans) {
                EXPECT_TRUE(judge(p.way, profile.catalogue).empty());
                EXPECT_EQ(p.way.levels(), p.levels);
                for (const TodaysRequirement& r : profile.requirements)
                    EXPECT_TRUE(meets(r, p.levels, profile.directions[found.direction].area));
            }
        }
    }
}

}  // namespace
}  // namespace fagmosaik::law
