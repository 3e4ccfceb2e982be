/*
 * Finds the name closest to a misspelt text by edit distance, ignoring case. The search measures
 * the text against each name in turn, and the distance folds letters one at a time, so neither
 * needs lower-cased copies.
 */
#include "NearestName.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace fagmosaik {

namespace {

constexpr std::size_t ComparedLength = 200;

// Lower case of ASCII and Latin-1 letters ("Ø" → "ø"); other characters unchanged.
char32_t lowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    // The range from U+00C0 to U+00DE holds the Latin-1 capitals, each 0x20 below its small
    // letter. U+00D7 in the middle is the multiplication sign and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    return c;
}

}  // namespace

Text lowerCased(TextView text) {
    Text lower(text);
    for (char32_t& c : lower) c = lowerCase(c);
    return lower;
}

std::size_t editDistance(TextView a, TextView b) {
    a = a.substr(0, ComparedLength);
    b = b.substr(0, ComparedLength);
    // One row of the distance table is enough: before round i, row[j] is the distance from the
    // first i - 1 characters of a to the first j of b. With a empty the row stays 0, 1, 2 and so
    // on, so the result is the length of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal.
            const std::size_t above = row[j];
            const std::size_t replace = diagonal + (lowerCase(a[i - 1]) == lowerCase(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[b.size()];
}

TextView nearestName(TextView text, std::span<const TextView> names) {
    TextView best = names.front();
    std::size_t bestDistance = editDistance(text, best);
    for (TextView name : names.subspan(1)) {
        const std::size_t distance = editDistance(text, name);
        // The strict comparison keeps the earlier name when two are equally near.
        if (distance < bestDistance) best = name, bestDistance = distance;
    }
    return best;
}

}  // namespace fagmosaik
