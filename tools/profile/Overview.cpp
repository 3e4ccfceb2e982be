#include "Overview.h"

#include <array>

namespace fagmosaik {

namespace {

std::string subjects(SubjectSet set) {
    std::string text;
    for (SubjectIndex s : set.members()) text += (text.empty() ? "" : " - ") + toUtf8(SubjectNames[s]);
    return text;
}

std::string picks(const explore::Path& path) {
    return toUtf8(explore::pathText(path, U" | ", {U" (Ja)", U" (Nej)"}));
}

std::string areaName(const SchoolProfile& profile, const explore::DirectionReport& d) {
    return toUtf8(profile.AreaNames[d.area]);
}

}  // namespace

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string markdownCell(const std::string& text) {
    std::string cell;
    for (char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

std::string planCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " færdig plan" : " færdige planer");
}

std::string legalPlanCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " lovlig plan" : " lovlige planer");
}

std::string plansReport(const SchoolProfile& profile, const explore::Report& report,
                        const std::optional<Text>& direction, Format format) {
    std::string out = format == Format::Csv ? "area,direction,A,B,C,picks\n" : "";
    for (const explore::DirectionReport& d : report.directions) {
        if (direction && d.direction != *direction) continue;
        const std::string area = areaName(profile, d);
        const std::string name = toUtf8(d.direction);
        switch (format) {
        case Format::Csv:
            for (const explore::FinalPlan& p : d.plans)
                out += csvField(area) + "," + csvField(name) + "," + csvField(subjects(p.a)) + "," +
                       csvField(subjects(p.b)) + "," + csvField(subjects(p.c)) + "," + csvField(picks(p.picks)) + "\n";
            break;
        case Format::Markdown:
            out += "## " + markdownCell(name) + " (" + area + ", " + planCount(d.plans.size()) + ")\n\n";
            out += "| A | B | C | Valg |\n|---|---|---|---|\n";
            for (const explore::FinalPlan& p : d.plans)
                out += "| " + markdownCell(subjects(p.a)) + " | " + markdownCell(subjects(p.b)) + " | " +
                       markdownCell(subjects(p.c)) + " | " + markdownCell(picks(p.picks)) + " |\n";
            out += "\n";
            break;
        case Format::Plain:
        case Format::Html:
            out += name + " (" + area + ", " + planCount(d.plans.size()) + ")\n";
            for (const explore::FinalPlan& p : d.plans)
                out += "  A: " + subjects(p.a) + "\n  B: " + subjects(p.b) + "\n  C: " + subjects(p.c) +
                       "\n  valg: " + picks(p.picks) + "\n\n";
            break;
        }
    }
    return out;
}

namespace {

struct SubjectLevels {
    SubjectIndex subject;
    std::array<std::size_t, 3> plans;  // final plans with the subject at A, B, C
};

std::vector<SubjectLevels> levelsOf(const explore::DirectionReport& d) {
    std::vector<SubjectLevels> rows;
    for (SubjectIndex s = 0; s <= LastListedSubject; ++s) {
        SubjectLevels row{s, {}};
        for (const explore::FinalPlan& p : d.plans) {
            if (p.a.contains(s)) ++row.plans[0];
            if (p.b.contains(s)) ++row.plans[1];
            if (p.c.contains(s)) ++row.plans[2];
        }
        if (row.plans[0] + row.plans[1] + row.plans[2] > 0) rows.push_back(row);
    }
    return rows;
}

}  // namespace

std::string countCell(std::size_t n) {
    return n ? std::to_string(n) : std::string("–");
}

std::string levelsLine(const std::string& subject, const std::array<std::size_t, 3>& plans) {
    std::string line = "  " + subject;
    const std::size_t shown = fromUtf8(line).size();
    line += std::string(shown < 26 ? 26 - shown : 1, ' ');
    for (std::size_t n : plans) {
        const std::string c = countCell(n);
        line += std::string(fromUtf8(c).size() < 6 ? 6 - fromUtf8(c).size() : 1, ' ') + c;
    }
    return line + "\n";
}

std::string levelsReport(const SchoolProfile& profile, const explore::Report& report, Format format) {
    std::string out;
    for (const explore::DirectionReport& d : report.directions) {
        const std::string name = toUtf8(d.direction);
        const std::string area = areaName(profile, d);
        const std::vector<SubjectLevels> rows = levelsOf(d);
        switch (format) {
        case Format::Markdown:
            out += "## " + markdownCell(name) + " (" + area + ", " + planCount(d.plans.size()) + ")\n\n";
            out += "| Fag | A | B | C |\n|---|---|---|---|\n";
            for (const SubjectLevels& r : rows)
                out += "| " + toUtf8(SubjectNames[r.subject]) + " | " + countCell(r.plans[0]) + " | " + countCell(r.plans[1]) +
                       " | " + countCell(r.plans[2]) + " |\n";
            out += "\n";
            break;
        case Format::Plain:
        case Format::Csv:
        case Format::Html:
            out += name + " (" + area + ", " + planCount(d.plans.size()) + ")\n";
            out += LevelsHeading;
            for (const SubjectLevels& r : rows) out += levelsLine(toUtf8(SubjectNames[r.subject]), r.plans);
            out += "\n";
            break;
        }
    }
    return out;
}

}  // namespace fagmosaik
