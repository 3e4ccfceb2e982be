#include "Printout.h"

#include "detail/ChoiceSteps.h"
#include "detail/Names.h"

namespace fagmosaik {
namespace {

const Text Indent(8, U' ');

// The C line breaks before Oldtidskundskab: the subjects before it on the first line, the rest below.
constexpr SubjectSet FirstCLine = SubjectSet::upTo(subject::Naturgeografi);
constexpr SubjectSet SecondCLine = AllListedSubjects - FirstCLine;

// Removes the `count` characters that precede the last one (the separator after the last entry).
void dropBeforeLast(Text& text, std::size_t count) {
    if (text.size() > count) text.erase(text.size() - 1 - count, count);
}

Text ownChoices(const PlanningState& st) {
    Text list;
    for (const auto& [plan, level] : {std::pair{st.PlanA, LevelA}, {st.PlanB, LevelB}, {st.PlanC, LevelC}})
        for (SubjectIndex s : (plan & st.ChosenSubjects).members())
            list += nameAndLevel(s, level) + Text(EntrySeparator);
    if (!list.empty()) dropBeforeLast(list, 4);
    return list;
}

Text levelLine(TextView heading, SubjectSet plan) {
    Text line(heading);
    for (SubjectIndex s : plan.members()) line += nameOf(s) + U" - ";
    if (!plan.empty()) dropBeforeLast(line, 2);
    return line;
}

// Entries joined as the printout joins them, at most `perLine` a line; the lines after
// the first are indented to stand under the first entry.
std::vector<Text> wrapped(const Text& lead, const std::vector<Text>& entries, TextView separator, std::size_t perLine) {
    std::vector<Text> lines{lead};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0 && k % perLine == 0) lines.push_back(Text(lead.size(), U' '));
        else if (k > 0) lines.back() += separator;
        lines.back() += entries[k];
    }
    return lines;
}

// The printout's lines around its body: three blank lines, then the pupil's name line, when
// it is switched on, above the body after three more or below it after three.
std::vector<Text> framed(const std::vector<Text>& body, const std::optional<Text>& nameLine, bool nameAtTop) {
    std::vector<Text> lines(3);
    if (nameLine && nameAtTop) {
        lines.push_back(Indent + *nameLine);
        lines.insert(lines.end(), 3, Text());
    }
    lines.insert(lines.end(), body.begin(), body.end());
    if (nameLine && !nameAtTop) {
        lines.insert(lines.end(), 3, Text());
        lines.push_back(Indent + *nameLine);
    }
    return lines;
}

std::vector<Text> todaysPrintout(const Session& session, const std::optional<Text>& nameLine) {
    const law::PupilsWay& way = *session.way();
    const TodaysProfile& profile = way.profile();
    const TodaysDirection& direction = profile.directions[way.direction()];
    std::vector<Text> lines;
    auto add = [&](std::vector<Text> more) {
        lines.insert(lines.end(), more.begin(), more.end());
        lines.emplace_back();
    };
    add({Indent + session.schoolName()});
    add({U"        Du har valgt studieretningen "});
    add({Indent + direction.name});

    std::vector<Text> own;
    for (const law::PlanEntry& e : way.plan().entries)
        if (law::isPupilsChoice(direction, e) && e.origin != law::Origin::Elective)
            own.push_back(fromUtf8(profile.catalogue.nameAt(e.subject, e.level)));
    if (!own.empty()) {
        add({U"        Du har selv foretaget følgende valg:"});
        add(wrapped(Indent, own, EntrySeparator, 4));
    }
    std::vector<Text> slots;
    for (const law::WayPick& p : way.picks())
        if (p.at.step == law::WayStep::Elective)
            slots.push_back(Indent + profile.slots[p.at.index].name + U": " +
                            fromUtf8(profile.catalogue.nameAt(p.subject, p.level)));
    if (!slots.empty()) {
        add({U"        Dine valgfag:"});
        add(slots);
    }
    add({U"        Den endelige sammensætning af fag bliver:"});
    const law::PlanLevels levels = way.plan().levels();
    for (const auto& [level, heading] : {std::pair{LevelA, U"A-niveau: "}, {LevelB, U"B-niveau: "}, {LevelC, U"C-niveau: "}}) {
        std::vector<Text> names;
        for (SubjectIndex s : levels.subjects())
            if (levels.level(s) == level) names.push_back(Text(profile.catalogue.name(s)));
        add(wrapped(Indent + heading, names, U" - ", 5));
    }
    lines.pop_back();
    return framed(lines, nameLine, session.settings().NameAtTop);
}

}  // namespace

std::vector<Text> PrintoutLines(const Session& session, const std::optional<Text>& nameLine) {
    if (session.rules() == RuleSet::Law2017) return todaysPrintout(session, nameLine);
    return PrintoutLines(session.plan(), session.schoolName(), nameLine, session.settings().NameAtTop);
}

Text NaturalScienceLine(SubjectSet sciences) {
    Text s = U"I denne studieretning indgår følgende naturvidenskabelige fag:";
    for (SubjectIndex member : sciences.members()) s = cutText(s + U" " + nameOf(member) + U" og", 100);
    s.resize(s.size() >= 3 ? s.size() - 3 : 0);
    return s;
}

std::vector<Text> PrintoutLines(const PlanningState& st, const Text& schoolName, const std::optional<Text>& nameLine,
                                bool nameAtTop) {
    std::vector<Text> lines;
    lines.push_back(Indent + schoolName);
    lines.emplace_back();
    lines.push_back(U"        Du har valgt studieretningen ");
    lines.emplace_back();
    Text summary = st.PlanSummary;
    dropBeforeLast(summary, 4);
    lines.push_back(summary);
    lines.emplace_back();
    if (!st.DirectionSciences.empty()) {
        lines.push_back(Indent + NaturalScienceLine(st.DirectionSciences));
        lines.emplace_back();
    }
    lines.push_back(U"        Du har selv foretaget følgende valg:");
    lines.emplace_back();
    lines.push_back(Indent + ownChoices(st));
    lines.emplace_back();
    lines.push_back(U"        Den endelige sammensætning af fag bliver:");
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"A-niveau: ", st.PlanA & AllListedSubjects));
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"B-niveau: ", st.PlanB & AllListedSubjects));
    lines.emplace_back();
    lines.push_back(Indent + levelLine(U"C-niveau: ", st.PlanC & FirstCLine));
    lines.push_back(Text(24, U' ') + levelLine(U"", st.PlanC & SecondCLine));
    return framed(lines, nameLine, nameAtTop);
}

void ChoiceSteps::Slnavnpudskrifttil1Click() {
    if (!settings.NameOnPrintout) {
        settings.NameBoxCaption = cutText(
            dialogs.InputBox(U"Indtast overskrift til Inputbox", U"Indtast", U"Indtastning af valgfagsønsker"), 100);
        settings.NameBoxPrompt =
            cutText(dialogs.InputBox(U"Indtast ledetekst", U"Indtast", U"Indtast navn og klasse"), 100);
        settings.NameAtTop = dialogs.Confirm(U"Ønskes navnet øverst/nederst på udskriften ?");
        window[Menu::Slnavnpudskrifttil1].caption = U"Slå navn på udskrift fra";
    } else {
        window[Menu::Slnavnpudskrifttil1].caption = U"Slå navn på udskrift til";
    }
    settings.NameOnPrintout = !settings.NameOnPrintout;
}

}  // namespace fagmosaik
