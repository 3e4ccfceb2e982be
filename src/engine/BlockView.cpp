/*
 * Draws the choice blocks and the explanation beside them. ShowBlock writes or clears one block
 * and decides its fill from the colour settings and the direction and science sets in the state.
 * Each fill is kept twice, as the colour on screen and as a meaning, and paintWhere can move
 * either one alone. The order of painting inside ShowBlock matters, because later steps test the
 * fill that earlier steps left.
 */
#include "detail/ChoiceSteps.h"
#include "detail/Names.h"
#include "detail/ReadBack.h"

namespace fagmosaik {

void ChoiceSteps::ResetBlockView() {
    // pickElective switches both flags off, so a cleared view has to switch them on again before
    // direction and science blocks are drawn in their own colours.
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

    // Both flags are off once an elective has been picked, so a block filled after that keeps its
    // fill even when its subject belongs to the direction.
    const bool direction = settings.ColourDirectionBlocks && state.DirectionSubjects.contains(subject);
    const bool science = settings.ColourScienceBlocks &&
                         (state.UpgradedScience.contains(subject) || state.DirectionSciences.contains(subject));
    if (row == BlockRow::A) {
        if (direction) paint(id, FillMeaning::DirectionSubject);
        edit.text = nameOf(subject);
        return;
    }
    // Slot 3 is the last of its row, so there is no neighbour to hand a reservation to or release
    // one from.
    const std::optional<Ctl> next = slot < 3 ? std::optional(blockEdit(row, slot + 1)) : std::nullopt;
    if (science && next) {
        // The science takes this block: release the reservation next to it.
        paintWhere(*next, FillMeaning::Elective, readback::fillIs(window, id, colours.ElectiveBlockColour),
                   edit.fillMeaning == FillMeaning::Elective);
    }
    // This must follow the release above, which asks whether this block is still elective;
    // painting first would make the answer no. A science placed in an elective B2 thus turns B3
    // elective and then takes the science fill itself.
    if (science) paint(id, FillMeaning::Science);
    // Painted after the science fill, so a direction subject that is also a science ends up with
    // the direction fill.
    if (direction) paint(id, FillMeaning::DirectionSubject);
    edit.text = nameOf(subject);
    if (rules::BeginnerLanguages.contains(subject)) {
        // A beginner language never holds a reserved block: the reservation moves on.
        const bool shownReserved = readback::fillIs(window, id, colours.ScienceSubjectColour);
        // Both answers are stored before anything is repainted, since the first paintWhere below
        // overwrites the fill they describe. A beginner language in a reserved B2 makes B2
        // elective and B3 reserved; in B3 the reservation is dropped, as no slot follows.
        const bool reserved = edit.fillMeaning == FillMeaning::Science;
        paintWhere(id, FillMeaning::Elective, shownReserved, reserved);
        if (next) paintWhere(*next, FillMeaning::Science, shownReserved, reserved);
    }
}

Colour ChoiceSteps::colourOf(FillMeaning meaning) const {
    switch (meaning) {
    case FillMeaning::Plain:
        break;
    case FillMeaning::DirectionSubject:
        return colours.DirectionSubjectColour;
    case FillMeaning::Science:
        return colours.ScienceSubjectColour;
    case FillMeaning::Elective:
        return colours.ElectiveBlockColour;
    }
    return clWindow;
}

void ChoiceSteps::paint(Ctl id, FillMeaning meaning) {
    paintWhere(id, meaning, true, true);
}

// Two meanings may share one colour, so a colour test and a meaning test can differ; separate
// flags let each field follow its own test.
void ChoiceSteps::paintWhere(Ctl id, FillMeaning meaning, bool colourFollows, bool meaningFollows) {
    if (colourFollows) window[id].colour = colourOf(meaning);
    if (meaningFollows) window[id].fillMeaning = meaning;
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
    // The setting still holds the state before the click, so the flip has to stay last. The
    // caption names what the next click will do: "fra" once the view is shown, "til" once it is
    // hidden.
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
