#pragma once
// What every final plan of a school must hold: the [krav] table of its profile file
// (docs/skoleprofil.md). The reader fills them in; the checker proves them on every
// final plan the walk finds. The engine knows nothing of them: a plan that breaks one
// is a fault of the profile, which the counsellor mends.

#include "Diagnostic.h"
#include "catalogue/Subjects.h"

#include <cstdint>
#include <string>

namespace fagmosaik {

struct PlanRequirement {
    enum class Kind : std::uint8_t {
        Subject,      // a subject at least at a level, unless the plan holds enough foreign languages
        SubjectsAtA,  // at least a number of subjects at A
    };
    Kind kind = Kind::Subject;
    SourcePosition at;  // where the requirement's value was written
    // Kind::Subject.
    SubjectIndex subject = NoSubject;
    Level level = LevelC;        // the lowest level that meets the requirement
    int exemptingLanguages = 0;  // a plan with at least this many foreign languages is exempt; 0: none is
    // Kind::SubjectsAtA.
    int subjectsAtA = 0;
};

// The plan's foreign languages (rules::ForeignLanguages) at A or B; a language at C does not count.
SubjectSet foreignLanguagesOf(SubjectSet a, SubjectSet b);

bool meets(const PlanRequirement& requirement, SubjectSet a, SubjectSet b, SubjectSet c);

// The requirement in the counsellor's words: "Matematik på mindst B-niveau, medmindre
// planen har mindst 3 fremmedsprog".
std::string requirementText(const PlanRequirement& requirement);

// What a plan holds of what the requirement asks: "planen har Matematik på C-niveau og
// 2 fremmedsprog (Engelsk, Tysk Fortsætter)".
std::string planHoldsText(const PlanRequirement& requirement, SubjectSet a, SubjectSet b, SubjectSet c);

// How the counsellor can mend a direction with a plan that breaks the requirement:
// "ret retningens fag eller udbuddet, så alle dens planer opfylder kravet, fx med
// Matematik B blandt retningens fag", and the exemption when the requirement has one.
std::string mendText(const PlanRequirement& requirement);

}  // namespace fagmosaik
