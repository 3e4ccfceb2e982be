/*
 * Turns the findings on a profile file into what people and tools read: quoted texts for the
 * messages, a fixed name for each problem kind, and one exit status for the whole list. exitStatus
 * leans on isUnusable to tell a file that cannot be used from one whose content has errors.
 * Nothing here keeps state, and no order of calls is needed.
 */
#include "Diagnostic.h"

#include <algorithm>

namespace fagmosaik {

// Quotes inside the text are left as they are; nothing is escaped.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The converted text is a temporary that lives until the call returns, long enough since the other
// overload copies it.
std::string quoted(TextView text) {
    return quoted(toUtf8(text));
}

// The codes are string literals, so the pointer stays valid for the whole run and must not be
// freed. Tools sort on these names, so a changed spelling breaks them. A new Problem needs a case
// here; the switch has no default, which lets a compiler warn when one is left out.
const char* problemCode(Problem problem) {
    switch (problem) {
    case Problem::Unreadable:
        return "unreadable";
    case Problem::Syntax:
        return "syntax";
    case Problem::NotUtf8:
        return "not-utf8";
    case Problem::TooLarge:
        return "too-large";
    case Problem::UnknownKey:
        return "unknown-key";
    case Problem::WrongType:
        return "wrong-type";
    case Problem::MissingEntry:
        return "missing-entry";
    case Problem::DuplicateEntry:
        return "duplicate-entry";
    case Problem::TooManyEntries:
        return "too-many-entries";
    case Problem::UnknownSubject:
        return "unknown-subject";
    case Problem::MisreadSubject:
        return "misread-subject";
    case Problem::WrongKindOfSubject:
        return "wrong-kind-of-subject";
    case Problem::MissingLevel:
        return "missing-level";
    case Problem::BadLevel:
        return "bad-level";
    case Problem::NumberOutOfRange:
        return "number-out-of-range";
    case Problem::EmptyItem:
        return "empty-item";
    case Problem::TooManyItems:
        return "too-many-items";
    case Problem::TextTooLong:
        return "text-too-long";
    case Problem::BadCharacter:
        return "bad-character";
    case Problem::RowOffsetPastEnd:
        return "row-offset-past-end";
    case Problem::CandidateNotFound:
        return "candidate-not-found";
    case Problem::SharedRow:
        return "shared-row";
    case Problem::UnusedEntry:
        return "unused-entry";
    case Problem::SecondArtSubject:
        return "second-art-subject";
    case Problem::DirectionAfterEmptySlot:
        return "direction-after-empty-slot";
    case Problem::AreaWithoutDirection:
        return "area-without-direction";
    case Problem::SchoolNameNotStorable:
        return "school-name-not-storable";
    case Problem::PathEmptyStep:
        return "path-empty-step";
    case Problem::PathStuck:
        return "path-stuck";
    case Problem::PathBlocksNotEight:
        return "path-blocks-not-eight";
    case Problem::PathCounterPastRow:
        return "path-counter-past-row";
    case Problem::PathUndoLogFull:
        return "path-undo-log-full";
    case Problem::PathSubjectTwice:
        return "path-subject-twice";
    case Problem::PathTooManyC:
        return "path-too-many-c";
    case Problem::PathUndoNotBack:
        return "path-undo-not-back";
    case Problem::PathNotRepeatable:
        return "path-not-repeatable";
    case Problem::PathTooLarge:
        return "path-too-large";
    case Problem::PathIllegalPlan:
        return "path-illegal-plan";
    case Problem::PathPlansDiffer:
        return "path-plans-differ";
    case Problem::PathManyHeldSciences:
        return "path-many-held-sciences";
    case Problem::PathLanguageRuleFewCBlocks:
        return "path-language-rule-few-c-blocks";
    case Problem::PathPickWithoutBlock:
        return "path-pick-without-block";
    case Problem::RequirementBroken:
        return "requirement-broken";
    case Problem::UnknownRuleSet:
        return "unknown-rule-set";
    case Problem::LanguageWithoutForm:
        return "language-without-form";
    case Problem::ForbiddenElective:
        return "forbidden-elective";
    case Problem::DirectionSubjectCount:
        return "direction-subject-count";
    case Problem::DirectionWithoutA:
        return "direction-without-a";
    case Problem::EmptySlot:
        return "empty-slot";
    case Problem::UnknownArea:
        return "unknown-area";
    case Problem::UnknownDirection:
        return "unknown-direction";
    case Problem::NoLegalPlan:
        return "no-legal-plan";
    case Problem::OfferBelowLaw:
        return "offer-below-law";
    case Problem::UnusableElective:
        return "unusable-elective";
    case Problem::TooManySlots:
        return "too-many-slots";
    case Problem::PlanTooWide:
        return "plan-too-wide";
    }
    // Reached when a value has no case above, so the caller never gets a null pointer.
    return "unknown";
}

// Must list the same kinds as the enum's first group. PathTooLarge is not among them: it concerns
// the walk of a direction, not the file.
bool isUnusable(Problem problem) {
    return problem == Problem::Unreadable || problem == Problem::Syntax || problem == Problem::NotUtf8 ||
           problem == Problem::TooLarge;
}

// The worst finding decides, whatever its place in the list: an UnknownKey error followed by a
// Syntax problem gives 2, while warnings about content alone or an empty list give 0.
int exitStatus(const Diagnostics& diagnostics) {
    const auto has = [&](auto predicate) { return std::any_of(diagnostics.begin(), diagnostics.end(), predicate); };
    // Tested first and without regard to severity, so an unusable kind gives 2 even as a warning.
    if (has([](const Diagnostic& d) { return isUnusable(d.problem); })) return 2;
    if (has([](const Diagnostic& d) { return d.severity == Severity::Error; })) return 1;
    return 0;
}

}  // namespace fagmosaik
