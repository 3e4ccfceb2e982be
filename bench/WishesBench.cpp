// What the wishes window costs with the built-in profile: the first answer with
// the walk, the first answer from the plans the build walked (as the window opens),
// and a new answer after a change of wish.

#include "wishes/BuiltInPlans.h"
#include "wishes/Wishes.h"

#include <benchmark/benchmark.h>

namespace {

using fagmosaik::wishes::Finder;
using fagmosaik::wishes::Wish;
using fagmosaik::wishes::WishList;

WishList engineer() {
    WishList wishes{};
    wishes[fagmosaik::subject::Matematik] = Wish::A;
    wishes[fagmosaik::subject::Fysik] = Wish::B;
    return wishes;
}

void BM_FirstAnswerWithTheWalk(benchmark::State& state) {
    for (auto _ : state) {
        const Finder finder(fagmosaik::wishes::schoolPlans(fagmosaik::explore::exploreProfile(fagmosaik::BuiltInProfile())));
        benchmark::DoNotOptimize(finder.answer(engineer()));
    }
}
BENCHMARK(BM_FirstAnswerWithTheWalk)->Unit(benchmark::kMillisecond);

// As the program opens the window: the plans the build walked, read back, and the first answer.
void BM_FirstAnswerFromTheBuildsPlans(benchmark::State& state) {
    for (auto _ : state) {
        const Finder finder(fagmosaik::wishes::schoolPlans(fagmosaik::wishes::builtInPlans()));
        benchmark::DoNotOptimize(finder.answer(WishList{}));
    }
}
BENCHMARK(BM_FirstAnswerFromTheBuildsPlans)->Unit(benchmark::kMillisecond);

void BM_AnswerAfterAWishChange(benchmark::State& state) {
    const Finder finder(fagmosaik::wishes::schoolPlans(fagmosaik::explore::exploreProfile(fagmosaik::BuiltInProfile())));
    WishList wishes = engineer();
    for (auto _ : state) {
        // Kemi A together with the others meets nothing, so every other answer also weighs the hints.
        wishes[fagmosaik::subject::Kemi] = wishes[fagmosaik::subject::Kemi] == Wish::A ? Wish::None : Wish::A;
        wishes[fagmosaik::subject::Musik] = Wish::A;
        benchmark::DoNotOptimize(finder.answer(wishes));
    }
}
BENCHMARK(BM_AnswerAfterAWishChange)->Unit(benchmark::kMicrosecond);

}  // namespace
