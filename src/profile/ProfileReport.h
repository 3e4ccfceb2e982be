#pragma once
// The report of a profile's diagnostics: for a person, a summary line and then the
// problems worst first in the compilers' form ("fil:12:9: fejl: ..." and a hint line);
// for tools, the same as one JSON object.

#include "Diagnostic.h"

#include <string>
#include <string_view>

namespace fagmosaik {

// The person's report shows at most this many problems; the JSON report shows all.
inline constexpr std::size_t MaxReportedProblems = 100;

// A text as a JSON string, quotes included.
std::string jsonString(std::string_view text);

std::string textReport(std::string_view fileName, const Diagnostics& diagnostics);

// extraMembers: more members of the object, each written as ", \"name\": value".
std::string jsonReport(std::string_view fileName, const Diagnostics& diagnostics, std::string_view extraMembers = {});

}  // namespace fagmosaik
