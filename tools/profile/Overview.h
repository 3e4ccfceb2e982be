#pragma once
// What the walk tells the counsellor beyond faults: every final plan of each
// direction with one shortest pick sequence ("plans"), and the levels each
// subject can end at ("levels"), as text, CSV or Markdown. The printable HTML
// form of "levels" is the handout (Handout.h).

#include "explore/Explorer.h"
#include "profile/SchoolProfile.h"

#include <optional>
#include <string>

namespace fagmosaik {

enum class Format { Plain, Csv, Markdown, Html };

// direction: only that direction's plans; none for all.
std::string plansReport(const SchoolProfile& profile, const explore::Report& report,
                        const std::optional<Text>& direction, Format format);
std::string levelsReport(const SchoolProfile& profile, const explore::Report& report, Format format);

// "1 færdig plan", "356 færdige planer".
std::string planCount(std::size_t n);

}  // namespace fagmosaik
