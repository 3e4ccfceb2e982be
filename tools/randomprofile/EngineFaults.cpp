#include "EngineFaults.h"

#include "check/PathCheck.h"
#include "check/ProfileCheck.h"
#include "profile/Diagnostic.h"

namespace fagmosaik::randomprofile {

WalkedProfile walkProfile(const std::string& toml) {
    const CheckedProfile checked = checkProfileText(toml, "genereret.toml");
    WalkedProfile walked;
    walked.staticClean = checked.read.document.has_value() && !checked.walk.directions.empty();
    for (const explore::DirectionReport& d : checked.walk.directions) {
        walked.states += d.states;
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
