#pragma once
// Helpers of the profile-file tests: check a profile given as text, and find where
// a piece of that text stands, as the checker counts lines and columns.

#include "profile/StaticChecks.h"
#include "profile/ProfileFile.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace fagmosaik::test {

// Reads and checks content as a file named "test.toml".
inline Diagnostics checkText(std::string_view content) {
    ProfileReadResult read = readProfile(content, "test.toml");
    if (read.document) checkStatically(*read.document, read.diagnostics);
    return read.diagnostics;
}

// content with the first occurrence of find replaced, or a text that says the marker is gone
// (which no case's expectation matches).
inline std::string patchedText(std::string_view content, std::string_view find, std::string_view replace) {
    std::string text(content);
    const auto at = text.find(find);
    if (at == std::string::npos) return "marker not found: " + std::string(find);
    return text.replace(at, find.size(), replace);
}

// Line and column (in characters) of the first occurrence of marker, moved on by offset characters.
inline SourcePosition positionOf(std::string_view content, std::string_view marker, std::size_t offset = 0) {
    const Text text = fromUtf8(content);
    const std::size_t found = text.find(fromUtf8(marker));
    if (found == Text::npos) return {-1, -1};
    const std::size_t at = found + offset;
    const std::size_t lineStart = text.rfind(U'\n', at == 0 ? 0 : at - 1);
    const int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), U'\n'));
    const std::size_t column = lineStart == Text::npos ? at + 1 : at - lineStart;
    return {line, static_cast<int>(column)};
}

}  // namespace fagmosaik::test
