// What the wishes window costs with the built-in profile: the first answer, walk
// included, as on first opening, and a new answer after a change of wish.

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
        const Finder finder(fagmosaik::explore::exploreProfile(fagmosaik::BuiltInProfile()));
        benchmark::DoNotOptimize(finder.answer(engineer()));
    }
}
BENCHMARK(BM_FirstAnswerWithTheWalk)->Unit(benchmark::kMillisecond);

void BM_AnswerAfterAWishChange(benchmark::State& state) {
    const Finder finder(fagmosaik::explore::exploreProfile(fagmosaik::BuiltInProfile()));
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
