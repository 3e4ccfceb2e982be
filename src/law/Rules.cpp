#include "Rules.h"

#include "Equivalences.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace fagmosaik::law {

namespace {

// Bekendtgørelsens § 13, stk. 3, nr. 1-2: an elective that may follow another subject
// instead of its own level below.
struct RaiseAfter {
    SubjectLevel elective;
    SubjectLevel after;
};
constexpr std::array<RaiseAfter, 2> RaisesAfterOtherSubject{{
    {{today::Fysik, LevelA}, {today::Geovidenskab, LevelA}},
    {{today::Kemi, LevelA}, {today::Bioteknologi, LevelA}},
}};

// Bekendtgørelsens § 8, stk. 3, nr. 3.
constexpr std::array<SubjectLevel, 5> NoElectivesInStx{{
    {today::Kulturforstaaelse, LevelB},
    {today::Kulturforstaaelse, LevelC},
    {today::Idehistorie, LevelB},
    {today::Geovidenskab, LevelA},
    {today::Bioteknologi, LevelA},
}};

// Bekendtgørelsens § 12, stk. 1, nr. 1 and 3 (the other numbers name subjects stx lacks).
constexpr std::array<std::array<SubjectLevel, 2>, 2> ElectiveBindings{{
    {{{today::Informatik, LevelB}, {today::Informatik, LevelC}}},
    {{{today::Bioteknologi, LevelA}, {today::Biologi, LevelA}}},
}};

// BEK § 13, stk. 1: the subjects at A that need Matematik at B.
constexpr std::array<SubjectIndex, 4> NeedMatematikBAtA{today::Biologi, today::Fysik, today::Kemi, today::Samfundsfag};

bool sameSubjectLevel(const PlanEntry& entry, SubjectLevel s) {
    return entry.subject == s.subject && entry.level == s.level;
}

// The levels as they count for the law: each subject an equivalence covers raised to its
// covered level (gymnasieloven § 25, stk. 4 and 6; D9).
PlanLevels effectiveLevels(const PlanLevels& real) {
    PlanLevels effective = real;
    for (const Equivalence& e : Equivalences)
        if (real.holdsAtLeast(e.subject, LevelA))
            for (SubjectIndex covered : e.covers) effective.raise(covered, e.coveredLevel);
    return effective;
}

// The levels of the plan's foreign languages, highest first, each language once at its
// highest form (D1).
std::vector<Level> foreignLanguageLevels(const PlanLevels& levels) {
    PlanLevels merged = levels;
    for (const today::LanguageForms& forms : today::TwoFormLanguages) {
        merged.raise(forms.beginner, levels.level(forms.continuation));
        merged.drop(forms.continuation);
    }
    std::vector<Level> found;
    for (SubjectIndex s : today::ForeignLanguages.members())
        if (merged.holds(s)) found.push_back(merged.level(s));
    std::sort(found.begin(), found.end());
    return found;
}

// Whether levels, compared from the highest, are each at least the pattern's (D6).
bool meetsSorted(std::vector<Level> levels, std::initializer_list<Level> pattern) {
    std::sort(levels.begin(), levels.end());
    std::size_t k = 0;
    for (Level wanted : pattern) {
        if (k >= levels.size() || !atLeast(levels[k], wanted)) return false;
        ++k;
    }
    return true;
}

char levelLetter(Level level) {
    return static_cast<char>(LevelLetters[level]);
}

std::string levelText(Level level) {
    return std::string(1, levelLetter(level)) + "-niveau";
}

// "A-, A- og C-niveau".
std::string levelsText(const std::vector<Level>& levels) {
    std::string text;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (k > 0) text += k + 1 == levels.size() ? " og " : ", ";
        text += levelLetter(levels[k]);
        if (k + 1 < levels.size()) text += "-";
    }
    return text + "-niveau";
}

// "ét", "to": the counts a reason names are small.
std::string countText(int n) {
    static constexpr std::array<const char*, 5> Words{"ingen", "ét", "to", "tre", "fire"};
    return n >= 0 && n < static_cast<int>(Words.size()) ? Words[static_cast<std::size_t>(n)] : std::to_string(n);
}

