#pragma once
// Every check of a school profile, as the counsellor's tool and the counsellor's
// web page run them: the static checks, then, for a profile that passed them,
// the walk of every pupil's path with its faults told at their directions, and the
// school's requirements proven on every final plan. Under today's rules, the plans the
// law and the school allow, then the planner's own walk, which proves it offers exactly those.

#include "TodaysWalk.h"
#include "explore/Explorer.h"
#include "law/LegalPlans.h"
#include "profile/ProfileFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fagmosaik {

struct CheckedProfile {
    ProfileReadResult read;  // the document and every diagnostic, the walk's included
    explore::Report walk;    // empty unless the static checks passed
    // Under today's rules: the plans of every direction, once the file could be read, and
    // the planner's own walk of each, once every direction has a plan.
    std::optional<law::PlansOfProfile> todaysPlans;
    std::vector<TodaysDirectionWalk> todaysWalk;
};

// How far a check goes under today's rules: the overviews need the plans, the check itself
// also the planner's own walk, which proves the program rather than the profile.
enum class CheckScope : std::uint8_t { Everything, Plans };

// Each direction's walk stops at `bound` (explore/WalkBound.h).
CheckedProfile checkProfileText(std::string_view content, std::string fileName, explore::WalkBound bound = {});
// The walk tells progress to `progress`, an area at a time, where one is given.
CheckedProfile checkProfileFile(const std::string& path, const explore::AreaProgress& progress = {},
                                CheckScope scope = CheckScope::Everything, explore::WalkBound bound = {});

// The report of every check: each diagnostic at its place, then a line for each
// walked direction; as text for a person and as JSON for other programs.
std::string checkReportText(std::string_view fileName, const CheckedProfile& checked);
std::string checkReportJson(std::string_view fileName, const CheckedProfile& checked);

}  // namespace fagmosaik
