#include "CheckedHandout.h"

#include "Handout.h"
#include "TodaysHandout.h"
#include "check/PathCheck.h"

#include <ctime>

namespace fagmosaik {

int comingSchoolYear() {
    const std::time_t now = std::time(nullptr);
    const std::tm* today = std::localtime(&now);
    return 1900 + today->tm_year + (today->tm_mon >= 7 ? 1 : 0);  // tm_mon 7 is August
}

std::string checkedHandoutHtml(const CheckedProfile& checked, std::optional<int> year, bool counts) {
    if (checked.read.todays) {
        const TodaysProfile& profile = *checked.read.todays;
        return todaysHandoutHtml(profile, *checked.todaysPlans,
                                 {toUtf8(profile.schoolName), year.value_or(profile.startYear), counts, {}});
    }
    const ProfileDocument& document = *checked.read.document;
    return handoutHtml(profileToWalk(document), checked.walk,
                       {document.schoolName ? toUtf8(document.schoolName->text) : "",
                        year.value_or(comingSchoolYear()), counts, document.requirements});
}

}  // namespace fagmosaik
