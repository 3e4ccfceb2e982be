#include "detail/ChoiceSteps.h"
#include "detail/Names.h"
#include "detail/ReadBack.h"

namespace fagmosaik {

void ChoiceSteps::ResetBlockView() {
    settings.ColourDirectionBlocks = true;
    settings.ColourScienceBlocks = true;
    for (const BlockSlot& slot : BlockSlots) {
        paint(slot.edit, FillMeaning::Elective);
        window[slot.edit].text.clear();
    }
}

void ChoiceSteps::ShowBlock(SubjectIndex subject, BlockRow row, int slot, bool fill) {
    if (row != BlockRow::A && (slot < 1 || slot > 3)) return;  // a block charged beyond a full row has no slot
    const Ctl id = blockEdit(row, slot);
    Control& edit = window[id];

    if (!fill) {
        if (row == BlockRow::B && slot == 3 && (rules::NaturalSciences & (state.PlanA | state.PlanB)).empty())
            paint(id, FillMeaning::Science);  // reserved again for raising a natural science
        edit.text.clear();
        return;
    }

    const bool direction = settings.ColourDirectionBlocks && state.DirectionSubjects.contains(subject);
    const bool science = settings.ColourScienceBlocks &&
                         (state.UpgradedScience.contains(subject) || state.DirectionSciences.contains(subject));
    if (row == BlockRow::A) {
        if (direction) paint(id, FillMeaning::DirectionSubject);
        edit.text = nameOf(subject);
        return;
    }
    const std::optional<Ctl> next = slot < 3 ? std::optional(blockEdit(row, slot + 1)) : std::nullopt;
    if (science && readback::fillIs(window, id, colours.ElectiveBlockColour) && next)
        paint(*next, FillMeaning::Elective);  // the science takes this block: release the reservation
    if (science) paint(id, FillMeaning::Science);
    if (direction) paint(id, FillMeaning::DirectionSubject);
    edit.text = nameOf(subject);
    if (rules::BeginnerLanguages.contains(subject) && readback::fillIs(window, id, colours.ScienceSubjectColour)) {
        // A beginner language never holds a reserved block: the reservation moves on.
        paint(id, FillMeaning::Elective);
        if (next) paint(*next, FillMeaning::Science);
    }
}

void ChoiceSteps::paint(Ctl id, FillMeaning meaning) {
    Control& edit = window[id];
    switch (meaning) {
    case FillMeaning::Plain:
        edit.colour = clWindow;
        break;
    case FillMeaning::DirectionSubject:
        edit.colour = colours.DirectionSubjectColour;
        break;
    case FillMeaning::Science:
        edit.colour = colours.ScienceSubjectColour;
        break;
    case FillMeaning::Elective:
        edit.colour = colours.ElectiveBlockColour;
        break;
    }
    edit.fillMeaning = meaning;
}

void ChoiceSteps::ShowBlockExplanation(BlockExplanationCode code) {
    std::vector<Text>& memo = window[Ctl::Memo2].lines;
    memo.clear();
    switch (code) {
    case BlockExplanationCode::None:
        break;
    case BlockExplanationCode::DirectionSubjectsOnly:
        memo.push_back(Text(U"Kun studieretningsfag og eventuelle tilknyttede naturvidenskabelige fag er vist.") +
                       Text(LineBreak) +
                       U"Hvis der er naturvidenskabelige fag blandt studieretningsfagene, vises disse med farven på "
                       U"studieretningsfagene.");
        break;
    case BlockExplanationCode::ArtSubjectTakesNoBlock:
        memo.push_back(U"Det obligatoriske kunstneriske fag bruger ikke nogen blok.");
        break;
    case BlockExplanationCode::ContinuationTakesNoBlock:
        memo.push_back(U"Fortsættersprog på B-niveau bruger ikke nogen blok.");
        break;
    case BlockExplanationCode::BeginnerLanguage:
        memo.push_back(Text(U"Begyndersprog bruger en blok.") + Text(LineBreak) +
                       U"Normalt er det en A-blok, men i mangel heraf bruges en B-blok eller en C-blok");
        break;
    case BlockExplanationCode::CToATakesTwo:
        memo.push_back(U"Det kræver to blokke at hæve fra C-niveau til A-niveau");
        break;
    case BlockExplanationCode::NewAtATakesThree:
        memo.push_back(U"Det kræver tre blokke at få et helt nyt fag på A-niveau");
        break;
    case BlockExplanationCode::NewAtBTakesTwo:
        memo.push_back(U"Det kræver to blokke at få et helt nyt fag på B-niveau");
        break;
    }
}

void ChoiceSteps::Slvalgboksvisningtil1Click() {
    Control& form = window[Ctl::BasisForm];
    if (!settings.BlockViewShown) {
        form.top = 0;
        form.height = 738;
        window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning fra";
    } else {
        form.top = 111;
        form.height = 612;
        window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning til";
    }
    settings.BlockViewShown = !settings.BlockViewShown;
}

}  // namespace fagmosaik
