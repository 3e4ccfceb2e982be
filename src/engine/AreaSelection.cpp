#include "detail/ChoiceSteps.h"

namespace fagmosaik {

void ChoiceSteps::AreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    ResetAreaPanels();
    const Ctl panel = AreaPanels[area];
    window[panel].lowered = true;
    window.setFontStyle(panel, {.bold = true});
}

void ChoiceSteps::ResetAreaPanels() {
    for (Ctl panel : window.children(Ctl::GroupBox1)) {
        window.setFontStyle(panel, {});
        window[panel].lowered = false;
    }
    ShowAreaDirections();
}

void ChoiceSteps::ShowAreaDirections() {
    ResetBlockView();
    ShowMandatoryPlaceholders();
    ShowInstruction(InstructionCode::InstrChooseDirection);
    for (Ctl label : {Ctl::Label3, Ctl::Label2, Ctl::Label5}) window.setColour(label, colours.ChoiceLabelColour);

    window[Ctl::Label4].text = capitalized(profile.AreaNames[state.SelectedArea]) + U" studieretninger";
    window[Ctl::Label5].text.clear();

    Control& directions = window[Ctl::StudieretningComboBox];
    directions.items.clear();
    directions.text = U"Vælg her";
    const auto& row = profile.DirectionNames[state.SelectedArea];
    directions.items.push_back(Text(row[0]));
    for (std::size_t slot = 1; slot < DirectionSlots && !row[slot].empty(); ++slot)
        directions.items.push_back(Text(row[slot]));

    window[Ctl::Label3].text = U"Der kan altid vælges et andet område ";
    directions.enabled = true;
    window[Ctl::ComboBox].enabled = false;
    window.setColour(Ctl::Label4, clLime);
    settings.PlanOnScreen = false;
}

void ChoiceSteps::FortrydPanelMouseDown() {
    window[Ctl::FortrydPanel].lowered = true;
    window.setFontStyle(Ctl::FortrydPanel, {.bold = true});
}

void ChoiceSteps::FortrydPanelMouseUp() {
    window[Ctl::FortrydPanel].lowered = false;
    window.setFontStyle(Ctl::FortrydPanel, {});
}

}  // namespace fagmosaik
