#pragma once
// The static checks of a read profile, those that need no pupil's path through the
// program (the whole check, walk included, is check/ProfileCheck.h):
// every text, subject name, slot and offer, each problem with its place in the file.

#include "Diagnostic.h"
#include "ProfileFile.h"

namespace fagmosaik {

// Appends what is wrong with document to diagnostics.
void checkStatically(const ProfileDocument& document, Diagnostics& diagnostics);

// Every text of a profile is shown on one line of the screen, at most this long.
inline constexpr std::size_t MaxShownTextLength = 100;

// Appends what of the text the program cannot show, under either rule set: its first
// character outside Windows-1252 or control character, and a length past MaxShownTextLength.
void checkShownText(const ProfileText& text, Diagnostics& diagnostics);

}  // namespace fagmosaik
