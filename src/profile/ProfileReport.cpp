/*
 * Turns a profile's diagnostics into one string: Danish text for a person, or a JSON object for
 * tools. Both reports work on a copy ordered by worstFirst, so they list problems in the same
 * order, and both rely on exitStatus for the overall verdict. The text form puts the sentence from
 * summary first and gathers distinct footnotes at the end, while the JSON form keeps each footnote
 * with its problem. Nothing is kept between calls.
 */
#include "ProfileReport.h"

#include "catalogue/Text.h"

#include <algorithm>

namespace fagmosaik {

namespace {

// A lower rank is listed earlier. The kind of problem is tested before severity, so an unusable
// file comes ahead of ordinary errors.
int rank(const Diagnostic& d) {
    if (isUnusable(d.problem)) return 0;
    return d.severity == Severity::Error ? 1 : 2;
}

Diagnostics worstFirst(Diagnostics diagnostics) {
    std::stable_sort(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& a, const Diagnostic& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        if (a.at.line != b.at.line) return a.at.line < b.at.line;
        return a.at.column < b.at.column;
    });
    return diagnostics;
}

std::size_t countOf(const Diagnostics& diagnostics, Severity severity) {
    return static_cast<std::size_t>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                                  [severity](const Diagnostic& d) { return d.severity == severity; }));
}

std::string summary(std::string_view fileName, const Diagnostics& diagnostics) {
    const std::string file(fileName);
    if (exitStatus(diagnostics) == 2) return file + ": filen kan ikke bruges som skoleprofil\n";
    const std::size_t errors = countOf(diagnostics, Severity::Error);
    const std::size_t warnings = countOf(diagnostics, Severity::Warning);
    if (errors == 0 && warnings == 0) return file + ": ingen fejl\n";
    return file + ": " + std::to_string(errors) + " fejl og " + std::to_string(warnings) +
           (warnings == 1 ? " advarsel" : " advarsler") +
           (errors ? "; planlæggeren kan ikke bruge profilen, før fejlene er rettet\n" : "\n");
}

std::string place(std::string_view fileName, SourcePosition at) {
    std::string text(fileName);
    if (at.line > 0) text += ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
    return text;
}

// A JSON string of any text: valid UTF-8 whatever the input held.
}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : toUtf8(fromUtf8(text))) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u" + hexDigits(static_cast<unsigned char>(c), 4, HexCase::Lower);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string textReport(std::string_view fileName, const Diagnostics& diagnostics) {
    const Diagnostics sorted = worstFirst(diagnostics);
    std::string report = summary(fileName, sorted);
    for (std::size_t i = 0; i < sorted.size() && i < MaxReportedProblems; ++i) {
        const Diagnostic& d = sorted[i];
        report +=
            place(fileName, d.at) + (d.severity == Severity::Error ? ": fejl: " : ": advarsel: ") + d.message + "\n";
        if (!d.hint.empty()) report += "  " + d.hint + "\n";
    }
    // With 130 problems, 100 are listed and this line says 30 more.
    if (sorted.size() > MaxReportedProblems)
        report += "… og " + std::to_string(sorted.size() - MaxReportedProblems) + " problemer mere\n";
    // What many diagnostics refer to (the subjects a key takes) is said once, at the end.
    std::vector<std::string> footnotes;
    // Covers just the problems listed above, so no footnote refers to one that was left out.
    for (std::size_t i = 0; i < sorted.size() && i < MaxReportedProblems; ++i)
        if (const std::string& f = sorted[i].footnote;
            !f.empty() && std::find(footnotes.begin(), footnotes.end(), f) == footnotes.end())
            footnotes.push_back(f);
    for (const std::string& f : footnotes) report += "\n" + f + "\n";
    return report;
}

std::string jsonReport(std::string_view fileName, const Diagnostics& diagnostics, std::string_view extraMembers) {
    const Diagnostics sorted = worstFirst(diagnostics);
    std::string json = "{\"file\": " + jsonString(fileName) + ", \"status\": " + std::to_string(exitStatus(sorted)) +
                       ", \"errors\": " + std::to_string(countOf(sorted, Severity::Error)) +
                       ", \"warnings\": " + std::to_string(countOf(sorted, Severity::Warning)) + ", \"diagnostics\": [";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Diagnostic& d = sorted[i];
        json += std::string(i ? ", " : "") + "{\"line\": " + std::to_string(d.at.line) +
                ", \"column\": " + std::to_string(d.at.column) + ", \"severity\": \"" +
                (d.severity == Severity::Error ? "error" : "warning") + "\", \"kind\": \"" + problemCode(d.problem) +
                "\", \"message\": " + jsonString(d.message) + ", \"hint\": " + jsonString(d.hint) +
                (d.footnote.empty() ? "" : ", \"footnote\": " + jsonString(d.footnote)) + "}";
    }
    // extraMembers is pasted in unescaped, so the caller must supply valid JSON with its leading
    // comma.
    return json + "]" + std::string(extraMembers) + "}\n";
}

}  // namespace fagmosaik
