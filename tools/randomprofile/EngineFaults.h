#pragma once
// A generated profile checked as the counsellor's tool checks it, with the walk's
// faults that no change to the file mends picked out: the engine's, which the tests,
// the soak and the walk's fuzzer stop on.

#include "explore/WalkBound.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fagmosaik::randomprofile {

struct EngineFault {
    std::string kind;       // the diagnostic's kind, "path-undo-not-back"
    std::string direction;  // UTF-8
    std::string path;       // as the checker prints it
};

struct WalkedProfile {
    bool staticClean = false;  // the static checks found no error, so the walk ran
    std::size_t states = 0;    // of every direction together
    bool pastBound = false;    // some direction's walk stopped at its bound (explore::WalkBound)
    std::vector<EngineFault> engineFaults;
};

WalkedProfile walkProfile(const std::string& toml, explore::WalkBound bound = {});

// Each fault on a line of its own with its path below it, in the words of the profile's comments.
std::string faultsText(const std::vector<EngineFault>& faults);

}  // namespace fagmosaik::randomprofile
