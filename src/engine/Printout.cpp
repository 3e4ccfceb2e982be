#include "Printout.h"

#include "ChoiceEngine.h"
#include "Names.h"

namespace fagmosaik {
namespace {

const Text Indent(8, U' ');

// Removes the `count` characters that precede the last one (the separator after the last entry).
void dropBeforeLast(Text& text, std::size_t count) {
    if (text.size() > count) text.erase(text.size() - 1 - count, count);
}

Text ownChoices(const PlanningState& st) {
    Text list;
    const std::pair<SubjectSet, TextView> levels[] = {
        {st.PlanA, U" A  -  "}, {st.PlanB, U" B  -  "}, {st.PlanC, U" C  -  "}};
    for (const auto& [plan, suffix] : levels)
        for (SubjectIndex s : (plan & st.ChosenSubjects).members()) list += nameOf(s) + Text(suffix);
    if (!list.empty()) dropBeforeLast(list, 4);
    return list;
}

Text levelLine(TextView heading, SubjectSet plan, SubjectIndex from, SubjectIndex to) {
    Text line(heading);
    bool any = false;
    for (SubjectIndex s : plan.members()) {
        if (s < from || s > to) continue;
        line += nameOf(s) + U" - ";
        any = true;
    }
    if (any) dropBeforeLast(line, 2);
    return line;
}

}  // namespace

std::vector<Text> PrintoutLines(const PlanningState& st, const Text& schoolName, const std::optional<Text>& nameLine,
                                bool nameAtTop) {
    std::vector<Text> lines(3);
    if (nameLine && nameAtTop) {
        lines.push_back(Indent + *nameLine);
        lines.insert(lines.end(), 3, Text());
    }
    lines.push_back(Indent + schoolName);
    lines.emplace_back();
    lines.push_back(U"        Du har valgt studieretningen ");
    lines.emplace_back();
    Text summary = st.PlanSummary;
    dropBeforeLast(summary, 4);
    lines.push_back(summary);
    lines.emplace_back();
    if (!st.DirectionSciences.empty()) {
        lines.push_back(Indent + ChoiceEngine::NaturalScienceLine(st.DirectionSciences));
        lines.emplace_back();
    }
    lines.push_back(U"        Du har selv foretaget følgende valg:");
    lines.emplace_back();
    lines.push_back(Indent + ownChoices(st));
    lines.emplace_back();
    lines.push_back(U"        Den endelige sammensætning af fag bliver:");
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"A-niveau: ", st.PlanA, 0, 42));
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"B-niveau: ", st.PlanB, 0, 42));
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"C-niveau: ", st.PlanC, 0, 29));
    lines.push_back(Text(24, U' ') + levelLine(U"", st.PlanC, 30, 42));
    if (nameLine && !nameAtTop) {
        lines.insert(lines.end(), 3, Text());
        lines.push_back(Indent + *nameLine);
    }
    return lines;
}

void ChoiceEngine::Slnavnpudskrifttil1Click() {
    if (!NameOnPrintout) {
        NameBoxCaption = cutText(
            dialogs.InputBox(U"Indtast overskrift til Inputbox", U"Indtast", U"Indtastning af valgfagsønsker"), 100);
        NameBoxPrompt = cutText(dialogs.InputBox(U"Indtast ledetekst", U"Indtast", U"Indtast navn og klasse"), 100);
        NameAtTop = dialogs.Confirm(U"Ønskes navnet øverst/nederst på udskriften ?");
        window[Menu::Slnavnpudskrifttil1].caption = U"Slå navn på udskrift fra";
    } else {
        window[Menu::Slnavnpudskrifttil1].caption = U"Slå navn på udskrift til";
    }
    NameOnPrintout = !NameOnPrintout;
}

Text ChoiceEngine::AskNameForPrintout() {
    return NameOnPrintout ? dialogs.InputBox(NameBoxCaption, NameBoxPrompt, U"") : Text();
}

}  // namespace fagmosaik
