// The module's functions for the page's script, as plain C: texts cross as
// UTF-8, answers are handed over one by one before the action they answer, and
// what comes back is JSON (ModelJson.h) that stays valid until the next call.

#include "Json.h"
#include "ModelJson.h"
#include "Planner.h"
#include "WishesJson.h"
#include "engine/Queries.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace {

using namespace fagmosaik;
using namespace fagmosaik::web;

std::unique_ptr<Planner> planner;
std::unique_ptr<wishes::Finder> finder;  // the school's final plans, walked once a visit
std::vector<Answer> answers;
std::string returned;

const char* give(std::string json) {
    returned = std::move(json);
    return returned.c_str();
}

}  // namespace

extern "C" {

// Reads the school's profile; 1 when the planner started, 0 with a report (fm_report).
EMSCRIPTEN_KEEPALIVE int fm_load(const char* profileText) {
    planner = std::make_unique<Planner>(profileText, "skoleprofil.toml");
    return planner->started() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* fm_report() {
    return give(planner ? planner->report() : std::string());
}

// What the pupil is told when fm_load gave 0.
EMSCRIPTEN_KEEPALIVE const char* fm_notice() {
    return give(Planner::Notice);
}

EMSCRIPTEN_KEEPALIVE const char* fm_model() {
    return give(planner && planner->started() ? modelJson(planner->session()) : "null");
}

EMSCRIPTEN_KEEPALIVE const char* fm_window_texts() {
    return give(planner && planner->started() ? windowTextsJson(planner->electiveLists()) : "null");
}

EMSCRIPTEN_KEEPALIVE void fm_clear_answers() {
    answers.clear();
}
EMSCRIPTEN_KEEPALIVE void fm_answer_yes_no(int yes) {
    answers.emplace_back(yes != 0);
}
// colour: "#rrggbb", as the model writes colours; cancelled: the dialog was closed
// without a choice, and so is a colour that is not one.
EMSCRIPTEN_KEEPALIVE void fm_answer_colour(const char* colour, int cancelled) {
    answers.emplace_back(cancelled ? std::optional<Colour>() : colourOfCss(colour));
}
EMSCRIPTEN_KEEPALIVE void fm_answer_font(const char* name, int size, int bold, int italic, int underline, int strikeout,
                                         const char* colour, int cancelled) {
    const std::optional<Colour> ink = colourOfCss(colour);
    if (cancelled || !ink) {
        answers.emplace_back(std::optional<Font>());
        return;
    }
    answers.emplace_back(std::optional<Font>(
        Font{fromUtf8(name), size, {bold != 0, italic != 0, underline != 0, strikeout != 0}, *ink}));
}
EMSCRIPTEN_KEEPALIVE void fm_answer_text(const char* text) {
    answers.emplace_back(fromUtf8(text));
}

// A person uses the control (by its index in the model): its action, with the
// item picked from a box's list.
EMSCRIPTEN_KEEPALIVE const char* fm_use(int control, const char* text) {
    if (!planner || !planner->started() || control < 0 || control >= static_cast<int>(ControlCount))
        return give("null");
    const Action action{.kind = Action::Kind::Control, .control = static_cast<Ctl>(control), .text = fromUtf8(text)};
    return give(outcomeJson(planner->act(action, answers)));
}

// A person chooses the menu item (by its index in the model).
EMSCRIPTEN_KEEPALIVE const char* fm_choose(int item) {
    if (!planner || !planner->started() || item < 0 || item >= static_cast<int>(MenuItemCount)) return give("null");
    const Action action{.kind = Action::Kind::MenuItem, .item = static_cast<fagmosaik::Menu>(item)};
    return give(outcomeJson(planner->act(action, answers)));
}

// The printout's lines for the browser's own print, as a JSON array; [] before the plan is finished.
EMSCRIPTEN_KEEPALIVE const char* fm_printout() {
    if (!planner || !planner->started() || !planFinished(planner->session())) return give("[]");
    return give(json::texts(planner->printout()));
}

// A person typed into the control; 1 when it takes typing.
EMSCRIPTEN_KEEPALIVE int fm_type(int control, const char* text) {
    if (!planner || !planner->started() || control < 0 || control >= static_cast<int>(ControlCount)) return 0;
    return planner->type(static_cast<Ctl>(control), fromUtf8(text)) ? 1 : 0;
}

// "Vis i planen" with a match of fm_wishes_answer: its area, direction and path; 1 when it was clicked in.
EMSCRIPTEN_KEEPALIVE int fm_show_path(int area, const char* direction, const char* path) {
    const std::optional<explore::Path> picks = pathOfToken(path);
    if (!planner || !planner->started() || area < 0 || area >= static_cast<int>(AreaCount) || !picks) return 0;
    planner->showPath(static_cast<AreaIndex>(area), fromUtf8(direction), *picks);
    return 1;
}

// Walks every pupil's path of the school (the page does it in a Web Worker) and
// gives the subjects a pupil can wish for.
EMSCRIPTEN_KEEPALIVE const char* fm_wishes_prepare() {
    if (!planner || !planner->started()) return give("null");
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
