// The walk of every pupil's path: what the profile check, the build and the
// wishes window pay for it, on the built-in profile, on school files, among them
// the largest walk of a school's file at hand, and on generated profiles, among them
// the slowest and the largest the soak found (bench/profiles). Budget in a release
// build: a school's file within 1 s of CPU and 50 MB, a generated profile within 5 s
// and 200 MB (measure the memory with /usr/bin/time -v on "fagmosaik-profile check FILE").

#include "check/PathCheck.h"
#include "explore/Explorer.h"
#include "profile/ProfileFile.h"

#include <benchmark/benchmark.h>

namespace {

void walk(benchmark::State& state, const fagmosaik::SchoolProfile& profile) {
    std::size_t states = 0;
    for (auto _ : state) {
        const fagmosaik::explore::Report report = fagmosaik::explore::exploreProfile(profile);
        states = 0;
        for (const auto& d : report.directions) states += d.states;
        benchmark::DoNotOptimize(report);
    }
    state.counters["states"] = static_cast<double>(states);
}

void BM_ExploreBuiltInProfile(benchmark::State& state) {
    walk(state, fagmosaik::BuiltInProfile());
}
BENCHMARK(BM_ExploreBuiltInProfile)->Unit(benchmark::kMillisecond);

// A school's file, from the source folder.
void BM_ExploreProfileFile(benchmark::State& state, const char* file) {
    const fagmosaik::ProfileReadResult read = fagmosaik::readProfileFile(std::string(FAGMOSAIK_SOURCE_DIR "/") + file);
    if (!read.document) {
        state.SkipWithError("the profile file cannot be read");
        return;
    }
    walk(state, fagmosaik::profileToWalk(*read.document));
}
BENCHMARK_CAPTURE(BM_ExploreProfileFile, vestkyst, "profiles/vestkyst.toml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExploreProfileFile, vestkystDirectionsNordskovOffer,
                  "bench/profiles/vestkyst-directions-nordskov-offer.toml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExploreProfileFile, generatedLarge, "bench/profiles/generated-large.toml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExploreProfileFile, generatedSlowest, "bench/profiles/generated-slowest.toml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExploreProfileFile, generatedMostStates, "bench/profiles/generated-most-states.toml")
    ->Unit(benchmark::kMillisecond);

}  // namespace
