// The walk of every pupil's path through the built-in profile: what the profile
// check, the build and the wishes window pay for it.

#include "explore/Explorer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExploreBuiltInProfile(benchmark::State& state) {
    std::size_t states = 0;
    for (auto _ : state) {
        const fagmosaik::explore::Report report = fagmosaik::explore::exploreProfile(fagmosaik::BuiltInProfile());
        states = 0;
        for (const auto& d : report.directions) states += d.states;
        benchmark::DoNotOptimize(report);
    }
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_ExploreBuiltInProfile)->Unit(benchmark::kMillisecond);

}  // namespace
