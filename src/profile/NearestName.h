#pragma once
// The nearest of a list of names to a misspelt one, for "mente du ...?" hints.

#include "catalogue/Text.h"

#include <span>

namespace fagmosaik {

// Edit distance (insert, delete or replace one character), ignoring case, of the
// first 200 characters of each text: enough for any name, bounded for any input.
std::size_t editDistance(TextView a, TextView b);

// The entry of names nearest to text; the first of equally near ones.
// Precondition: names is not empty.
TextView nearestName(TextView text, std::span<const TextView> names);

}  // namespace fagmosaik
