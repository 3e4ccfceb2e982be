#pragma once
// The checks of a read profile that need no pupil's path through the program:
// every text, subject name, slot and offer, each problem with its place in the file.

#include "Diagnostic.h"
#include "ProfileFile.h"

namespace fagmosaik {

// Appends what is wrong with document to diagnostics.
void checkProfile(const ProfileDocument& document, Diagnostics& diagnostics);

}  // namespace fagmosaik