// The reason's sentences as one text; a reason ends without a full stop.
std::string sentences(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ". ") + part;
    return text;
}

// What the rules read from one plan: both sets of levels, worked out once.
class Judgement {
public:
    Judgement(const LawPlan& plan, const TodaysCatalogue& catalogue)
        : m_plan(plan),
          m_catalogue(catalogue),
          m_real(plan.levels()),
          m_levels(effectiveLevels(m_real)),
          m_languages(foreignLanguageLevels(m_levels)) {
        for (SubjectIndex s : today::Sciences12.members())
            if (m_levels.holds(s)) m_sciences.push_back(s);
    }

    std::vector<Breach> breaches() const {
        std::vector<Breach> found;
        const auto add = [&found](Rule rule, std::optional<std::string> reason) {
            if (reason) found.push_back({rule, std::move(*reason)});
        };
        add(Rule::R1, mandatorySubjects());
        add(Rule::R2, matematikAtC());
        add(Rule::R3, secondLanguage());
        add(Rule::R4, artisticSubject());
        add(Rule::R5, twoSciences());
        add(Rule::R6, scienceAtB());
        add(Rule::R8, threeSciences());
        add(Rule::R12, fourAtA());
        add(Rule::R13, matematikForA());
        add(Rule::R14, levelsBelow());
        add(Rule::R15, electiveBindings());
        add(Rule::R16, noElectives());
        return found;
    }

private:
    std::string name(SubjectIndex subject) const { return toUtf8(m_catalogue.name(subject)); }
    // "Kemi A".
    std::string name(SubjectIndex subject, Level level) const { return m_catalogue.nameAt(subject, level); }
    std::vector<std::string> names(SubjectSet set) const {
        std::vector<std::string> all;
        for (SubjectIndex s : set.members()) all.push_back(name(s));
        return all;
    }

    bool naturvidenskab() const { return m_plan.area == NaturalScienceArea; }
    int languageCount() const { return static_cast<int>(m_languages.size()); }
    int scienceCount() const { return static_cast<int>(m_sciences.size()); }
    bool scienceAtLeastB() const {
        return std::any_of(m_sciences.begin(), m_sciences.end(),
                           [this](SubjectIndex s) { return m_levels.holdsAtLeast(s, LevelB); });
    }
    bool fysikAtLeastB() const { return m_levels.holdsAtLeast(today::Fysik, LevelB); }
    // Gymnasieloven § 25, stk. 5: in Sprog, Latin stands for one nr. 12 science.
    bool latinCounts() const { return m_plan.area == LanguageArea && m_levels.holds(today::Latin); }
    // Fysik's level with the nr. 12 sciences' (§ 25, stk. 4).
    std::vector<Level> scienceLevelsWithFysik() const {
        std::vector<Level> levels{m_levels.level(today::Fysik)};
        for (SubjectIndex s : m_sciences) levels.push_back(m_levels.level(s));
        return levels;
    }

    std::optional<std::string> mandatorySubjects() const {
        std::vector<std::string> missing;
        std::vector<std::string> tooLow;
        for (const SubjectLevel& m : MandatoryLevels) {
            if (!m_levels.holds(m.subject))
                missing.push_back(name(m.subject, m.level));
            else if (!m_levels.holdsAtLeast(m.subject, m.level))
                tooLow.push_back(name(m.subject) + " er på " + levelText(m_levels.level(m.subject)) +
                                 ", men skal være på mindst " + levelText(m.level));
        }
        if (!m_levels.holds(today::Matematik)) missing.push_back(name(today::Matematik));
        if (missing.empty() && tooLow.empty()) return std::nullopt;
        std::vector<std::string> parts;
        if (!missing.empty())
            parts.push_back(std::string("Planen mangler ") +
                            (missing.size() == 1 ? "det obligatoriske fag " : "de obligatoriske fag ") +
                            listed(missing, "og"));
        parts.insert(parts.end(), tooLow.begin(), tooLow.end());
        return sentences(parts);
    }

