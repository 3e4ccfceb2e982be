#include "LawCheck.h"

#include "profile/ProfileReport.h"

#include <algorithm>

namespace fagmosaik {

namespace {

using law::Rule;

std::string name(const TodaysProfile& profile, SubjectIndex subject) {
    return toUtf8(profile.catalogue.name(subject));
}

std::string levelName(Level level) {
    return std::string(1, static_cast<char>(LevelLetters[level]));
}

// What the counsellor can change where a rule stops every plan of a direction.
std::string mendText(Rule rule) {
    switch (rule) {
    case Rule::R1:
        return "et obligatorisk fag mangler i planerne; skriv det ikke i retningen på et lavere niveau";
    case Rule::R2:
        return "Matematik C kræver flere end tre fremmedsprog eller tre på mindst A-, A- og B-niveau: giv retningen "
               "de sprog, eller fjern matematik_c";
    case Rule::R3:
        return "sæt et begyndersprog på A eller et fortsættersprog på B i udbuddets sprog, som retningen ikke har";
    case Rule::R4:
        return "sæt et kunstnerisk fag på C-niveau i udbuddets kunstneriske_fag";
    case Rule::R5:
        return "sæt flere af biologi, informatik, kemi og naturgeografi i udbuddets naturfag, eller giv retningen "
               "naturfag";
    case Rule::R6:
        return "giv skolen naturfag_til_b, eller et valgfag alle retningens elever får, der hæver fysik eller et "
               "naturvidenskabeligt fag til B";
    case Rule::R8:
        return "giv retningens elever et valgfag med et tredje naturvidenskabeligt fag på C-niveau, eller med "
               "fysik eller et naturfag hævet til B";
    case Rule::R12:
        return "giv retningen flere fag på A-niveau, eller giv dens elever valgfag på A-niveau";
    case Rule::R13:
        return "giv retningen Matematik B, eller fjern matematik_c";
    case Rule::R14:
        return "et valgfag på B eller A kræver faget på niveauet under først: sæt det lavere niveau i et tidligere "
               "valgfag eller i retningen";
    case Rule::R15:
        return "informatik må kun være valgfag på ét niveau, og bioteknologi A og biologi A ikke begge: ret "
               "valgfagenes lister";
    case Rule::R16:
        return "tag faget ud af valgfagene (bekendtgørelsens § 8, stk. 3, nr. 3)";
    case Rule::R7:
    case Rule::R9:
    case Rule::R10:
    case Rule::R11:
    case Rule::R17:
        break;
    }
    return "ret retningens fag eller udbuddet";
}

// The areas as a requirement for some of them names them: "for sproglige studieretninger".
constexpr std::array<const char*, AreaCount> AreaAdjectives{"naturvidenskabelige", "samfundsvidenskabelige",
                                                            "sproglige", "kunstneriske"};

std::string atLevel(Level level) {
    return std::string(level == LevelA ? "på " : "på mindst ") + levelName(level) + "-niveau";
}

void addDirectionErrors(const TodaysProfile& profile, const law::PlansOfProfile& plans, Diagnostics& diagnostics) {
    for (const law::DirectionPlans& d : plans.directions) {
        if (!d.plans.empty()) continue;
        const TodaysDirection& direction = profile.directions[d.direction];
        const law::DirectionFailures& f = d.failures;
        std::string message = "retningen " + quoted(direction.name) + " har ingen plan, som loven og skolen tillader";
        std::string hint;
        const auto worst = std::max_element(f.byRule.begin(), f.byRule.end());
        if (d.finalPlans == 0) {
            // No way reached a final plan: the step where every way ends.
            const auto stuck = std::max_element(f.stuck.begin(), f.stuck.end());
            const auto step = static_cast<law::WayStep>(stuck - f.stuck.begin());
            hint = std::string("eleven kan ikke komme videre: der er intet at vælge ved ") + law::wayStepName(step) +
                   "; sæt flere fag i det udbud eller valgfag";
        } else if (*worst > 0) {
            const auto rule = static_cast<Rule>(worst - f.byRule.begin());
            std::string reason;
            if (f.example) {
                for (const law::Breach& b : law::judge(*f.example, profile.catalogue))
                    if (b.rule == rule) reason = b.reason;
            }
            hint = std::string(law::ruleId(rule)) + " (" + law::ruleParagraph(rule) + ")" +
                   (reason.empty() ? "" : ": " + reason) + "; " + mendText(rule);
        } else {
            hint = "alle planer bryder skolens egne krav ([krav])";
            for (const TodaysRequirement& r : profile.requirements)
                if (f.requirementExample && !law::meets(r, f.requirementExample->levels(), direction.area)) {
                    hint += ", fx kravet " + quoted(todaysRequirementText(profile, r)) + " (linje " +
                            std::to_string(r.at.line) + ")";
                    break;
                }
            hint += ": ret kravene eller retningens fag";
        }
        const std::optional<law::LawPlan>& shown = f.example ? f.example : f.requirementExample;
        if (shown) hint += "\n  vej: " + wayText(profile, direction, *shown);
        diagnostics.push_back({direction.at, Severity::Error, Problem::NoLegalPlan, message, hint});
    }
}

// A plan with more subjects at a level than the window's row shows: the pupil would not see them all.
void addWidthErrors(const TodaysProfile& profile, const law::PlansOfProfile& plans, Diagnostics& diagnostics) {
    for (const law::DirectionPlans& d : plans.directions)
        for (Level level : {LevelA, LevelB, LevelC}) {
            const auto widest = std::find_if(d.plans.begin(), d.plans.end(), [&](const law::LegalPlan& p) {
                return static_cast<std::size_t>(p.levels.countAt(level)) > law::ShownAtLevel[level];
            });
            if (widest == d.plans.end()) continue;
            const TodaysDirection& direction = profile.directions[d.direction];
            diagnostics.push_back(
                {direction.at, Severity::Error, Problem::PlanTooWide,
                 "retningen " + quoted(direction.name) + " har en plan med " +
                     std::to_string(widest->levels.countAt(level)) + " fag på " + levelName(level) +
                     "-niveau; planlæggeren viser højst " + std::to_string(law::ShownAtLevel[level]),
                 "færre fag på " + std::string(levelName(level)) + "-niveau i retningen eller valgfagene\n  vej: " +
                     wayText(profile, direction, widest->way)});
        }
}

bool offersElective(const TodaysProfile& profile, SubjectIndex subject, Level level) {
    return std::any_of(profile.slots.begin(), profile.slots.end(), [&](const ElectiveSlot& slot) {
        return std::any_of(slot.items.begin(), slot.items.end(),
                           [&](const SubjectAtLevel& s) { return s.subject == subject && s.level == level; });
    });
}

bool offersAny(const TodaysProfile& profile, SubjectSet subjects, Level level) {
    for (SubjectIndex s : subjects.members())
        if (offersElective(profile, s, level)) return true;
    return false;
}

// Bekendtgørelsens § 11: what every school's elective offer holds at least.
void addOfferWarnings(const TodaysProfile& profile, Diagnostics& diagnostics) {
    using namespace today;
    std::vector<std::string> missing;
    if (!offersElective(profile, Fysik, LevelB)) missing.push_back("Fysik B");
    if (!offersElective(profile, Kemi, LevelB)) missing.push_back("Kemi B");
    if (!offersElective(profile, Fysik, LevelA) && !offersElective(profile, Kemi, LevelA))
        missing.push_back("Fysik A eller Kemi A");
    if (!offersAny(profile, BeginnerLanguages, LevelA)) missing.push_back("et begyndersprog på A-niveau");
    if (!offersAny(profile, ContinuationLanguages, LevelA)) missing.push_back("et fortsættersprog på A-niveau");
    if (!offersElective(profile, Matematik, LevelA)) missing.push_back("Matematik A");
    if (!offersElective(profile, Samfundsfag, LevelA)) missing.push_back("Samfundsfag A");
    if (!offersAny(profile, ArtisticSubjects, LevelB)) missing.push_back("et kunstnerisk fag på B-niveau");
    if (missing.empty()) return;
    std::string list;
    for (std::size_t k = 0; k < missing.size(); ++k)
        list += (k == 0 ? "" : k + 1 == missing.size() ? " og " : ", ") + missing[k];
    const SourcePosition at = profile.slots.empty() ? profile.offersAt : profile.slots.front().at;
    diagnostics.push_back({at, Severity::Warning, Problem::OfferBelowLaw,
                           "valgfagene mangler " + list + ", som skolens udbud af valgfag mindst skal have",
                           "R17 (bekendtgørelsens § 11): sæt dem i en valgfagsplads; udbyder skolen dem på en "
                           "anden måde, kan advarslen stå"});
}

void addItemWarnings(const TodaysProfile& profile, const law::PlansOfProfile& plans, Diagnostics& diagnostics) {
    for (std::size_t s = 0; s < profile.slots.size(); ++s) {
        const ElectiveSlot& slot = profile.slots[s];
        for (std::size_t k = 0; k < slot.items.size(); ++k) {
            const law::ItemUse& use = plans.items[s][k];
            if (use.inLegalPlan) continue;
            const SubjectAtLevel& item = slot.items[k];
            const std::string what = profile.catalogue.nameAt(item.subject, item.level);
            std::string hint;
            if (!use.offered && use.levelBelowMissing) {
                hint = std::string("R14 (") + law::ruleParagraph(Rule::R14) + "): ingen elev har " +
                       name(profile, item.subject) + " på " + levelName(static_cast<Level>(item.level + 1)) +
                       "-niveau, når " + quoted(slot.name) + " kommer";
            } else if (!use.offered && use.heldAlready) {
                hint = "alle elever, der får " + quoted(slot.name) + ", har allerede " + name(profile, item.subject) +
                       " på det niveau eller højere";
            } else if (!use.offered) {
                hint = "ingen elev får " + quoted(slot.name);
            } else if (use.breaking[static_cast<std::size_t>(Rule::R15)] > 0) {
                hint = std::string("R15 (") + law::ruleParagraph(Rule::R15) +
                       "): faget kan ikke være valgfag ved siden af det, planerne har i forvejen";
            } else {
                // The plans with it fail for what the direction lacks, which its own error tells.
                continue;
            }
            diagnostics.push_back({item.at, Severity::Warning, Problem::UnusableElective,
                                   "ingen elev kan vælge " + what + " i " + quoted(slot.name), hint});
        }
    }
}

}  // namespace

std::string todaysRequirementText(const TodaysProfile& profile, const TodaysRequirement& r) {
    std::vector<std::string> subjects;
    for (SubjectIndex s : r.subjects) subjects.push_back(name(profile, s));
    switch (r.kind) {
    case TodaysRequirement::Kind::SubjectsAtA:
        return "Mindst " + std::to_string(r.subjectsAtA) + " fag på A-niveau";
    case TodaysRequirement::Kind::Subject:
        return law::listed(subjects, "eller") + " " + atLevel(r.level) +
               (r.exemptingLanguages > 0
                    ? ", medmindre planen har mindst " + std::to_string(r.exemptingLanguages) + " fremmedsprog"
                    : "");
    case TodaysRequirement::Kind::OneOf: {
        std::vector<std::string> areas;
        for (AreaIndex a = 0; a < AreaCount; ++a)
            if (r.areas[a]) areas.push_back(AreaAdjectives[a]);
        const std::string text = "Et af fagene " + law::listed(subjects, "eller") + " " + atLevel(r.level);
        return areas.size() == AreaCount ? text : text + " (for " + law::listed(areas, "og") + " studieretninger)";
    }
    }
    return {};
}

std::string wayText(const TodaysProfile& profile, const TodaysDirection& direction, const law::LawPlan& way) {
    std::string text = toUtf8(profile.areaNames[direction.area]) + " › " + toUtf8(direction.name);
    for (const law::PlanEntry& e : way.entries)
        if (law::isPupilsChoice(direction, e)) text += " › " + profile.catalogue.nameAt(e.subject, e.level);
    return text;
}

void addLawDiagnostics(const TodaysProfile& profile, const law::PlansOfProfile& plans, Diagnostics& diagnostics) {
    addDirectionErrors(profile, plans, diagnostics);
    addWidthErrors(profile, plans, diagnostics);
    addOfferWarnings(profile, diagnostics);
    addItemWarnings(profile, plans, diagnostics);
}

std::string lawSummaryText(const TodaysProfile& profile, const law::PlansOfProfile& plans) {
    std::string text = "Alle planer, eleverne kan ende med, er regnet ud:\n";
    for (const law::DirectionPlans& d : plans.directions) {
        const TodaysDirection& direction = profile.directions[d.direction];
        text += "  " + toUtf8(profile.areaNames[direction.area]) + ", " + quoted(direction.name) + ": " +
                std::to_string(d.plans.size()) + (d.plans.size() == 1 ? " lovlig plan" : " lovlige planer") +
                " af " + std::to_string(d.finalPlans) + (d.finalPlans == 1 ? " færdig, " : " færdige, ") +
                std::to_string(d.states) + " tilstande\n";
    }
    return text;
}

std::string lawSummaryJson(const TodaysProfile& profile, const law::PlansOfProfile& plans) {
    std::string json = "[";
    for (std::size_t i = 0; i < plans.directions.size(); ++i) {
        const law::DirectionPlans& d = plans.directions[i];
        const TodaysDirection& direction = profile.directions[d.direction];
        json += std::string(i ? ", " : "") + "{\"area\": " + jsonString(toUtf8(profile.areaNames[direction.area])) +
                ", \"direction\": " + jsonString(toUtf8(direction.name)) +
                ", \"states\": " + std::to_string(d.states) + ", \"plans\": " + std::to_string(d.plans.size()) +
                ", \"finalPlans\": " + std::to_string(d.finalPlans) + "}";
    }
    return json + "]";
}

}  // namespace fagmosaik
