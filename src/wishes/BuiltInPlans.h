#pragma once
// The final plans of every direction of the built-in profile, walked at build time.

#include "explore/Explorer.h"

namespace fagmosaik::wishes {

explore::Report builtInPlans();

}  // namespace fagmosaik::wishes
