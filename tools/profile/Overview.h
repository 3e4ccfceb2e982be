#pragma once
// What the walk tells the counsellor beyond faults: every final plan of each
// direction with one shortest pick sequence ("plans"), and the levels each
// subject can end at ("levels"), as text, CSV or Markdown. The printable HTML
// form of "levels" is the handout (Handout.h).

#include "explore/Explorer.h"
#include "profile/SchoolProfile.h"

#include <array>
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
// Under today's rules: "1 lovlig plan", "356 lovlige planer".
std::string legalPlanCount(std::size_t n);

// A field of a CSV line, quoted where it must be; a Markdown table cell; a count, "–" for none.
std::string csvField(const std::string& text);
std::string markdownCell(const std::string& text);
std::string countCell(std::size_t n);

// The plain levels table: its heading, and a subject's line with its plans at A, B and C.
inline constexpr const char* LevelsHeading = "  Fag                            A     B     C\n";
std::string levelsLine(const std::string& subject, const std::array<std::size_t, 3>& plans);

}  // namespace fagmosaik
