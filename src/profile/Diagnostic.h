#pragma once
// What the profile reader and checker say about a profile file, in the form
// compilers use so that editors can jump to it: a place, a kind that tools can
// sort on, and a Danish message with a hint how to mend the problem.

#include "catalogue/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace fagmosaik {

// A text as the messages cite it: in double quotes, UTF-8.
std::string quoted(std::string_view text);
std::string quoted(TextView text);

// 1-based line and column (columns count characters); 0/0 means the file as a whole.
struct SourcePosition {
    int line = 0;
    int column = 0;
    friend bool operator==(SourcePosition, SourcePosition) = default;
};

enum class Severity { Error, Warning };

enum class Problem {
    // The file cannot be used at all.
    Unreadable,
    Syntax,
    NotUtf8,
    TooLarge,
    // Problems of the content.
    UnknownKey,
    WrongType,
    MissingEntry,
    DuplicateEntry,
    TooManyEntries,
    UnknownSubject,
    MisreadSubject,
    WrongKindOfSubject,
    MissingLevel,
    BadLevel,
    NumberOutOfRange,
    EmptyItem,
    TooManyItems,
    TextTooLong,
    BadCharacter,
    RowOffsetPastEnd,
    CandidateNotFound,
    SharedRow,
    UnusedEntry,
    SecondArtSubject,
    DirectionAfterEmptySlot,
    AreaWithoutDirection,
    SchoolNameNotStorable,
    // Found on a pupil's path through the program (the walk of every path).
    PathEmptyStep,
    PathStuck,
    PathBlocksNotEight,
    PathCounterPastRow,
    PathUndoLogFull,
    PathSubjectTwice,
    PathTooManyC,
    PathUndoNotBack,
    PathNotRepeatable,  // the same clicks, clicked again, gave another session
    PathTooLarge,       // a direction's walk past its bound on states, time or memory
    PathManyHeldSciences,
    PathLanguageRuleFewCBlocks,
    PathPickWithoutBlock,
    PathIllegalPlan,  // under today's rules: the planner reached a plan the law or the school forbids
    PathPlansDiffer,  // under today's rules: the planner's finished plans are not the law module's
    // A final plan found on the walk breaks a requirement of the school ([krav]).
    RequirementBroken,
    // Profiles under today's rules.
    UnknownRuleSet,
    LanguageWithoutForm,    // "Spansk A": begynder or fortsætter must be written
    ForbiddenElective,      // an elective the law does not allow in stx (bekendtgørelsens § 8)
    DirectionSubjectCount,  // fewer than 2 or more than 4 direction subjects
    DirectionWithoutA,      // no direction subject at A
    EmptySlot,              // an elective slot with no subjects
    UnknownArea,            // a condition names an area that does not exist
    UnknownDirection,       // a condition names a direction that does not exist
    NoLegalPlan,            // a direction no pupil can finish with a plan the law allows
    OfferBelowLaw,          // the elective offer lacks what bekendtgørelsens § 11 asks (a warning)
    UnusableElective,       // an elective item no pupil can take (a warning)
    TooManySlots,           // more elective slots than the planner's window shows
    PlanTooWide,            // a plan with more subjects at a level than the window's row shows
};

struct Diagnostic {
    SourcePosition at;
    Severity severity = Severity::Error;
    Problem problem = Problem::Syntax;
    std::string message;  // UTF-8
    std::string hint;     // UTF-8; empty when there is nothing to add
    // UTF-8: what the hint refers to and other diagnostics may share, said once at the end
    // of the report (the subjects a key takes); empty when there is none.
    std::string footnote = {};
};

using Diagnostics = std::vector<Diagnostic>;

// Stable name of a problem kind for tools ("unknown-subject").
const char* problemCode(Problem problem);

// True for the problems that make the file unusable as a whole.
bool isUnusable(Problem problem);

// 0 without errors, 1 with errors, 2 when the file could not be read, parsed or was refused.
int exitStatus(const Diagnostics& diagnostics);

}  // namespace fagmosaik
