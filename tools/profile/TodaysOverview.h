#pragma once
// The counsellor's overviews of a profile under today's rules, from the plans the law
// and the school allow: every legal plan of each direction with one way of choices to
// it ("plans"), the levels each subject ends at ("levels"), and the list of today's
// subjects ("fag --regler 2017").

#include "Overview.h"
#include "law/LegalPlans.h"
#include "profile/TodaysProfile.h"

#include <optional>
#include <string>

namespace fagmosaik {

// direction: only that direction's plans; none for all.
std::string todaysPlansReport(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                              const std::optional<Text>& direction, Format format);
std::string todaysLevelsReport(const TodaysProfile& profile, const law::PlansOfProfile& plans, Format format);

// format: Plain or Markdown.
std::string todaysSubjectList(Format format);

// The subjects of a plan at one level, in the catalogue's order: "Dansk - Historie".
std::string subjectsAt(const TodaysProfile& profile, const law::PlanLevels& levels, Level level);
// The pupil's choices on the way to a plan, as picked: "Mediefag A | Tysk fortsætter B | Psykologi C".
std::string choicesOf(const TodaysProfile& profile, const TodaysDirection& direction, const law::LawPlan& way);

}  // namespace fagmosaik
