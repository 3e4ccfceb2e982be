#pragma once
// A seeded random walk through the real main window: each step chooses a user
// action from what the window shows, runs it through the driver (answering any
// modal window at random) and checks the rules of Rules.h on what the window
// shows afterwards. Every step is reported as one JSON line; the walk stops at
// the first broken rule and names the seed and step, so that running the same
// seed with that many actions replays it.

#include <QString>

#include <cstdint>

namespace fagmosaik {
class TBasisForm;
}

namespace randomwalk {

struct WalkOptions {
    std::uint64_t seed = 1;
    int actions = 300;
    // Fail a walk that never reached what the rules are about: a finished
    // plan, an undo right after a pick, a printout.
    bool requireCoverage = false;
    QString outDir;  // printouts go here
};

// Returns the exit code: 0 when every rule held, 1 otherwise.
int walk(fagmosaik::TBasisForm& window, const WalkOptions& options);

}  // namespace randomwalk
