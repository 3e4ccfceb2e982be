#include "ChoiceEngine.h"
#include "Names.h"

namespace fagmosaik {

Ctl ChoiceEngine::blockEdit(BlockRow row, int slot) {
    static constexpr Ctl rowB[] = {Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit};
    static constexpr Ctl rowC[] = {Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit};
    if (row == RowA) return slot == 1 ? Ctl::ABlok1Edit : Ctl::ABlok2Edit;
    return row == RowB ? rowB[slot - 1] : rowC[slot - 1];
}

void ChoiceEngine::ResetBlockView() {
    ColourDirectionBlocks = true;
    ColourScienceBlocks = true;
    for (Ctl id : {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok2Edit, Ctl::CBlok2Edit,
                   Ctl::BBlok3Edit, Ctl::CBlok3Edit}) {
        window[id].colour = colours.ElectiveBlockColour;
        window[id].text.clear();
    }
}

void ChoiceEngine::ShowBlock(SubjectIndex subject, BlockRow row, int slot, bool fill) {
    if (row > RowC) return;
    if (row != RowA && (slot < 1 || slot > 3)) return;  // a block charged beyond a full row has no slot
    Control& edit = window[blockEdit(row, slot)];

    if (!fill) {
        if (row == RowB && slot == 3 && (rules::NaturalSciences & (state.PlanA | state.PlanB)).empty())
            edit.colour = colours.ScienceSubjectColour;  // reserved again for raising a natural science
        edit.text.clear();
        return;
    }

    const bool direction = ColourDirectionBlocks && state.DirectionSubjects.contains(subject);
    const bool science =
        ColourScienceBlocks && (state.UpgradedScience.contains(subject) || state.DirectionSciences.contains(subject));
    if (row == RowA) {
        if (direction) edit.colour = colours.DirectionSubjectColour;
        edit.text = nameOf(subject);
        return;
    }
    Control* next = slot < 3 ? &window[blockEdit(row, slot + 1)] : nullptr;
    if (science && edit.colour == colours.ElectiveBlockColour && next)
        next->colour = colours.ElectiveBlockColour;  // the science takes this block: release the reservation
    if (science) edit.colour = colours.ScienceSubjectColour;
    if (direction) edit.colour = colours.DirectionSubjectColour;
    edit.text = nameOf(subject);
    if (rules::BeginnerLanguages.contains(subject) && edit.colour == colours.ScienceSubjectColour) {
        // A beginner language never holds a reserved block: the reservation moves on.
        edit.colour = colours.ElectiveBlockColour;
        if (next) next->colour = colours.ScienceSubjectColour;
    }
}

void ChoiceEngine::ShowBlockExplanation(BlockExplanationCode code) {
    std::vector<Text>& memo = window[Ctl::Memo2].lines;
    memo.clear();
    switch (code) {
    case 1:
        memo.push_back(Text(U"Kun studieretningsfag og eventuelle tilknyttede naturvidenskabelige fag er vist.") +
                       Text(LineBreak) +
                       U"Hvis der er naturvidenskabelige fag blandt studieretningsfagene, vises disse med farven på "
                       U"studieretningsfagene.");
        break;
    case 2:
        memo.push_back(U"Det obligatoriske kunstneriske fag bruger ikke nogen blok.");
        break;
    case 3:
        memo.push_back(U"Fortsættersprog på B-niveau bruger ikke nogen blok.");
        break;
    case 4:
        memo.push_back(Text(U"Begyndersprog bruger en blok.") + Text(LineBreak) +
                       U"Normalt er det en A-blok, men i mangel heraf bruges en B-blok eller en C-blok");
        break;
    case 5:
        memo.push_back(U"Det kræver to blokke at hæve fra C-niveau til A-niveau");
        break;
    case 6:
        memo.push_back(U"Det kræver tre blokke at få et helt nyt fag på A-niveau");
        break;
    case 7:
        memo.push_back(U"Det kræver to blokke at få et helt nyt fag på B-niveau");
        break;
    default:
        break;  // code 0 and unknown codes leave the memo empty
    }
}

void ChoiceEngine::Slvalgboksvisningtil1Click() {
    Control& form = window[Ctl::BasisForm];
    if (!BlockViewShown) {
        form.top = 0;
        form.height = 738;
        window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning fra";
    } else {
        form.top = 111;
        form.height = 612;
        window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning til";
    }
    BlockViewShown = !BlockViewShown;
}

}  // namespace fagmosaik
