#pragma once
// Which item of a "-"-separated list a text falls in: how a picked candidate of an
// open subject finds the row of its tied data. Kept apart from the lookups so that
// the profile checker and the build's generator use the very same rule.

#include "catalogue/Text.h"

namespace fagmosaik {

// 1-based number of the "-"-separated item of list in which text first occurs; 1 when absent.
int ListItemNumber(TextView text, TextView list);

}  // namespace fagmosaik
