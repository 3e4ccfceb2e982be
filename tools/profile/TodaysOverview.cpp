#include "TodaysOverview.h"

#include <algorithm>
#include <optional>

namespace fagmosaik {

namespace {

std::string letter(Level level) {
    return std::string(1, static_cast<char>(LevelLetters[level]));
}

}  // namespace

std::string subjectsAt(const TodaysProfile& profile, const law::PlanLevels& levels, Level level) {
    std::string text;
    for (SubjectIndex s : levels.subjects())
        if (levels.level(s) == level) text += (text.empty() ? "" : " - ") + toUtf8(profile.catalogue.name(s));
    return text;
}

std::string choicesOf(const TodaysProfile& profile, const TodaysDirection& direction, const law::LawPlan& way) {
    std::string text;
    for (const law::PlanEntry& e : way.entries)
        if (law::isPupilsChoice(direction, e))
            text += (text.empty() ? "" : " | ") + profile.catalogue.nameAt(e.subject, e.level);
    return text.empty() ? "ingen" : text;
}

std::string todaysPlansReport(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                              const std::optional<Text>& direction, Format format) {
    std::string out = format == Format::Csv ? "area,direction,A,B,C,picks\n" : "";
    for (const law::DirectionPlans& d : plans.directions) {
        const TodaysDirection& dir = profile.directions[d.direction];
        if (direction && dir.name != *direction) continue;
        const std::string area = toUtf8(profile.areaNames[dir.area]);
        const std::string name = toUtf8(dir.name);
        switch (format) {
        case Format::Csv:
            for (const law::LegalPlan& p : d.plans)
                out += csvField(area) + "," + csvField(name) + "," + csvField(subjectsAt(profile, p.levels, LevelA)) +
                       "," + csvField(subjectsAt(profile, p.levels, LevelB)) + "," +
                       csvField(subjectsAt(profile, p.levels, LevelC)) + "," + csvField(choicesOf(profile, dir, p.way)) +
                       "\n";
            break;
        case Format::Markdown:
            out += "## " + markdownCell(name) + " (" + area + ", " + legalPlanCount(d.plans.size()) + ")\n\n";
            out += "| A | B | C | Valg |\n|---|---|---|---|\n";
            for (const law::LegalPlan& p : d.plans)
                out += "| " + markdownCell(subjectsAt(profile, p.levels, LevelA)) + " | " +
                       markdownCell(subjectsAt(profile, p.levels, LevelB)) + " | " +
                       markdownCell(subjectsAt(profile, p.levels, LevelC)) + " | " +
                       markdownCell(choicesOf(profile, dir, p.way)) + " |\n";
            out += "\n";
            break;
        case Format::Plain:
        case Format::Html:
            out += name + " (" + area + ", " + legalPlanCount(d.plans.size()) + ")\n";
            for (const law::LegalPlan& p : d.plans)
                out += "  A: " + subjectsAt(profile, p.levels, LevelA) + "\n  B: " +
                       subjectsAt(profile, p.levels, LevelB) + "\n  C: " + subjectsAt(profile, p.levels, LevelC) +
                       "\n  valg: " + choicesOf(profile, dir, p.way) + "\n\n";
            break;
        }
    }
    return out;
}

std::string todaysLevelsReport(const TodaysProfile& profile, const law::PlansOfProfile& plans, Format format) {
    std::string out;
    for (const law::DirectionPlans& d : plans.directions) {
        const TodaysDirection& dir = profile.directions[d.direction];
        const std::string name = toUtf8(dir.name);
        const std::string area = toUtf8(profile.areaNames[dir.area]);
        std::vector<std::pair<SubjectIndex, std::array<std::size_t, 3>>> rows;
        for (SubjectIndex s : profile.catalogue.subjects()) {
            std::array<std::size_t, 3> at{};
            for (const law::LegalPlan& p : d.plans)
                if (p.levels.holds(s)) ++at[p.levels.level(s)];
            if (at[0] + at[1] + at[2] > 0) rows.push_back({s, at});
        }
        if (format == Format::Markdown) {
            out += "## " + markdownCell(name) + " (" + area + ", " + legalPlanCount(d.plans.size()) + ")\n\n";
            out += "| Fag | A | B | C |\n|---|---|---|---|\n";
            for (const auto& [s, at] : rows)
                out += "| " + markdownCell(toUtf8(profile.catalogue.name(s))) + " | " + countCell(at[0]) + " | " +
                       countCell(at[1]) + " | " + countCell(at[2]) + " |\n";
        } else {
            out += name + " (" + area + ", " + legalPlanCount(d.plans.size()) + ")\n" + LevelsHeading;
            for (const auto& [s, at] : rows) out += levelsLine(toUtf8(profile.catalogue.name(s)), at);
        }
        out += "\n";
    }
    return out;
}

namespace {

// The level every plan holds a mandatory subject at (gymnasieloven § 25, stk. 1, nr. 1-9),
// Matematik at B; none for the other subjects.
std::optional<Level> mandatoryLevel(SubjectIndex s) {
    if (s == today::Matematik) return LevelB;
    for (const law::SubjectLevel& m : law::MandatoryLevels)
        if (m.subject == s) return m.level;
    return std::nullopt;
}

struct TodaysRow {
    std::string name;
    std::vector<std::string> keys;
    std::string note;
};

TodaysRow todaysRowOf(SubjectIndex s) {
    using namespace today;
    const std::optional<Level> mandatory = mandatoryLevel(s);
    TodaysRow row{toUtf8(TodaysSubjectNames[s]), {}, {}};
    if (mandatory)
        row.note = *mandatory == LevelA ? "alle planer har faget på A-niveau"
                                        : "alle planer har faget, mindst på " + letter(*mandatory) + "-niveau";
    // A direction or an elective can only raise a mandatory subject above its level, and a
    // beginner language starts at A (§ 25, stk. 1, nr. 10).
    const auto possible = [&](Level level) {
        return (!mandatory || level < *mandatory) && (level == LevelA || !BeginnerLanguages.contains(s));
    };
    std::string above;
    for (Level level = LevelA; level <= LevelC; ++level)
        if (possible(level)) above += (above.empty() ? "" : " ") + letter(level);
    if (!above.empty()) row.keys.push_back("retning (" + above + ")");
    if (BeginnerLanguages.contains(s)) row.keys.push_back("sprog (på A)");
    if (ContinuationLanguages.contains(s)) row.keys.push_back("sprog (på B)");
    if (ArtisticSubjects.contains(s)) row.keys.push_back("kunstneriske_fag (på C)");
    if (Sciences12.contains(s)) row.keys.push_back("naturfag (på C)");
    if (s == Latin) row.keys.push_back("naturfag (Latin C, i sproglige retninger)");
    if (ScienceSubjects.contains(s)) row.keys.push_back("naturfag_til_b (på B)");
    std::string electives;
    bool forbidden = false;
    for (Level level = LevelA; level <= LevelC; ++level) {
        if (!possible(level)) continue;
        if (law::allowedAsElective(s, level))
            electives += (electives.empty() ? "" : " ") + letter(level);
        else
            forbidden = true;
    }
    if (!electives.empty()) row.keys.push_back("valgfag (" + electives + ")");
    if (forbidden) {
        const std::string why = "ikke valgfag på alle niveauer (bekendtgørelsens § 8, stk. 3, nr. 3)";
        row.note += (row.note.empty() ? "" : "; ") + why;
    }
    return row;
}

std::string joinedKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

}  // namespace

std::string todaysSubjectList(Format format) {
    std::string out = format == Format::Markdown ? "| Fag | Nøgler | Bemærkning |\n|---|---|---|\n" : "";
    for (int s = 0; s < TodaysNationalSubjectCount; ++s) {
        const TodaysRow row = todaysRowOf(static_cast<SubjectIndex>(s));
        if (format == Format::Markdown)
            out += "| " + markdownCell(row.name) + " | " + markdownCell(joinedKeys(row.keys)) + " | " +
                   markdownCell(row.note) + " |\n";
        else
            out += row.name + ": " + joinedKeys(row.keys) + (row.note.empty() ? "" : "; " + row.note) + "\n";
    }
    return out;
}

}  // namespace fagmosaik
