// The whole check of a real school's profile under today's rules, its legal plans and
// the planner's own walk included: what the counsellor waits for at each
// `fagmosaik-profile check`.
// Budget: each within 1 s of CPU and 50 MB in a release build (measure the memory
// with /usr/bin/time -v on "fagmosaik-profile check FILE").

#include "check/ProfileCheck.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "explore/PathDialogs.h"
#include "law/PupilsWay.h"
#include "profile/ProfileFile.h"

#include <benchmark/benchmark.h>

#include <optional>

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


// One pick with its look-ahead on the largest real school (Aarhus Statsgymnasium, Samfundsfag
// A - Matematik A, its direction with the most plans): a pupil with Tysk fortsætter B picks
// an offered item of the first elective slot and gets the offers of the second, its 18 items
// each offered or left out with its reason.
// Budget: 1 ms. The way's first offers have walked the direction before, as a pupil's first
// offers do; "first" times the pick at a state the look-ahead has not explained before,
// "again" the same pick once it has.
fagmosaik::law::PupilsWay wayToFirstSlot(const fagmosaik::TodaysProfile& profile) {
    fagmosaik::law::PupilsWay way(profile, 3);
    while (way.step() && way.step()->step != fagmosaik::law::WayStep::Elective) {
        if (way.step()->step == fagmosaik::law::WayStep::Language) {
            way.pick(fagmosaik::today::TyskFortsaetter, fagmosaik::LevelB);
            continue;
        }
        for (const fagmosaik::law::WayOffer& o : way.offers())
            if (o.offered) {
                way.pick(o.subject, o.level);
                break;
            }
    }
    return way;
}

std::optional<fagmosaik::law::WayOffer> firstOffered(const fagmosaik::law::PupilsWay& way) {
    for (const fagmosaik::law::WayOffer& o : way.offers())
        if (o.offered) return o;
    return std::nullopt;
}

void BM_PickWithLookAhead(benchmark::State& state, bool again) {
    const fagmosaik::ProfileReadResult read =
        fagmosaik::readProfileFile(FAGMOSAIK_SOURCE_DIR "/profiles/aarhus-statsgymnasium.toml");
    if (!read.todays) {
        state.SkipWithError("the profile is no clean profile under today's rules");
        return;
    }
    fagmosaik::law::PupilsWay way = wayToFirstSlot(*read.todays);
    const std::optional<fagmosaik::law::WayOffer> item = firstOffered(way);
    if (!item) {
        state.SkipWithError("the first elective slot offers nothing");
        return;
    }
    std::size_t offers = 0;
    for (auto _ : state) {
        if (!again) {
            state.PauseTiming();
            way = wayToFirstSlot(*read.todays);
            state.ResumeTiming();
        }
        if (!way.pick(item->subject, item->level)) {
            state.SkipWithError("the offered item cannot be picked");
            return;
        }
        offers = way.offers().size();
        way.undo();
    }
    state.counters["offers"] = static_cast<double>(offers);
}
// The way's first offers, which walk the whole direction once for every later look-ahead.
void BM_FirstOffers(benchmark::State& state) {
    const fagmosaik::ProfileReadResult read =
        fagmosaik::readProfileFile(FAGMOSAIK_SOURCE_DIR "/profiles/aarhus-statsgymnasium.toml");
    if (!read.todays) {
        state.SkipWithError("the profile is no clean profile under today's rules");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(fagmosaik::law::PupilsWay(*read.todays, 3).offers());
}
BENCHMARK(BM_FirstOffers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PickWithLookAhead, first, false)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_PickWithLookAhead, again, true)->Unit(benchmark::kMicrosecond);

// A pick in the window, through the engine's verbs, on each real school: the pupil's
// first pick in the direction with the most plans, with the offers of the next step and
// everything the window shows redrawn, then taken back. Budget: 1 ms.
void BM_PickInTheWindow(benchmark::State& state, const char* file) {
    const fagmosaik::ProfileReadResult read = fagmosaik::readProfileFile(std::string(FAGMOSAIK_SOURCE_DIR "/") + file);
    if (!read.todays) {
        state.SkipWithError("the profile is no clean profile under today's rules");
        return;
    }
    const fagmosaik::TodaysProfile& profile = *read.todays;
    const fagmosaik::law::PlansOfProfile plans = fagmosaik::law::legalPlans(profile);
    std::size_t largest = 0;
    for (std::size_t d = 0; d < plans.directions.size(); ++d)
        if (plans.directions[d].plans.size() > plans.directions[largest].plans.size()) largest = d;
    const fagmosaik::TodaysDirection& direction = profile.directions[plans.directions[largest].direction];
    fagmosaik::explore::PathDialogs dialogs;
    const fagmosaik::ChoiceEngine engine(profile, dialogs);
    fagmosaik::Session session = engine.newSession();
    engine.FormCreate(session);
    engine.AreaPanelClick(session, direction.area);
    engine.chooseDirection(session, direction.name);
    const std::vector<fagmosaik::Text> items = session.window()[fagmosaik::Ctl::ComboBox].items;
    if (items.empty()) {
        state.SkipWithError("the direction's first step offers nothing");
        return;
    }
    for (auto _ : state) {
        engine.pick(session, items.front());
        engine.FortrydPanelClick(session);
    }
    benchmark::DoNotOptimize(session);
}
BENCHMARK_CAPTURE(BM_PickInTheWindow, odense, "profiles/odense-katedralskole.toml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickInTheWindow, greve, "profiles/greve-gymnasium.toml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickInTheWindow, borupgaard, "profiles/borupgaard-gymnasium.toml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickInTheWindow, aarhus, "profiles/aarhus-statsgymnasium.toml")->Unit(benchmark::kMicrosecond);

}  // namespace
