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

std::string html(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string areaName(const SchoolProfile& profile, const explore::DirectionReport& d) {
    return toUtf8(profile.AreaNames[d.area]);
}

std::string planCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " færdig plan" : " færdige planer");
}

}  // namespace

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

std::string count(std::size_t n) {
    return n ? std::to_string(n) : std::string("–");
}

constexpr const char* HtmlHead = R"(<!DOCTYPE html>
<html lang="da">
<head>
<meta charset="utf-8">
<title>Fag og niveauer i studieretningerne</title>
<style>
  @page { size: A4; margin: 15mm; }
  body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #000; }
  h1 { font-size: 16pt; margin: 0 0 4mm; }
  p.intro { margin: 0 0 6mm; }
  section { break-inside: avoid; page-break-inside: avoid; margin-bottom: 8mm; }
  h2 { font-size: 12pt; margin: 0 0 2mm; }
  h2 small { font-weight: normal; color: #444; }
  table { border-collapse: collapse; width: 100%; }
  th, td { border: 1px solid #888; padding: 1mm 2mm; text-align: left; }
  th { background: #c8ff80; }
  td.n { text-align: center; width: 14%; }
  tr:nth-child(even) td { background: #f2f2f2; }
</style>
</head>
<body>
)";

}  // namespace

std::string levelsReport(const SchoolProfile& profile, const explore::Report& report, Format format) {
    std::string out;
    if (format == Format::Html)
        out += std::string(HtmlHead) +
               "<h1>Fag og niveauer i studieretningerne</h1>\n<p class=\"intro\">For hver studieretning: de fag, "
               "en færdig plan kan indeholde, og på hvor mange af retningens færdige planer faget ender på A-, B- "
               "eller C-niveau.</p>\n";
    for (const explore::DirectionReport& d : report.directions) {
        const std::string name = toUtf8(d.direction);
        const std::string area = areaName(profile, d);
        const std::vector<SubjectLevels> rows = levelsOf(d);
        switch (format) {
        case Format::Html:
            out += "<section>\n<h2>" + html(name) + " <small>" + html(area) + ", " + planCount(d.plans.size()) +
                   "</small></h2>\n<table>\n<tr><th>Fag</th><th>A</th><th>B</th><th>C</th></tr>\n";
            for (const SubjectLevels& r : rows)
                out += "<tr><td>" + html(toUtf8(SubjectNames[r.subject])) + "</td><td class=\"n\">" +
                       count(r.plans[0]) + "</td><td class=\"n\">" + count(r.plans[1]) + "</td><td class=\"n\">" +
                       count(r.plans[2]) + "</td></tr>\n";
            out += "</table>\n</section>\n";
            break;
        case Format::Markdown:
            out += "## " + markdownCell(name) + " (" + area + ", " + planCount(d.plans.size()) + ")\n\n";
            out += "| Fag | A | B | C |\n|---|---|---|---|\n";
            for (const SubjectLevels& r : rows)
                out += "| " + toUtf8(SubjectNames[r.subject]) + " | " + count(r.plans[0]) + " | " + count(r.plans[1]) +
                       " | " + count(r.plans[2]) + " |\n";
            out += "\n";
            break;
        case Format::Plain:
        case Format::Csv:
            out += name + " (" + area + ", " + planCount(d.plans.size()) + ")\n";
            out += "  Fag" + std::string(23, ' ') + "     A     B     C\n";
            for (const SubjectLevels& r : rows) {
                std::string line = "  " + toUtf8(SubjectNames[r.subject]);
                const std::size_t shown = fromUtf8(line).size();
                line += std::string(shown < 26 ? 26 - shown : 1, ' ');
                for (std::size_t n : r.plans) {
                    const std::string c = count(n);
                    line += std::string(fromUtf8(c).size() < 6 ? 6 - fromUtf8(c).size() : 1, ' ') + c;
                }
                out += line + "\n";
            }
            out += "\n";
            break;
        }
    }
    if (format == Format::Html) out += "</body>\n</html>\n";
    return out;
}

}  // namespace fagmosaik
