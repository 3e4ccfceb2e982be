#include "detail/ChoiceSteps.h"
#include "detail/ReadBack.h"

namespace fagmosaik {
void ChoiceSteps::Baggrund1Click() {
    if (auto choice = dialogs.ChooseColour(window.effectiveColour(Ctl::BasisForm)))
        window.setColour(Ctl::BasisForm, *choice);
}

void ChoiceSteps::Fagenesbaggrund1Click() {
    if (auto choice = dialogs.ChooseColour(window.effectiveColour(Ctl::ObligatoriskeFagGroupBox)))
        for (Ctl id : {Ctl::ObligatoriskeFagGroupBox, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox, Ctl::NaturPanel,
                       Ctl::SamfundsPanel, Ctl::SprogligPanel, Ctl::KunstneriskPanel, Ctl::FortrydPanel})
            window.setColour(id, *choice);
}

void ChoiceSteps::recolourBlockKind(Colour& setting, Ctl legend) {
    const Colour old = setting;
    if (auto choice = dialogs.ChooseColour(setting)) setting = *choice;
    RefreshPlanView();
    // Blocks are matched by colour alone, so whatever carried the old colour follows.
    for (Ctl child : window.children(Ctl::ValgboksGroupBox))
        if (readback::fillIs(window, child, old)) window.setColour(child, setting);
    window.setColour(legend, setting);
}

void ChoiceSteps::Studieretningsfag1Click() {
    recolourBlockKind(colours.DirectionSubjectColour, Ctl::StudEdit);
}

void ChoiceSteps::Nat1Click() {
    recolourBlockKind(colours.ScienceSubjectColour, Ctl::NaturEdit);
}

void ChoiceSteps::Valgfag1Click() {
    if (auto choice = dialogs.ChooseColour(colours.ElectiveTextColour)) colours.ElectiveTextColour = *choice;
    RefreshPlanView();
    // The electives' text colour becomes the elective block colour too, also after a cancel.
    for (Ctl child : window.children(Ctl::ValgboksGroupBox))
        if (readback::fillIs(window, child, colours.ElectiveBlockColour))
            window.setColour(child, colours.ElectiveTextColour);
    colours.ElectiveBlockColour = colours.ElectiveTextColour;
    window.setColour(Ctl::ValgfagEdit, colours.ElectiveBlockColour);
}

void ChoiceSteps::Valgboksene1Click() {
    if (auto choice = dialogs.ChooseColour(colours.ChoiceLabelColour)) {
        colours.ChoiceLabelColour = *choice;
        for (Ctl label : {Ctl::Label2, Ctl::Label3, Ctl::Label4, Ctl::Label5}) window.setColour(label, *choice);
    }
}

void ChoiceSteps::Valfagsblok1Click() {
    if (auto choice = dialogs.ChooseColour(colours.ElectiveBlockColour)) {
        colours.ElectiveBlockColour = *choice;
        window.setColour(Ctl::ValgfagEdit, *choice);
    }
}

void ChoiceSteps::chooseFontFor(Ctl preset, const std::vector<Ctl>& targets) {
    if (auto font = dialogs.ChooseFont(window.effectiveFont(preset)))
        for (Ctl id : targets) {
            window.setFont(id, *font);
            // The pupil's own choices keep their colour: a font is not a colour setting.
            if (window[id].ownChoiceInk) window.setFontColour(id, colours.ElectiveTextColour);
        }
}

void ChoiceSteps::OverskriftValgbokse1Click() {
    chooseFontFor(Ctl::Label4, {Ctl::Label2, Ctl::Label3, Ctl::Label4, Ctl::Label5});
}

void ChoiceSteps::Valgbokse1Click() {
    chooseFontFor(Ctl::ComboBox, {Ctl::ComboBox, Ctl::StudieretningComboBox, Ctl::NaturPanel, Ctl::SamfundsPanel,
                                  Ctl::SprogligPanel, Ctl::KunstneriskPanel});
}

void ChoiceSteps::Instruksfeltet1Click() {
    chooseFontFor(Ctl::Memo, {Ctl::Memo, Ctl::Memo2});
}

void ChoiceSteps::OverskriftGruppebokse1Click() {
    chooseFontFor(Ctl::AfagGroupBox, {Ctl::AfagGroupBox, Ctl::BfagGroupBox, Ctl::CFagGroupBox, Ctl::GrundGroupBox,
                                      Ctl::ObligatoriskeFagGroupBox, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox});
}

void ChoiceSteps::Fag1Click() {
    std::vector<Ctl> targets;
    for (Ctl group : {Ctl::AfagGroupBox, Ctl::BfagGroupBox, Ctl::CFagGroupBox})
        for (Ctl child : window.children(group)) targets.push_back(child);
    // Yellow text marks the row labels of the block grid, which keep their own font.
    for (Ctl child : window.children(Ctl::ValgboksGroupBox))
        if (!readback::inkIs(window, child, clYellow)) targets.push_back(child);
    for (Ctl child : window.children(Ctl::KodeGroupBox)) targets.push_back(child);
    targets.push_back(Ctl::GrundEdit1);
    targets.push_back(Ctl::GrundEdit2);
    chooseFontFor(Ctl::Afag1Edit, targets);
}

}  // namespace fagmosaik
