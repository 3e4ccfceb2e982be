#pragma once
// The checks of a profile under today's rules that need its plans: each direction
// with no plan the law and the school allow, told with the rule that stops it and what
// the counsellor can change; the elective offer measured against bekendtgørelsens § 11;
// and each elective item no pupil can take.

#include "law/LegalPlans.h"
#include "profile/Diagnostic.h"
#include "profile/TodaysProfile.h"

#include <string>

namespace fagmosaik {

void addLawDiagnostics(const TodaysProfile& profile, const law::PlansOfProfile& plans, Diagnostics& diagnostics);

// A requirement of the school as a person reads it: "Matematik på mindst B-niveau, medmindre
// planen har mindst 3 fremmedsprog", "Et af fagene Fysik eller Kemi på mindst B-niveau (for
// sproglige studieretninger)".
std::string todaysRequirementText(const TodaysProfile& profile, const TodaysRequirement& requirement);

// The pupil's choices on the way to a plan: "Naturvidenskab › Biologi A - Kemi B › Musik C › Psykologi C".
std::string wayText(const TodaysProfile& profile, const TodaysDirection& direction, const law::LawPlan& way);

// A line for each direction: its plans, its final plans and its states.
std::string lawSummaryText(const TodaysProfile& profile, const law::PlansOfProfile& plans);
std::string lawSummaryJson(const TodaysProfile& profile, const law::PlansOfProfile& plans);

}  // namespace fagmosaik
