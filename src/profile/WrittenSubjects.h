#pragma once
// How a profile may write a subject. Offers name subjects exactly as the catalogue
// does; the texts of directions and natural sciences are read by the subject text
// parser, which goes by first letters, so they may also use the short forms that
// schools write ("Bio - Geo", "Spansk Begynder A") as long as the parser reads
// them as the subject they stand for. And, for a name the program does not know,
// which subject the counsellor may have meant.

#include "catalogue/Subjects.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fagmosaik {

// The subject of a catalogue name ("Biologi"), case-sensitive; "Valg" is no subject.
std::optional<SubjectIndex> subjectOfCatalogueName(TextView name);

// The subject a written name stands for: a catalogue name, the unique beginning of
// one of at least three letters ("Bio", "Mat"), "Geo" for Naturgeografi, or a
// language taught only from scratch followed by " Begynder" ("Spansk Begynder").
std::optional<SubjectIndex> subjectOfWrittenName(TextView name);

// The subjects a short form may stand for: the one subjectOfWrittenName reads, else
// every catalogue name that begins with it, ignoring case, for a name of at least
// three letters ("Fransk": Fransk Begynder and Fransk Fortsætter). Empty for none.
std::vector<SubjectIndex> subjectsOfShortForm(TextView name);

// The subject a misspelt name is a near miss of: at most one edit, ignoring case, per
// four characters of the name away from the catalogue name, from its spelling with
// "ae", "oe" and "aa" for "æ", "ø" and "å", or, for a language taught only from
// scratch, from the name with " Begynder". None when no subject is that near: a
// hint to a far name would lead the counsellor astray ("Informatik" is no "Dramatik").
std::optional<SubjectIndex> nearMissSubject(TextView name);

// Whether the name, ignoring case, is a subject Danish upper-secondary schools teach
// that the catalogue lacks ("Informatik", "Innovation"): no spelling of it helps.
bool isSubjectOutsideCatalogue(TextView name);

// A written "Name L" split into its name and level; none unless it ends in a blank
// and a capital A, B or C.
struct NameAndLevel {
    Text name;
    Level level = LevelA;
};
std::optional<NameAndLevel> splitLevel(TextView written);

// What to tell about a name that is no subject of the catalogue where a subject
// must stand: the message and the hint. A short form or a near miss gets "mente
// du"; a subject schools teach that the catalogue lacks is named as such; any
// other name gets the message that the catalogue lacks it. Where no near name
// helps, the hint ends with `accepted`, the names that may stand there.
struct UnknownSubjectTexts {
    std::string message;
    std::string hint;
};
UnknownSubjectTexts unknownSubjectTexts(TextView written, std::string_view accepted);

// The same for an item of the offer list `key`, which gives the level itself: an
// item written with a level whose name stands for a subject ("Kemi B", "Tysk A") is
// told to be written without it, naming the subject meant.
UnknownSubjectTexts unknownOfferItemTexts(TextView written, std::string_view key, std::string_view accepted);

}  // namespace fagmosaik
