#pragma once
// The handout for the information evening (levels --format html): one A4 page
// for each area, headed by the school's name and the school year, with each
// direction's fixed subjects and then each choice the pupil makes with its
// options, as the walk found them, marked when only some pupils meet it; the
// legend explains the page and states the school's requirements. Everything a
// parent reads is Danish.

#include "explore/Explorer.h"
#include "profile/PlanRequirements.h"
#include "profile/SchoolProfile.h"

#include <string>
#include <vector>

namespace fagmosaik {

struct HandoutOptions {
    std::string school;                         // the school's name as the profile writes it; may be empty
    int year = 0;                               // the pupils begin in August of it: the school year year/year+1
    bool counts = false;                        // beside each option, how many final plans hold it
    std::vector<PlanRequirement> requirements;  // the school's [krav], stated in each page's legend
};

std::string handoutHtml(const SchoolProfile& profile, const explore::Report& report, const HandoutOptions& options);

}  // namespace fagmosaik
