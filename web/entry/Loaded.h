#pragma once
// What the modules' C functions share: the planner fm_load made of the school's profile
// (LoadExports.cpp), and the text a function gives back, valid until the next call. The
// page's module (Exports.cpp) and the worker's for "Find studieretning" (WishesExports.cpp)
// each link it.

#include "Planner.h"

#include <string>

namespace fagmosaik::web {

// The planner of the last fm_load, started or not; null before the first.
Planner* loadedPlanner();
// The same when it started, else null.
Planner* startedPlanner();
const char* give(std::string text);

}  // namespace fagmosaik::web
