#pragma once
// A school profile under today's rules, as its file states it (the format is in
// docs/skoleprofil.md, "Dagens regler"): the school, its directions in the four
// areas, its offers, its elective slots in order, its own subjects and requirements.
// Every entry keeps the place it was written, so that the checker can point at it.
// Subjects are indices of the profile's TodaysCatalogue.

#include "Diagnostic.h"
#include "SchoolProfile.h"
#include "catalogue/TodaysSubjects.h"

#include <array>
#include <string>
#include <vector>

namespace fagmosaik {

struct SubjectAtLevel {
    SubjectIndex subject = 0;
    Level level = LevelC;
    SourcePosition at;
    friend bool operator==(const SubjectAtLevel&, const SubjectAtLevel&) = default;
};

// A direction subject: at one level, or at one of the levels the pupil chooses among
// ("Mediefag A eller B"), highest first.
struct DirectionSubject {
    SubjectIndex subject = 0;
    std::vector<Level> levels;  // one for a fixed level
    SourcePosition at;
    bool open() const { return levels.size() > 1; }
};

struct TodaysDirection {
    AreaIndex area = 0;
    Text name;  // as written: "Bioteknologi A - Matematik A - Fysik B"
    SourcePosition at;
    std::vector<DirectionSubject> subjects;
    // Matematik at C is this direction's mandatory level (gymnasieloven § 25, stk. 1, nr. 6).
    bool mathematicsAtC = false;
    // The nr. 12 sciences the direction fixes, at C.
    std::vector<SubjectAtLevel> fixedSciences;
};

// Who gets an elective slot: every pupil, or a pupil who meets any of the conditions.
struct SlotAudience {
    bool everyone = true;
    bool continuationLanguage = false;       // a plan with a continuation language
    std::array<bool, AreaCount> areas{};     // a direction of these areas
    std::vector<std::size_t> directions;     // these directions (indices of TodaysProfile::directions)
};

// The most elective slots a profile can have: the planner's window shows one a row of its band.
inline constexpr std::size_t MaxElectiveSlots = 3;

struct ElectiveSlot {
    Text name;  // as the pupil sees it: "Valgfag i 2.g"
    SourcePosition at;
    std::vector<SubjectAtLevel> items;
    SlotAudience audience;
};

// What every final plan of the school must hold, beside the law ([krav]).
struct TodaysRequirement {
    enum class Kind : std::uint8_t {
        Subject,      // the subject at least at level, unless the plan has exemptingLanguages
        SubjectsAtA,  // at least subjectsAtA subjects at A
        OneOf,        // one of subjects at least at level, for plans of the given areas
    };
    Kind kind = Kind::Subject;
    SourcePosition at;
    std::vector<SubjectIndex> subjects;
    Level level = LevelC;
    int exemptingLanguages = 0;  // 0: no plan is exempt
    int subjectsAtA = 0;
    std::array<bool, AreaCount> areas{true, true, true, true};
};

struct TodaysProfile {
    std::string fileName;
    Text schoolName;
    SourcePosition schoolNameAt;
    int startYear = 0;
    std::array<Text, AreaCount> areaNames;
    TodaysCatalogue catalogue;  // the national subjects and the school's own
    std::vector<TodaysDirection> directions;  // by area, then as the file lists them
    std::vector<SubjectAtLevel> languages;    // beginner languages at A, continuation languages at B
    std::vector<SubjectAtLevel> artistic;     // at C
    std::vector<SubjectAtLevel> sciences;     // nr. 12 sciences at C, and Latin C for Sprog directions
    std::vector<SubjectAtLevel> scienceRaise; // at B; empty: the school has no science-raise step
    SourcePosition offersAt;                  // the [udbud] header
    std::vector<ElectiveSlot> slots;          // in the school's order
    std::vector<TodaysRequirement> requirements;
};

// The built-in school when its profile follows today's rules; none under the 2005 rules,
// whose tables BuiltInProfile() holds.
const TodaysProfile* BuiltInTodaysProfile();

}  // namespace fagmosaik
