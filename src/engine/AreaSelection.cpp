#include "detail/ChoiceSteps.h"

namespace fagmosaik {

void ChoiceSteps::AreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    MarkAreaPanel(area);
    ShowAreaDirections();
}

void ChoiceSteps::MarkAreaPanel(AreaIndex area) {
    for (Ctl panel : window.children(Ctl::GroupBox1)) {
        window.setFontStyle(panel, {});
        window[panel].lowered = false;
    }
    const Ctl panel = AreaPanels[area];
    window[panel].lowered = true;
    window.setFontStyle(panel, {.bold = true});
}

void ChoiceSteps::ShowAreaDirections() {
    ResetBlockView();
    ShowMandatoryPlaceholders();
    ShowInstruction(InstructionCode::InstrChooseDirection);
    const auto& row = profile.DirectionNames[state.SelectedArea];
    std::vector<Text> directions{Text(row[0])};
    for (std::size_t slot = 1; slot < DirectionSlots && !row[slot].empty(); ++slot) directions.emplace_back(row[slot]);
    OfferDirections(capitalized(profile.AreaNames[state.SelectedArea]) + U" studieretninger", std::move(directions));
}

void ChoiceSteps::OfferDirections(Text heading, std::vector<Text> directions) {
    for (Ctl label : {Ctl::Label3, Ctl::Label2, Ctl::Label5}) window.setColour(label, colours.ChoiceLabelColour);
    window[Ctl::Label4].text = std::move(heading);
    window[Ctl::Label5].text.clear();
    Control& box = window[Ctl::StudieretningComboBox];
    box.items = std::move(directions);
    box.text = U"Vælg her";
    window[Ctl::Label3].text = U"Der kan altid vælges et andet område ";
    box.enabled = true;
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
