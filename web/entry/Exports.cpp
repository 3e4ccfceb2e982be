// The module's functions for the page's script, as plain C: texts cross as
// UTF-8, answers are handed over one by one before the action they answer, and
// what comes back is JSON (ModelJson.h) that stays valid until the next call.
// fm_load is LoadExports.cpp's; "Find studieretning" has a module of its own
// (WishesExports.cpp), which the page's worker loads when the window first opens.

#include "Json.h"
#include "Loaded.h"
#include "ModelJson.h"
#include "WishesJson.h"
#include "engine/Queries.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

using namespace fagmosaik;
using namespace fagmosaik::web;

std::vector<Answer> answers;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* fm_report() {
    const Planner* planner = loadedPlanner();
    return give(planner ? planner->report() : std::string());
}

// What the pupil is told when fm_load gave 0.
EMSCRIPTEN_KEEPALIVE const char* fm_notice() {
    return give(Planner::Notice);
}

EMSCRIPTEN_KEEPALIVE const char* fm_model() {
    const Planner* planner = startedPlanner();
    return give(planner ? modelJson(planner->session()) : "null");
}

EMSCRIPTEN_KEEPALIVE const char* fm_window_texts() {
    const Planner* planner = startedPlanner();
    return give(planner ? windowTextsJson(planner->electiveLists()) : "null");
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
    Planner* planner = startedPlanner();
    if (!planner || control < 0 || control >= static_cast<int>(ControlCount)) return give("null");
    const Action action{.kind = Action::Kind::Control, .control = static_cast<Ctl>(control), .text = fromUtf8(text)};
    return give(outcomeJson(planner->act(action, answers)));
}

// A person chooses the menu item (by its index in the model).
EMSCRIPTEN_KEEPALIVE const char* fm_choose(int item) {
    Planner* planner = startedPlanner();
    if (!planner || item < 0 || item >= static_cast<int>(MenuItemCount)) return give("null");
    const Action action{.kind = Action::Kind::MenuItem, .item = static_cast<fagmosaik::Menu>(item)};
    return give(outcomeJson(planner->act(action, answers)));
}

// The printout's lines for the browser's own print, as a JSON array; [] before the plan is finished.
EMSCRIPTEN_KEEPALIVE const char* fm_printout() {
    const Planner* planner = startedPlanner();
    if (!planner || !planFinished(planner->session())) return give("[]");
    return give(json::texts(planner->printout()));
}

// A person typed into the control; 1 when it takes typing.
EMSCRIPTEN_KEEPALIVE int fm_type(int control, const char* text) {
    Planner* planner = startedPlanner();
    if (!planner || control < 0 || control >= static_cast<int>(ControlCount)) return 0;
    return planner->type(static_cast<Ctl>(control), fromUtf8(text)) ? 1 : 0;
}

// "Vis i planen" with a match of fm_wishes_answer: its area, direction and path; 1 when it was clicked in.
EMSCRIPTEN_KEEPALIVE int fm_show_path(int area, const char* direction, const char* path) {
    const std::optional<explore::Path> picks = pathOfToken(path);
    Planner* planner = startedPlanner();
    if (!planner || area < 0 || area >= static_cast<int>(AreaCount) || !picks) return 0;
    planner->showPath(static_cast<AreaIndex>(area), fromUtf8(direction), *picks);
    return 1;
}

}  // extern "C"
