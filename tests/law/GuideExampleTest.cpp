// The counsellor's guide works a school through by hand (docs/skoleprofil.md, "Et
// eksempel: Fjordby Gymnasium"): its file must read clean and give the plans the
// guide counts.

#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fagmosaik::law {
namespace {

std::string guideExample() {
    std::ifstream in(FAGMOSAIK_DOCS_DIR "/skoleprofil.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string guide = text.str();
    const std::size_t heading = guide.find("### Et eksempel: Fjordby Gymnasium");
    const std::size_t begin = guide.find("```toml\n", heading);
    const std::size_t end = guide.find("```", begin + 8);
    if (heading == std::string::npos || begin == std::string::npos || end == std::string::npos) return {};
    return guide.substr(begin + 8, end - begin - 8);
}

TEST(GuideExample, ReadsCleanAndHasThePlansTheGuideCounts) {
    const std::string file = guideExample();
    ASSERT_FALSE(file.empty()) << "the guide's example is gone";
    const ProfileReadResult read = readProfile(file, "fjordby.toml");
    ASSERT_TRUE(read.todays) << (read.diagnostics.empty() ? "" : read.diagnostics.front().message);
    const PlansOfProfile plans = legalPlans(*read.todays);
    bool found = false;
    for (const DirectionPlans& d : plans.directions) {
        EXPECT_FALSE(d.plans.empty()) << toUtf8(read.todays->directions[d.direction].name);
        if (read.todays->directions[d.direction].name != U"Matematik A - Fysik B - Kemi B") continue;
        found = true;
        // "Retningen har altså 18 + 30 = 48 lovlige planer."
        EXPECT_EQ(d.plans.size(), 48u);
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace fagmosaik::law
