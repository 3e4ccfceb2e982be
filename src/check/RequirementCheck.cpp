/*
 * Tries every requirement on the final plans of each direction and reports one error for each pair
 * of direction and requirement that fails, with the shortest path to a breaking plan as the
 * example.
 */
#include "RequirementCheck.h"

#include "PathCheck.h"

namespace fagmosaik {

void addRequirementDiagnostics(const ProfileDocument& document, const explore::Report& report,
                               Diagnostics& diagnostics) {
    using explore::Action;
    for (const explore::DirectionReport& d : report.directions) {
        for (const PlanRequirement& requirement : document.requirements) {
            const explore::FinalPlan* breaking = nullptr;
            // The strict < keeps the first of equally short plans: with breaking plans of 5, 3 and
            // 3 picks, the second is told.
            for (const explore::FinalPlan& plan : d.plans)
                if (!meets(requirement, plan.a, plan.b, plan.c) &&
                    (!breaking || plan.picks.size() < breaking->picks.size()))
                    breaking = &plan;
            if (!breaking) continue;
            // A plan's picks are put after the area and the direction, so that the path reads from
            // the pupil's first click.
            explore::Path path = {Action{Action::Kind::Area, d.areaCaption, {}},
                                  Action{Action::Kind::Direction, d.direction, {}}};
            path.insert(path.end(), breaking->picks.begin(), breaking->picks.end());
            diagnostics.push_back(
                {directionPosition(document, d), Severity::Error, Problem::RequirementBroken,
                 "en færdig plan opfylder ikke kravet \"" + requirementText(requirement) + "\" (linje " +
                     std::to_string(requirement.at.line) + ") i retningen \"" + toUtf8(d.direction) + "\"",
                 planHoldsText(requirement, breaking->a, breaking->b, breaking->c) +
                     "\n  " + mendText(requirement) + "\n  vej: " +
                     pathText(path)});
        }
    }
}

}  // namespace fagmosaik
