#include "ChoiceEngine.h"

namespace fagmosaik {
void ChoiceEngine::AreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    ResetAreaPanels();
    const Ctl panel = AreaPanels[area % AreaCount];
    window[panel].lowered = true;
    window.setFontStyle(panel, {.bold = true});
}

void ChoiceEngine::ResetAreaPanels() {
    for (Ctl panel : window.children(Ctl::GroupBox1)) {
        window.setFontStyle(panel, {});
        window[panel].lowered = false;
    }
    ShowAreaDirections();
}

void ChoiceEngine::ShowAreaDirections() {
    ResetBlockView();
    ShowMandatoryPlaceholders();
    ShowInstruction(InstrChooseDirection);
    for (Ctl label : {Ctl::Label3, Ctl::Label2, Ctl::Label5}) window.setColour(label, colours.ChoiceLabelColour);

    Text heading(profile.AreaNames[state.SelectedArea % AreaCount]);
    if (!heading.empty()) heading[0] -= 32;  // area names begin with a lower-case letter
    window[Ctl::Label4].text = heading + U" studieretninger";
    window[Ctl::Label5].text.clear();

    Control& directions = window[Ctl::StudieretningComboBox];
    directions.items.clear();
    directions.text = U"Vælg her";
    const auto& row = profile.DirectionNames[state.SelectedArea % AreaCount];
    directions.items.push_back(Text(row[0]));
    for (int slot = 1; slot < DirectionSlots && !row[slot].empty(); ++slot) directions.items.push_back(Text(row[slot]));

    window[Ctl::Label3].text = U"Der kan altid vælges et andet område ";
    directions.enabled = true;
    window[Ctl::ComboBox].enabled = false;
    window.setColour(Ctl::Label4, clLime);
    planOnScreen = false;
}

void ChoiceEngine::FortrydPanelMouseDown() {
    window[Ctl::FortrydPanel].lowered = true;
    window.setFontStyle(Ctl::FortrydPanel, {.bold = true});
}

void ChoiceEngine::FortrydPanelMouseUp() {
    window[Ctl::FortrydPanel].lowered = false;
    window.setFontStyle(Ctl::FortrydPanel, {});
}

}  // namespace fagmosaik
