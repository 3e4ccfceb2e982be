// The module of "Find studieretning", which the page's Web Worker loads the first time
// the window opens: the walk of every pupil's path and the answers to the wishes. It is a
// module of its own so that the walk is no part of the pupil's first visit; the page's
// module keeps "Vis i planen", which clicks a found plan in (Exports.cpp).

#include "Loaded.h"
#include "WishesJson.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace {

using namespace fagmosaik;
using namespace fagmosaik::web;

std::unique_ptr<wishes::Finder> finder;  // the school's final plans, walked once a visit

}  // namespace

extern "C" {

// After fm_load: walks every pupil's path of the school and gives the subjects a pupil
// can wish for.
EMSCRIPTEN_KEEPALIVE const char* fm_wishes_prepare() {
    const Planner* planner = startedPlanner();
    if (!planner) return give("null");
    if (!finder) finder = std::make_unique<wishes::Finder>(planner->schoolPlans());
    return give(wishSubjectsJson(*finder));
}

// levels: a digit 0-3 (none, C, B, A) per subject, in the order fm_wishes_prepare gave;
// selected: the chosen direction of the answer, or -1.
EMSCRIPTEN_KEEPALIVE const char* fm_wishes_answer(const char* levels, int selected) {
    if (!finder) return give("null");
    wishes::WishList wishList{};
    const std::string given(levels);
    for (std::size_t i = 0; i < given.size() && i < finder->subjects().size(); ++i)
        if (given[i] >= '0' && given[i] <= '3')
            wishList[finder->subjects()[i]] = static_cast<wishes::Wish>(given[i] - '0');
    const std::optional<std::size_t> chosen =
        selected >= 0 ? std::optional(static_cast<std::size_t>(selected)) : std::nullopt;
    return give(wishAnswerJson(*finder, wishList, chosen));
}

}  // extern "C"
