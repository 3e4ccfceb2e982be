#pragma once
// "fag": every subject the program knows, the levels it can have in a direction and
// the keys of a profile that accept it, as text or as the Markdown table that
// docs/skoleprofil.md carries (scripts/update-subject-list.py copies it there).

#include "Overview.h"

#include <string>

namespace fagmosaik {

// format: Plain or Markdown.
std::string subjectList(Format format);

}  // namespace fagmosaik
