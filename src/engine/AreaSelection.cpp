#include "ChoiceEngine.h"

namespace fagmosaik {
namespace {

void setPanelStyle(MainWindowModel& window, Ctl panel, FontStyle style) {
    Font f = window.effectiveFont(panel);
    f.style = style;
    window.setFont(panel, f);
}

}  // namespace

void ChoiceEngine::AreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    ResetAreaPanels();
    const Ctl panel = AreaPanels[area % AreaCount];
    window[panel].lowered = true;
    setPanelStyle(window, panel, {.bold = true});
}

void ChoiceEngine::ResetAreaPanels() {
    for (Ctl panel : window.children(Ctl::GroupBox1)) {
        setPanelStyle(window, panel, {});
        window[panel].lowered = false;
    }
    ShowAreaDirections();
}

void ChoiceEngine::ShowAreaDirections() {
    ResetBlockView();
    ShowMandatoryPlaceholders();
    ShowInstruction(InstrChooseDirection);
    for (Ctl label : {Ctl::Label3, Ctl::Label2, Ctl::Label5}) setLabelColour(label, colours.ChoiceLabelColour);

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
    setLabelColour(Ctl::Label4, clLime);
    planOnScreen = false;
}

void ChoiceEngine::FortrydPanelMouseDown() {
    window[Ctl::FortrydPanel].lowered = true;
    setPanelStyle(window, Ctl::FortrydPanel, {.bold = true});
}

void ChoiceEngine::FortrydPanelMouseUp() {
    window[Ctl::FortrydPanel].lowered = false;
    setPanelStyle(window, Ctl::FortrydPanel, {});
}

}  // namespace fagmosaik
