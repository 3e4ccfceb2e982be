#include "Loaded.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace fagmosaik::web {

namespace {

std::unique_ptr<Planner> planner;
std::string returned;

}  // namespace

Planner* loadedPlanner() {
    return planner.get();
}

Planner* startedPlanner() {
    return planner && planner->started() ? planner.get() : nullptr;
}

const char* give(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

}  // namespace fagmosaik::web

extern "C" {

// Reads the school's profile; 1 when the planner started, 0 with a report (fm_report).
EMSCRIPTEN_KEEPALIVE int fm_load(const char* profileText) {
    using namespace fagmosaik::web;
    planner = std::make_unique<Planner>(profileText, "skoleprofil.toml");
    return planner->started() ? 1 : 0;
}

}  // extern "C"
