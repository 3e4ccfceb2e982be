#pragma once
// The handout of a checked profile under either rule set, as `levels --format html`
// writes it and the counsellor's page saves it.

#include "check/ProfileCheck.h"

#include <optional>
#include <string>

namespace fagmosaik {

// The year whose August begins the coming school year.
int comingSchoolYear();

// Precondition: the check found no error. year: the pupils begin in August of it; without
// it, the profile's start year under today's rules, else the coming school year.
std::string checkedHandoutHtml(const CheckedProfile& checked, std::optional<int> year, bool counts);

}  // namespace fagmosaik
