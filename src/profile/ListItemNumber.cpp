#include "ListItemNumber.h"

#include <algorithm>

namespace fagmosaik {

namespace {

// Item texts and lists are compared as subject names, which hold at most 100 characters.
constexpr std::size_t SubjectNameLength = 100;

}  // namespace

int ListItemNumber(TextView text, TextView list) {
    const Text cutList = cutText(list, SubjectNameLength);
    const Text cutItem = cutText(text, SubjectNameLength);
    // An empty text occurs nowhere.
    const std::size_t found = cutItem.empty() ? Text::npos : cutList.find(cutItem);
    if (found == Text::npos) return 1;
    // The dashes among the first p characters, p being the 1-based position of the match.
    const auto dashes = std::count(cutList.begin(), cutList.begin() + static_cast<std::ptrdiff_t>(found) + 1, U'-');
    return 1 + static_cast<int>(dashes);
}

}  // namespace fagmosaik