    // Gymnasieloven § 25, stk. 1, nr. 6.
    std::optional<std::string> matematikAtC() const {
        const Level matematik = m_levels.level(today::Matematik);
        if (matematik == NotHeld || atLeast(matematik, LevelB)) return std::nullopt;
        if (languageCount() > 3 || (languageCount() == 3 && meetsSorted(m_languages, {LevelA, LevelA, LevelB})))
            return std::nullopt;
        std::string held = "ingen fremmedsprog";
        if (!m_languages.empty()) held = countText(languageCount()) + " fremmedsprog på " + levelsText(m_languages);
        return name(today::Matematik) + " på " + levelText(matematik) +
               " kræver flere end tre fremmedsprog eller tre fremmedsprog på mindst A-, A- og B-niveau, men planen "
               "har " +
               held;
    }

    // Gymnasieloven § 25, stk. 1, nr. 10; a language in both forms is one language twice (D1).
    std::optional<std::string> secondLanguage() const {
        std::vector<std::string> parts;
        bool held = false;
        for (SubjectIndex s : today::BeginnerLanguages.members()) held = held || m_levels.holdsAtLeast(s, LevelA);
        for (SubjectIndex s : today::ContinuationLanguages.members()) held = held || m_levels.holdsAtLeast(s, LevelB);
        if (!held)
            parts.push_back(
                "Planen mangler et andet fremmedsprog: et begyndersprog på A-niveau eller et fortsættersprog på mindst "
                "B-niveau");
        for (const today::LanguageForms& forms : today::TwoFormLanguages)
            if (m_levels.holds(forms.beginner) && m_levels.holds(forms.continuation))
                parts.push_back("Planen har både " + name(forms.beginner) + " og " + name(forms.continuation) +
                                ", men et sprog kan kun indgå i én form");
        if (parts.empty()) return std::nullopt;
        return sentences(parts);
    }

    // Gymnasieloven § 25, stk. 1, nr. 11.
    std::optional<std::string> artisticSubject() const {
        for (SubjectIndex s : today::ArtisticSubjects.members())
            if (m_levels.holdsAtLeast(s, LevelC)) return std::nullopt;
        return "Planen mangler et kunstnerisk fag på mindst C-niveau: " +
               listed(names(today::ArtisticSubjects), "eller");
    }

    // Gymnasieloven § 25, stk. 1, nr. 12, with the exemptions of stk. 3 and 5 outside
    // Naturvidenskab; the second sentence of stk. 3 applies there only (D7).
    std::optional<std::string> twoSciences() const {
        const int n = scienceCount();
        if (n + (latinCounts() ? 1 : 0) >= 2) return std::nullopt;
        if (!naturvidenskab() && n >= 1) {
            if (scienceAtLeastB() && fysikAtLeastB()) return std::nullopt;
            if (languageCount() >= 3 && (scienceAtLeastB() || fysikAtLeastB())) return std::nullopt;
        }
        std::string reason = "Planen har " + countText(n) + " af fagene " + listed(names(today::Sciences12), "og") +
                             ", men skal have to";
        if (m_plan.area == LanguageArea) reason += " (Latin kan erstatte det ene)";
        if (!naturvidenskab() && n >= 1) {
            if (languageCount() >= 3)
                reason += ", eller ét af dem eller " + name(today::Fysik) + " på mindst B-niveau";
            else
                reason += ", eller ét af dem og " + name(today::Fysik) + " på mindst B-niveau";
        }
        return reason;
    }

    // Gymnasieloven § 25, stk. 2.
    std::optional<std::string> scienceAtB() const {
        if (naturvidenskab() || languageCount() >= 3) return std::nullopt;
        for (SubjectIndex s : today::ScienceSubjects.members())
            if (m_levels.holdsAtLeast(s, LevelB)) return std::nullopt;
        return "Uden for hovedområdet Naturvidenskab og med færre end tre fremmedsprog skal et af fagene " +
               listed(names(today::ScienceSubjects), "og") + " være på mindst B-niveau";
    }

