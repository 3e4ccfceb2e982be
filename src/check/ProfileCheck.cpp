#include "ProfileCheck.h"

#include "LawCheck.h"
#include "PathCheck.h"
#include "RequirementCheck.h"
#include "profile/ProfileReport.h"
#include "profile/StaticChecks.h"

namespace fagmosaik {

namespace {

CheckedProfile checkRead(ProfileReadResult read, const explore::AreaProgress& progress, CheckScope scope,
                         explore::WalkBound bound) {
    CheckedProfile checked{std::move(read), {}, {}, {}};
    if (checked.read.todays) {
        if (exitStatus(checked.read.diagnostics) != 0) return checked;
        checked.todaysPlans = law::legalPlans(*checked.read.todays);
        addLawDiagnostics(*checked.read.todays, *checked.todaysPlans, checked.read.diagnostics);
        // With a plan for every direction, the planner's own walk proves it offers exactly those.
        if (scope == CheckScope::Everything && exitStatus(checked.read.diagnostics) == 0) {
            checked.todaysWalk = walkTodaysProfile(*checked.read.todays, *checked.todaysPlans, bound);
            addTodaysWalkDiagnostics(*checked.read.todays, checked.todaysWalk, bound, checked.read.diagnostics);
        }
        return checked;
    }
    if (!checked.read.document) return checked;
    checkStatically(*checked.read.document, checked.read.diagnostics);
    if (exitStatus(checked.read.diagnostics) != 0) return checked;
    checked.walk = explore::exploreProfile(profileToWalk(*checked.read.document), progress, bound);
    addPathDiagnostics(*checked.read.document, checked.walk, checked.read.diagnostics);
    addRequirementDiagnostics(*checked.read.document, checked.walk, checked.read.diagnostics);
    return checked;
}

}  // namespace

CheckedProfile checkProfileText(std::string_view content, std::string fileName, explore::WalkBound bound) {
    return checkRead(readProfile(content, std::move(fileName)), {}, CheckScope::Everything, bound);
}

CheckedProfile checkProfileFile(const std::string& path, const explore::AreaProgress& progress, CheckScope scope,
                                explore::WalkBound bound) {
    return checkRead(readProfileFile(path), progress, scope, bound);
}

std::string checkReportText(std::string_view fileName, const CheckedProfile& checked) {
    std::string report = textReport(fileName, checked.read.diagnostics);
    if (!checked.walk.directions.empty()) report += summaryText(checked.walk);
    if (checked.todaysPlans) report += lawSummaryText(*checked.read.todays, *checked.todaysPlans);
    return report;
}

std::string checkReportJson(std::string_view fileName, const CheckedProfile& checked) {
    const std::string directions =
        checked.todaysPlans ? lawSummaryJson(*checked.read.todays, *checked.todaysPlans) : summaryJson(checked.walk);
    return jsonReport(fileName, checked.read.diagnostics, ", \"directions\": " + directions);
}

}  // namespace fagmosaik
