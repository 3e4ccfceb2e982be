// The whole check of a real school's profile under today's rules, its legal plans
// included: what the counsellor waits for at each `fagmosaik-profile check`.
// Budget: each within 1 s of CPU and 50 MB in a release build (measure the memory
// with /usr/bin/time -v on "fagmosaik-profile check FILE").

#include "check/ProfileCheck.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckTodaysProfile(benchmark::State& state, const char* file) {
    const std::string path = std::string(FAGMOSAIK_SOURCE_DIR "/") + file;
    std::size_t plans = 0;
    for (auto _ : state) {
        const fagmosaik::CheckedProfile checked = fagmosaik::checkProfileFile(path);
        if (!checked.todaysPlans) {
            state.SkipWithError("the profile is no clean profile under today's rules");
            return;
        }
        plans = 0;
        for (const auto& d : checked.todaysPlans->directions) plans += d.plans.size();
        benchmark::DoNotOptimize(checked);
    }
    state.counters["plans"] = static_cast<double>(plans);
}
BENCHMARK_CAPTURE(BM_CheckTodaysProfile, odense, "profiles/odense-katedralskole.toml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTodaysProfile, greve, "profiles/greve-gymnasium.toml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTodaysProfile, borupgaard, "profiles/borupgaard-gymnasium.toml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckTodaysProfile, aarhus, "profiles/aarhus-statsgymnasium.toml")->Unit(benchmark::kMillisecond);

}  // namespace