    // Gymnasieloven § 25, stk. 4.
    std::optional<std::string> threeSciences() const {
        if (!naturvidenskab()) return std::nullopt;
        const int n = scienceCount();
        if (n >= 3) return std::nullopt;
        const std::vector<Level> levels = scienceLevelsWithFysik();
        const bool allAtB = std::all_of(levels.begin(), levels.end(), [](Level l) { return atLeast(l, LevelB); });
        if (n == 2 && (allAtB || meetsSorted(levels, {LevelA, LevelB, LevelC}))) return std::nullopt;
        std::string reason = "I hovedområdet Naturvidenskab skal planen have tre af fagene " +
                             listed(names(today::Sciences12), "og") + ", eller to, hvis de og " + name(today::Fysik) +
                             " alle er på mindst B-niveau eller er på A-, B- og C-niveau";
        if (n == 2 && m_levels.holds(today::Fysik)) {
            std::vector<Level> sorted = levels;
            std::sort(sorted.begin(), sorted.end());
            return reason + ", men planen har to, og de og " + name(today::Fysik) + " er på " + levelsText(sorted);
        }
        return reason + ", men planen har " + countText(n);
    }

    // Gymnasieloven § 22, stk. 2: the subjects the plan itself holds at A.
    std::optional<std::string> fourAtA() const {
        const int atA = m_real.countAt(LevelA);
        if (atA >= 4) return std::nullopt;
        return "Planen har " + countText(atA) + " fag på A-niveau, men skal have mindst fire";
    }

    // Bekendtgørelsens § 13, stk. 1.
    std::optional<std::string> matematikForA() const {
        if (m_real.holdsAtLeast(today::Matematik, LevelB)) return std::nullopt;
        std::vector<std::string> atA;
        for (SubjectIndex s : NeedMatematikBAtA)
            if (m_real.holdsAtLeast(s, LevelA)) atA.push_back(name(s, LevelA));
        if (atA.empty()) return std::nullopt;
        const std::string held = m_real.holds(today::Matematik)
                                     ? "Matematik på " + levelText(m_real.level(today::Matematik))
                                     : std::string("ikke Matematik");
        return listed(atA, "og") + " kræver " + name(today::Matematik) + " på mindst B-niveau, men planen har " + held;
    }

    // Bekendtgørelsens § 13, stk. 2-3: each elective against the plan as it stood before it (D5).
    std::optional<std::string> levelsBelow() const {
        std::vector<std::string> parts;
        PlanLevels before;
        for (const PlanEntry& entry : m_plan.entries) {
            if (entry.origin == Origin::Elective && !followsLevelBelow(before, entry.subject, entry.level)) {
                std::string part = name(entry.subject, entry.level) + " som valgfag kræver, at planen først har " +
                                   name(entry.subject, static_cast<Level>(entry.level + 1));
                if (before.holdsAtLeast(entry.subject, entry.level))
                    part += ", men planen har allerede " + name(entry.subject) + " på " +
                            levelText(before.level(entry.subject));
                parts.push_back(part);
            }
            before.raise(entry.subject, entry.level);
        }
        if (parts.empty()) return std::nullopt;
        return sentences(parts);
    }

    // Bekendtgørelsens § 12; a raise a rule requires is no elective (D11).
    std::optional<std::string> electiveBindings() const {
        std::vector<std::string> parts;
        for (const auto& binding : ElectiveBindings) {
            std::vector<std::string> electives;
            std::vector<std::string> otherwise;
            for (const PlanEntry& entry : m_plan.entries)
                for (const SubjectLevel& s : binding)
                    if (sameSubjectLevel(entry, s))
                        (entry.origin == Origin::Elective ? electives : otherwise)
                            .push_back(name(entry.subject, entry.level));
            if (electives.empty()) continue;
            if (!otherwise.empty())
                parts.push_back(listed(electives, "og") + " kan ikke være valgfag, når planen har " +
                                listed(otherwise, "og") + " på anden vis");
            else if (electives.size() > 1)
                parts.push_back("Kun ét af fagene " + name(binding[0].subject, binding[0].level) + " og " +
                                name(binding[1].subject, binding[1].level) + " kan være valgfag, men planen har " +
                                listed(electives, "og") + " som valgfag");
        }
        if (parts.empty()) return std::nullopt;
        return sentences(parts);
    }

