#pragma once
// The law as code: which of today's national rules a finished stx plan breaks, each
// with the paragraph it stands in and a Danish reason. The rules are those of
// gymnasieloven §§ 22 and 25 and bekendtgørelsens §§ 8, 12 and 13; where the law is
// silent, the decisions written in the counsellor's guide (docs/skoleprofil.md).

#include "Plan.h"

#include <array>
#include <string>
#include <vector>

namespace fagmosaik::law {

struct SubjectLevel {
    SubjectIndex subject;
    Level level;
};

// Gymnasieloven § 25, stk. 1, nr. 1-9 but Matematik: every plan holds them at least at
// these levels. Matematik's level is nr. 6's own rule (R2), B unless the direction has C.
inline constexpr std::array<SubjectLevel, 8> MandatoryLevels{{
    {today::Dansk, LevelA},
    {today::Engelsk, LevelB},
    {today::Fysik, LevelC},
    {today::Historie, LevelA},
    {today::Idraet, LevelC},
    {today::Oldtidskundskab, LevelC},
    {today::Religion, LevelC},
    {today::Samfundsfag, LevelC},
}};

enum class Rule : std::uint8_t {
    R1,   // the mandatory subjects and levels (gymnasieloven § 25, stk. 1, nr. 1-9)
    R2,   // Matematik at C only with more than three foreign languages, or three at A, A and B
    R3,   // a second foreign language: a beginner language at A or a continuation language at B
    R4,   // one artistic subject at C
    R5,   // two nr. 12 sciences at C
    R6,   // outside Naturvidenskab a science at B, unless three foreign languages
    R7,   // outside Naturvidenskab one nr. 12 science is enough with the B levels named
    R8,   // inside Naturvidenskab three nr. 12 sciences, unless the levels are high enough
    R9,   // Bioteknologi A and Geovidenskab A count as two sciences at B
    R10,  // in Sprog, Latin may stand for one nr. 12 science
    R11,  // Græsk A covers Oldtidskundskab C
    R12,  // at least four subjects at A (§ 22, stk. 2)
    R13,  // Biologi, Fysik, Kemi and Samfundsfag at A need Matematik at B (bekendtgørelsens § 13, stk. 1)
    R14,  // an elective at B or A needs the level just below first (§ 13, stk. 2-3)
    R15,  // only one of informatik B and C, of bioteknologi A and biologi A, as electives (§ 12)
    R16,  // subjects that are no electives in stx (§ 8, stk. 3, nr. 3)
    R17,  // the school's elective offer holds the subjects of § 11: a warning to the counsellor
};
inline constexpr std::size_t RuleCount = 17;

// "R5".
const char* ruleId(Rule rule);
// "gymnasieloven § 25, stk. 1, nr. 12".
const char* ruleParagraph(Rule rule);

struct Breach {
    Rule rule = Rule::R1;
    std::string reason;  // Danish, UTF-8: what the plan lacks or holds
    friend bool operator==(const Breach&, const Breach&) = default;
};

// Every rule of R1-R16 the plan breaks, in the order of the rules; empty for a legal plan.
// The catalogue gives the names the reasons cite.
std::vector<Breach> judge(const LawPlan& plan, const TodaysCatalogue& catalogue);

// The plan's foreign languages (every language subject but Dansk), each language once.
int foreignLanguageCount(const PlanLevels& levels);

// The items as a Danish list: "a", "a og b", "a, b og c" (with "eller" for "og" as asked).
std::string listed(const std::vector<std::string>& items, const char* conjunction);

// Whether stx may have the subject at the level as an elective (bekendtgørelsens § 8, stk. 3, nr. 3).
bool allowedAsElective(SubjectIndex subject, Level level);

// Whether an elective at `level` may follow what the plan holds before it: the level just
// below, or no lower level where none is needed (bekendtgørelsens § 13, stk. 2-3).
bool followsLevelBelow(const PlanLevels& before, SubjectIndex subject, Level level);

}  // namespace fagmosaik::law
