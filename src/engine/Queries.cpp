#include "Queries.h"

#include "catalogue/Subjects.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>

namespace fagmosaik {

namespace {

// The characters a screen reader's text is trimmed of at both ends: the
// ASCII and Unicode white space.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

Text trimmed(TextView text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return Text(text);
}

// A memo's entries as it shows them: one line each, an embedded CR LF or CR a line break.
Text memoText(const std::vector<Text>& lines) {
    Text text;
    for (const Text& line : lines) {
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] != U'\r') {
                text += line[k];
                continue;
            }
            text += U'\n';
            if (k + 1 < line.size() && line[k + 1] == U'\n') ++k;
        }
        text += U'\n';
    }
    return text;
}

Text joined(const std::vector<Text>& parts) {
    Text all;
    for (const Text& part : parts) {
        if (!all.empty()) all += U", ";
        all += part;
    }
    return all;
}

SubjectIndex subjectNamed(TextView name) {
    for (SubjectIndex s = 0; s < SubjectCatalogueSize; ++s)
        if (SubjectNames[s] == name) return s;
    return NoSubject;
}

// A number as the digits a title reads.
Text digits(long number) {
    Text text;
    for (char c : std::to_string(number)) text += static_cast<char32_t>(c);
    return text;
}

// "A-niveau, fag 2" for a plan field; nothing for any other control.
std::optional<Text> planFieldTitle(Ctl id) {
    // The second lines of A and B go on counting after the first.
    static constexpr std::tuple<std::span<const Ctl>, char32_t, int> PlanRows[] = {
        {PlanRowA, U'A', 0}, {PlanRowA2, U'A', 5}, {PlanRowB, U'B', 0}, {PlanRowB2, U'B', 5}, {PlanRowC, U'C', 0}};
    for (const auto& [row, letter, before] : PlanRows) {
        const auto at = std::find(row.begin(), row.end(), id);
        if (at == row.end()) continue;
        Text title(1, letter);
        title += U"-niveau, fag ";
        title += digits(before + (at - row.begin()) + 1);
        return title;
    }
    return std::nullopt;
}

Text blockTitle(const BlockSlot& slot) {
    Text title = U"Valgblok ";
    title += slot.row == BlockRow::A ? U'A' : slot.row == BlockRow::B ? U'B' : U'C';
    title += U' ';
    title += digits(slot.number);
    return title;
}

TextView useWords(BlockUse use) {
    switch (use) {
    case BlockUse::Free:
        return U"ledig";
    case BlockUse::ReservedForScience:
        return U"reserveret til naturvidenskabeligt fag";
    case BlockUse::DirectionSubject:
        return U"studieretningsfag";
    case BlockUse::Science:
        return U"naturvidenskabeligt fag";
    case BlockUse::Elective:
        return U"valgfag";
    case BlockUse::Unmarked:
        return U"";
    }
    return U"";
}

// "A-niveau, fag 1: Biologi, studieretningsfag": the title, the text and what
// its colours say; "ledig" where nothing is shown.
AccessibleWords slotWords(const Text& title, const Text& text, const std::vector<Text>& meanings) {
    std::vector<Text> said;
    if (!text.empty()) said.push_back(text);
    for (const Text& meaning : meanings)
        if (!meaning.empty() && std::find(said.begin(), said.end(), meaning) == said.end()) said.push_back(meaning);
    if (said.empty()) said.push_back(U"ledig");
    return {title + U": " + joined(said), joined(meanings)};
}

}  // namespace

Ctl instructionField() {
    return Ctl::Memo;
}

Ctl planGroup() {
    return Ctl::ObligatoriskeFagGroupBox;
}

bool planFinished(const Session& session) {
    return session.plan().Finished;
}

BlockMeaning blockMeaning(const Session& session, const BlockSlot& slot) {
    const Control& edit = session.window()[slot.edit];
    if (edit.text.empty())
        return {slot, edit.fillMeaning == FillMeaning::Science ? BlockUse::ReservedForScience : BlockUse::Free,
                NoSubject};
    const SubjectIndex holder = subjectNamed(edit.text);
    switch (edit.fillMeaning) {
    case FillMeaning::DirectionSubject:
        return {slot, BlockUse::DirectionSubject, holder};
    case FillMeaning::Science:
        return {slot, BlockUse::Science, holder};
    case FillMeaning::Elective:
        return {slot, BlockUse::Elective, holder};
    case FillMeaning::Plain:
        break;
    }
    return {slot, BlockUse::Unmarked, holder};
}

AccessibleWords accessibleWords(const Session& session, Ctl id) {
    const MainWindowModel& window = session.window();
    const Control& control = window[id];
    if (const auto title = planFieldTitle(id)) {
        std::vector<Text> meanings;
        if (!control.text.empty()) {
            if (control.fillMeaning == FillMeaning::DirectionSubject) meanings.push_back(U"studieretningsfag");
            if (control.ownChoiceInk) meanings.push_back(U"eget valg");
        }
        return slotWords(*title, control.text, meanings);
    }
    if (session.rules() == RuleSet::Law2017) {
        // The band holds the elective slots: a slot's fill is read with the slot's name.
        for (const SlotRowFields& row : ElectiveSlotRows)
            if (id == row.fill) return {window[row.name].text + U": " + control.text, {}};
        if (id == Ctl::Memo2) return {U"Forklaring", {}};
    }
    if (const BlockSlot* slot = blockSlotOf(id))
        return slotWords(blockTitle(*slot), control.text, {Text(useWords(blockMeaning(session, *slot).use))});
    switch (id) {
    case Ctl::StudieretningComboBox:
        return {window[Ctl::Label4].text, {}};
    case Ctl::ComboBox: {
        // Before the first choice its heading is empty.
        const Text& heading = window[Ctl::Label2].text;
        return {heading.empty() ? Text(U"Fagvalg") : heading, trimmed(memoText(window[Ctl::Memo].lines))};
    }
    case Ctl::Memo:
        return {U"Instruks", {}};
    case Ctl::Memo2:
        return {U"Forklaring til valgblokkene", {}};
    case Ctl::GroupBox1:
        return {U"Områder", {}};
    case Ctl::GrundEdit1:
        return {U"Grundforløb, linje 1", {}};
    case Ctl::GrundEdit2:
        return {U"Grundforløb, linje 2", {}};
    default:
        // Labels, group boxes, panels, the grid's row labels and the legend say their text.
        return {trimmed(control.text), {}};
    }
}

bool undoGaveBack(const Session& before, Session& afterUndo) {
    PlanningState& plan = afterUndo.m_state;
    MainWindowModel& window = afterUndo.m_window;
    plan.PickedLevel = before.m_state.PickedLevel;
    plan.LanguageChoiceList = before.m_state.LanguageChoiceList;
    const SubjectSet shown = plan.heldSubjects();
    plan.ChosenSubjects = (plan.ChosenSubjects & shown) | (before.m_state.ChosenSubjects - shown);
    window[Ctl::Memo2].lines = before.m_window[Ctl::Memo2].lines;
    afterUndo.m_settings.ColourDirectionBlocks = before.m_settings.ColourDirectionBlocks;
    afterUndo.m_settings.ColourScienceBlocks = before.m_settings.ColourScienceBlocks;
    afterUndo.m_decided = before.m_decided;
    for (Ctl block : window.children(Ctl::ValgboksGroupBox)) {
        window[block].colour = before.m_window[block].colour;
        window[block].fillMeaning = before.m_window[block].fillMeaning;
    }
    return afterUndo == before;
}

}  // namespace fagmosaik
