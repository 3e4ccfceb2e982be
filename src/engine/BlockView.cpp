#include "ChoiceSteps.h"
#include "Names.h"
#include "ReadBack.h"

#include <cassert>

namespace fagmosaik {

namespace {

constexpr Ctl BlockEdits[] = {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit,
                              Ctl::BBlok2Edit, Ctl::CBlok2Edit, Ctl::BBlok3Edit, Ctl::CBlok3Edit};

}  // namespace

Ctl blockEdit(BlockRow row, int slot) {
    static constexpr Ctl rowB[] = {Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit};
    static constexpr Ctl rowC[] = {Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit};
    switch (row) {
    case BlockRow::A:
        return slot == 1 ? Ctl::ABlok1Edit : Ctl::ABlok2Edit;
    case BlockRow::B:
        assert(slot >= 1 && slot <= 3);
        return rowB[slot - 1];
    case BlockRow::C:
        assert(slot >= 1 && slot <= 3);
        return rowC[slot - 1];
    }
    assert(false);
    return Ctl::ABlok1Edit;
}

void ChoiceSteps::ResetBlockView() {
    settings.ColourDirectionBlocks = true;
    settings.ColourScienceBlocks = true;
    for (Ctl id : BlockEdits) {
        window[id].colour = colours.ElectiveBlockColour;
        window[id].text.clear();
    }
}

void ChoiceSteps::ShowBlock(SubjectIndex subject, BlockRow row, int slot, bool fill) {
    if (row != BlockRow::A && (slot < 1 || slot > 3)) return;  // a block charged beyond a full row has no slot
    const Ctl id = blockEdit(row, slot);
    Control& edit = window[id];

    if (!fill) {
        if (row == BlockRow::B && slot == 3 && (rules::NaturalSciences & (state.PlanA | state.PlanB)).empty())
            edit.colour = colours.ScienceSubjectColour;  // reserved again for raising a natural science
        edit.text.clear();
        return;
    }

    const bool direction = settings.ColourDirectionBlocks && state.DirectionSubjects.contains(subject);
    const bool science = settings.ColourScienceBlocks &&
                         (state.UpgradedScience.contains(subject) || state.DirectionSciences.contains(subject));
    if (row == BlockRow::A) {
        if (direction) edit.colour = colours.DirectionSubjectColour;
        edit.text = nameOf(subject);
        return;
    }
    const std::optional<Ctl> next = slot < 3 ? std::optional(blockEdit(row, slot + 1)) : std::nullopt;
    if (science && readback::fillIs(window, id, colours.ElectiveBlockColour) && next)
        window[*next].colour = colours.ElectiveBlockColour;  // the science takes this block: release the reservation
    if (science) edit.colour = colours.ScienceSubjectColour;
    if (direction) edit.colour = colours.DirectionSubjectColour;
    edit.text = nameOf(subject);
    if (rules::BeginnerLanguages.contains(subject) && readback::fillIs(window, id, colours.ScienceSubjectColour)) {
        // A beginner language never holds a reserved block: the reservation moves on.
        edit.colour = colours.ElectiveBlockColour;
        if (next) window[*next].colour = colours.ScienceSubjectColour;
    }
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
