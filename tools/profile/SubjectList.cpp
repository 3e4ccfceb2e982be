/*
 * Lists the subjects the program knows, with the levels each can have, the profile keys that take
 * it and a note on what limits it. Each row is built by asking the program's own rules and name
 * reader, so the list follows them when they change. The finished rows are then written as a
 * Markdown table or, for any other format, as padded text.
 */
#include "SubjectList.h"

#include "profile/Diagnostic.h"
#include "profile/SubjectKeys.h"

#include <vector>

namespace fagmosaik {

namespace {

struct SubjectRow {
    std::string name;
    std::string levels;  // "A B C"; "–" when at none
    std::vector<std::string> keys;
    std::string note;  // why a subject lacks a key or a level; empty when nothing needs saying
};

// A subject every plan holds: the counsellor need not offer it.
std::string mandatoryNote(SubjectIndex s) {
    // The highest level is tested first, so a subject in more than one set gets the strictest
    // note.
    if (rules::MandatoryA.contains(s)) return "alle planer har faget på A-niveau";
    if (rules::MandatoryB.contains(s)) return "alle planer har faget, mindst på B-niveau";
    if (rules::MandatoryC.contains(s)) return "alle planer har faget, mindst på C-niveau";
    return {};
}

// The first form of the name the program reads as another subject, or as none; or
// the "-" that splits the name in a direction.
std::string misreadNote(SubjectIndex s) {
    // The flag tells the reader whether a level letter follows the name. The forms are tried in
    // order: the bare name, then the name with " A", " B" and " C".
    std::vector<std::pair<Text, bool>> forms{{Text(SubjectNames[s]), false}};
    for (Level level = LevelA; level <= LevelC; ++level)
        forms.push_back({Text(SubjectNames[s]) + U' ' + LevelLetters[level], true});
    for (const auto& [text, withLevel] : forms) {
        const SubjectIndex read = subjectRead(text, withLevel);
        if (read == s) continue;
        // An index from ChoiceSubject upwards is no real subject, so it is reported as none
        // instead of being looked up by name.
        return "programmet læser " + quoted(text) + " som " +
               (read < ChoiceSubject ? quoted(SubjectNames[read]) : std::string("intet fag"));
    }
    // Reached when all four forms read back correctly, so a misreading takes precedence over the
    // hyphen note.
    if (SubjectNames[s].find(U'-') != TextView::npos)
        return "i en retning skiller \"-\" fagene ad, så navnet kan ikke stå der";
    return {};
}

SubjectRow rowOf(SubjectIndex s) {
    SubjectRow row{toUtf8(SubjectNames[s]), {}, {}, {}};
    for (Level level : directionLevels(s))
        row.levels += (row.levels.empty() ? "" : " ") + toUtf8(TextView(&LevelLetters[level], 1));
    if (row.levels.empty()) row.levels = "–";
    for (SubjectKey key : AllSubjectKeys)
        if (accepts(key, s)) row.keys.emplace_back(keyName(key));
    // Both notes can apply to one subject; they are then joined with "; ".
    for (const std::string& note : {mandatoryNote(s), misreadNote(s)})
        if (!note.empty()) row.note += (row.note.empty() ? "" : "; ") + note;
    return row;
}

// The texts before and after wrap each name, not the whole list: backticks give `x`, `y`. An empty
// list becomes "ingen".
std::string joined(const std::vector<std::string>& names, const std::string& before, const std::string& after) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + before + name + after;
    return text.empty() ? "ingen" : text;
}

// Width is counted in characters, because a letter such as "ø" takes two bytes. Text that fills
// the width still gets one space, so columns never run together.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t shown = fromUtf8(text).size();
    return text + std::string(shown < width ? width - shown : 1, ' ');
}

}  // namespace

std::string subjectList(Format format) {
    std::vector<SubjectRow> rows;
    for (SubjectIndex s : AllListedSubjects.members()) rows.push_back(rowOf(s));

    std::string out;
    if (format == Format::Markdown) {
        out += "| Fag | Niveauer | Nøgler | Bemærkning |\n|---|---|---|---|\n";
        for (const SubjectRow& r : rows)
            out += "| " + r.name + " | " + r.levels + " | " + joined(r.keys, "`", "`") + " |" +
                   (r.note.empty() ? "" : " " + r.note) + " |\n";
        return out;
    }
    out +=
        "Fagene, som programmet kender. Niveauer: de niveauer, faget kan have i retning og valgmuligheder.\n"
        "Nøgler: de nøgler i skoleprofilen, der tager faget.\n\n";
    // The widths 19 and 10 must be the same here and in the rows below, or the headings no longer
    // stand over their columns.
    out += padded("Fag", 19) + padded("Niveauer", 10) + "Nøgler\n";
    for (const SubjectRow& r : rows) {
        out += padded(r.name, 19) + padded(r.levels, 10) + joined(r.keys, "", "");
        out += (r.note.empty() ? "" : "  (" + r.note + ")") + "\n";
    }
    return out;
}

}  // namespace fagmosaik
