// Turns arbitrary bytes into a school profile, each byte one choice of the profile
// generator (tools/randomprofile) or of its edits of the real schools' profiles, and
// walks every pupil's path through it as the counsellor's check does. A profile the
// static checks refuse is no finding; an engine fault (a fault no change to the file
// mends), a crash, a sanitizer finding or a walk over the budget of a generated profile is.

#include "EngineFaults.h"
#include "RandomProfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace fagmosaik::randomprofile;

namespace {

// The budget of a generated profile is 5 s of CPU and 200 MB in a release build. This build,
// with the sanitizers and the fuzzer's counters, is some forty times slower, so the budget is
// counted in what every build counts alike: the states of the whole walk, as many as a
// release build walks in about 4 s and 170 MB where a state costs the most (the soak's largest).
// A direction's walk stops there too, instead of running for hours.
constexpr std::size_t BudgetStates = 250'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<BaseProfile> bases =
        readBases({FAGMOSAIK_PROFILES_DIR "/nordskov.toml", FAGMOSAIK_PROFILES_DIR "/vestkyst.toml"});
    const std::string toml = fuzzedProfile({data, size}, bases);
    const WalkedProfile walked = walkProfile(toml, {.states = BudgetStates, .seconds = 1e9});
    if (!walked.staticClean) return -1;  // not a profile the walk is for: keep it out of the corpus
    if (walked.pastBound || walked.states >= BudgetStates) {
        std::fprintf(stderr, "over budget: %zu states\nprofile:\n%s\n", walked.states, toml.c_str());
        std::abort();
    }
    if (!walked.engineFaults.empty()) {
        std::fprintf(stderr, "engine fault:\n%s\nprofile:\n%s\n", faultsText(walked.engineFaults).c_str(),
                     toml.c_str());
        std::abort();
    }
    return 0;
}