    // Bekendtgørelsens § 8, stk. 3, nr. 3.
    std::optional<std::string> noElectives() const {
        std::vector<std::string> found;
        for (const PlanEntry& entry : m_plan.entries)
            if (entry.origin == Origin::Elective && !allowedAsElective(entry.subject, entry.level))
                found.push_back(name(entry.subject, entry.level));
        if (found.empty()) return std::nullopt;
        return listed(found, "og") + " kan ikke være valgfag i stx";
    }

    const LawPlan& m_plan;
    const TodaysCatalogue& m_catalogue;
    PlanLevels m_real;                     // the subjects the plan holds itself
    PlanLevels m_levels;                   // with what the equivalences cover
    std::vector<Level> m_languages;        // highest first
    std::vector<SubjectIndex> m_sciences;  // the nr. 12 sciences held
};

}  // namespace

const char* ruleId(Rule rule) {
    static constexpr std::array<const char*, 17> Ids{"R1",  "R2",  "R3",  "R4",  "R5",  "R6",  "R7",  "R8", "R9",
                                                     "R10", "R11", "R12", "R13", "R14", "R15", "R16", "R17"};
    return Ids[static_cast<std::size_t>(rule)];
}

const char* ruleParagraph(Rule rule) {
    static constexpr std::array<const char*, 17> Paragraphs{
        "gymnasieloven § 25, stk. 1, nr. 1–9",
        "gymnasieloven § 25, stk. 1, nr. 6",
        "gymnasieloven § 25, stk. 1, nr. 10",
        "gymnasieloven § 25, stk. 1, nr. 11",
        "gymnasieloven § 25, stk. 1, nr. 12",
        "gymnasieloven § 25, stk. 2",
        "gymnasieloven § 25, stk. 3",
        "gymnasieloven § 25, stk. 4",
        "gymnasieloven § 25, stk. 4",
        "gymnasieloven § 25, stk. 5",
        "gymnasieloven § 25, stk. 6",
        "gymnasieloven § 22, stk. 2",
        "bekendtgørelsens § 13, stk. 1",
        "bekendtgørelsens § 13, stk. 2–3",
        "bekendtgørelsens § 12",
        "bekendtgørelsens § 8, stk. 3, nr. 3",
        "bekendtgørelsens § 11",
    };
    return Paragraphs[static_cast<std::size_t>(rule)];
}

std::vector<Breach> judge(const LawPlan& plan, const TodaysCatalogue& catalogue) {
    return Judgement(plan, catalogue).breaches();
}

int foreignLanguageCount(const PlanLevels& levels) {
    return static_cast<int>(foreignLanguageLevels(levels).size());
}

std::string listed(const std::vector<std::string>& items, const char* conjunction) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += k + 1 == items.size() ? std::string(" ") + conjunction + " " : ", ";
        text += items[k];
    }
    return text;
}

bool allowedAsElective(SubjectIndex subject, Level level) {
    return std::none_of(NoElectivesInStx.begin(), NoElectivesInStx.end(),
                        [&](SubjectLevel s) { return s.subject == subject && s.level == level; });
}

bool followsLevelBelow(const PlanLevels& before, SubjectIndex subject, Level level) {
    if (level == LevelC) return true;  // nothing below C
    // D10: the beginner languages start at A.
    if (level == LevelA && today::BeginnerLanguages.contains(subject)) return true;
    for (const RaiseAfter& r : RaisesAfterOtherSubject)
        if (subject == r.elective.subject && level == r.elective.level &&
            before.holdsAtLeast(r.after.subject, r.after.level))
            return true;
    return before.level(subject) == level + 1;
}

}  // namespace fagmosaik::law
