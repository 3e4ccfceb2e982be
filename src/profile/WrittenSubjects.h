#pragma once
// How a profile may write a subject. Offers name subjects exactly as the catalogue
// does; the texts of directions and natural sciences are read by the subject text
// parser, which goes by first letters, so they may also use the short forms that
// schools write ("Bio - Geo", "Spansk Begynder A") as long as the parser reads
// them as the subject they stand for.

#include "catalogue/Subjects.h"

#include <optional>
#include <string>

namespace fagmosaik {

// The subject of a catalogue name ("Biologi"), case-sensitive; "Valg" is no subject.
std::optional<SubjectIndex> subjectOfCatalogueName(TextView name);

// The subject a written name stands for: a catalogue name, the unique beginning of
// one of at least three letters ("Bio", "Mat"), "Geo" for Naturgeografi, or a
// language taught only from scratch followed by " Begynder" ("Spansk Begynder").
std::optional<SubjectIndex> subjectOfWrittenName(TextView name);

// The catalogue name nearest to a misspelt name, ignoring case.
TextView nearestSubjectName(TextView name);

// The hint for a name that is no catalogue name where the full name must stand (offers,
// requirements): the full name of a short form, else the nearest catalogue name.
std::string catalogueNameHint(TextView name);

}  // namespace fagmosaik
