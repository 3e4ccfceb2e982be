#include "EngineFaults.h"

#include "check/PathCheck.h"
#include "check/ProfileCheck.h"
#include "profile/Diagnostic.h"

namespace fagmosaik::randomprofile {

WalkedProfile walkProfile(const std::string& toml, explore::WalkBound bound) {
    const CheckedProfile checked = checkProfileText(toml, "genereret.toml", bound);
    WalkedProfile walked;
    if (checked.read.todays) {
        // Under today's rules every fault of the planner's walk is the engine's.
        walked.staticClean = !checked.todaysWalk.empty();
        for (const TodaysDirectionWalk& w : checked.todaysWalk) {
            walked.states += w.use.states;
            walked.pastBound = walked.pastBound || w.use.stoppedAt != explore::WalkLimit::None;
            if (!w.fault) continue;
            std::string path;
            for (const std::string& pick : w.fault->path) path += (path.empty() ? "" : " › ") + pick;
            walked.engineFaults.push_back({problemCode(problemOf(w.fault->kind)),
                                           toUtf8(checked.read.todays->directions[w.direction].name), path});
        }
        return walked;
    }
    walked.staticClean = checked.read.document.has_value() && !checked.walk.directions.empty();
    for (const explore::DirectionReport& d : checked.walk.directions) {
        walked.states += d.states;
        walked.pastBound = walked.pastBound || d.stoppedAt != explore::WalkLimit::None;
        for (const explore::Fault& fault : d.faults)
            if (isEngineFault(fault))
                walked.engineFaults.push_back(
                    {problemCode(problemOf(fault.kind)), toUtf8(d.direction), pathText(fault.path)});
    }
    return walked;
}

std::string faultsText(const std::vector<EngineFault>& faults) {
    std::string text;
    for (const EngineFault& fault : faults)
        text += fault.kind + " i retningen " + quoted(fault.direction) + "\n  vej: " + fault.path + "\n";
    return text;
}

}  // namespace fagmosaik::randomprofile
