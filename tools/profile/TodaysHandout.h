#pragma once
// The handout for the information evening under today's rules (levels --format html):
// one A4 page for each area with directions, headed by the school's name and the
// school year its pupils start, with each direction's subjects and then each choice
// the pupil makes with the options the legal plans hold. Everything a parent reads is Danish.

#include "Handout.h"
#include "law/LegalPlans.h"
#include "profile/TodaysProfile.h"

#include <string>

namespace fagmosaik {

// options.requirements is not used: the school's requirements are the profile's own.
std::string todaysHandoutHtml(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                              const HandoutOptions& options);

}  // namespace fagmosaik
