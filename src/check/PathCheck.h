#pragma once
// The walk of every pupil's path, told to the counsellor: each fault as a
// diagnostic at the direction it was found in, with the path that reaches it in
// the pupil's words, and a summary of every direction.

#include "explore/Explorer.h"
#include "profile/Diagnostic.h"
#include "profile/ProfileFile.h"

#include <cstddef>
#include <optional>
#include <string>

namespace fagmosaik {

// The profile as the program would be built from it. The document must outlive it.
SchoolProfile profileToWalk(const ProfileDocument& document);

// The slot the walked direction is written in, numbered within its area; none where no
// slot's "retning" is its text.
std::optional<std::size_t> directionSlot(const ProfileDocument& document, const explore::DirectionReport& d);

// Where the walked direction is written in the file: its "retning" text, else its area's header.
SourcePosition directionPosition(const ProfileDocument& document, const explore::DirectionReport& d);

// How a walk stopped at its bound is told, under either rule set: "det stopper efter 50
// tilstande, 0,1 s og 0 MB, ved grænsen på 50 tilstande, og resten af retningens veje er ikke prøvet".
std::string stoppedMessage(const explore::WalkUse& use, const explore::WalkBound& bound);

// The hint of a fault that is the program's own, not the profile's.
inline constexpr const char* ReportToDevelopers = "meld det til programmets udviklere med vejen herunder";
// The hint of a walk stopped at its bound, under either rule set.
inline constexpr const char* TooLargeHint =
    "retningens valg giver flere veje, end programmet kan prøve; giv retningen færre valgmuligheder, fx færre fag i "
    "udbuddene";

// Whether a fault of the walk is the program's own, not the profile's: the counsellor is
// asked to report it with its path. A subject twice on the walk of a profile that passed the
// static checks is the program's too: a step offered what the plan held, or the static
// checks let through a row that puts the subject there twice.
bool isEngineFault(const explore::Fault& fault);

// The kind of diagnostic a fault of the walk is told as.
Problem problemOf(explore::FaultKind kind);

// Appends a diagnostic for every fault of the walk.
void addPathDiagnostics(const ProfileDocument& document, const explore::Report& report, Diagnostics& diagnostics);

// A path as the pupil walks it: "Naturvidenskabelige › Biologi A - … › Musik › Fortryd valg".
std::string pathText(const explore::Path& path);

// The summary of every direction, for a person and as a JSON array.
std::string summaryText(const explore::Report& report);
std::string summaryJson(const explore::Report& report);

}  // namespace fagmosaik
