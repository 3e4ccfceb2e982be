#pragma once
// The nearest of a list of names to a misspelt one, for "mente du ...?" hints.

#include "catalogue/Text.h"

#include <span>

namespace fagmosaik {

// The text with ASCII and Latin-1 letters in lower case ("Ø" → "ø"), as the comparisons here see it.
Text lowerCased(TextView text);

// Edit distance (insert, delete or replace one character), ignoring case, of the
// first 200 characters of each text: enough for any name, bounded for any input.
std::size_t editDistance(TextView a, TextView b);

// The entry of names nearest to text; the first of equally near ones.
// Precondition: names is not empty.
TextView nearestName(TextView text, std::span<const TextView> names);

}  // namespace fagmosaik
