#pragma once
// The handout for the information evening (levels --format html): one A4 page
// for each area, headed by the school's name and the school year, with each
// direction's fixed subjects and then each choice the pupil makes with its
// options, as the walk found them. Everything a parent reads is Danish.

#include "explore/Explorer.h"
#include "profile/SchoolProfile.h"

#include <string>

namespace fagmosaik {

struct HandoutOptions {
    std::string school;   // the school's name as the profile writes it; may be empty
    int year = 0;         // the pupils begin in August of it: the school year year/year+1
    bool counts = false;  // beside each option, how many final plans hold it
};

std::string handoutHtml(const SchoolProfile& profile, const explore::Report& report, const HandoutOptions& options);

}  // namespace fagmosaik
