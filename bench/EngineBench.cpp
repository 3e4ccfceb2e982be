// Engine time of the main window's handlers, which should stay far below a
// millisecond, and the cost of copying a session, which the exploration of a
// profile and "Vis i planen" pay for every state they try.

#include "engine/ChoiceEngine.h"
#include "explore/PathDialogs.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the allocations of the benchmarked code, reported per iteration as "allocs".
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// GCC takes free() here for a mismatch; the replaced operator new above uses malloc().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace fagmosaik;

struct Started {
    Session session;
    explore::PathDialogs dialogs;
    ChoiceEngine engine{BuiltInProfile(), dialogs};
    Started() { engine.FormCreate(session); }
    // In the middle of a choice sequence: the elective step is open.
    void toElectives() {
        engine.AreaPanelClick(session, 0);
        engine.chooseDirection(session, U"Biologi A - Kemi B - Matematik B");
        engine.pick(session, U"Musik");
        engine.pick(session, U"Spansk");
    }
};

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Started s;
        benchmark::DoNotOptimize(s.session.window()[Ctl::Memo].lines.size());
    }
}
BENCHMARK(BM_StartUp);

void BM_AreaClick(benchmark::State& state) {
    Started s;
    for (auto _ : state) s.engine.AreaPanelClick(s.session, 0);
}
BENCHMARK(BM_AreaClick);

void BM_DirectionChoice(benchmark::State& state) {
    Started s;
    s.engine.AreaPanelClick(s.session, 0);
    for (auto _ : state) s.engine.chooseDirection(s.session, U"Biologi A - Kemi B - Matematik B");
}
BENCHMARK(BM_DirectionChoice);

// A pick and its undo, so every iteration starts from the same plan.
void BM_ElectivePickAndUndo(benchmark::State& state) {
    Started s;
    s.toElectives();
    for (auto _ : state) {
        s.engine.pick(s.session, U"Astronomi C");
        s.engine.FortrydPanelClick(s.session);
    }
}
BENCHMARK(BM_ElectivePickAndUndo);

void countAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_SessionCopy(benchmark::State& state) {
    Started s;
    s.toElectives();
    const long before = allocations.load();
    for (auto _ : state) {
        Session copy = s.session;
        benchmark::DoNotOptimize(copy);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_SessionCopy);

// What an exploration pays for one step: a copy and a pick on it.
void BM_SessionCopyAndPick(benchmark::State& state) {
    Started s;
    s.toElectives();
    const long before = allocations.load();
    for (auto _ : state) {
        Session copy = s.session;
        s.engine.pick(copy, U"Astronomi C");
        benchmark::DoNotOptimize(copy);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_SessionCopyAndPick);

void BM_SessionCompare(benchmark::State& state) {
    Started s;
    s.toElectives();
    const Session copy = s.session;
    for (auto _ : state) benchmark::DoNotOptimize(copy == s.session);
}
BENCHMARK(BM_SessionCompare);

}  // namespace
