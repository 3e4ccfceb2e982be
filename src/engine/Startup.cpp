/*
 * Brings a session's window to its opening state: colours and fonts first, then texts, position
 * and view settings, and last the instruction to choose an area. Colour settings and the matching
 * fills are written side by side, and the settings menu later relies on the two agreeing when it
 * finds blocks by their fill.
 */
#include "detail/ChoiceSteps.h"
#include "profile/SchoolName.h"

namespace fagmosaik {
namespace {

constexpr TextView StandardFontName = U"Times New Roman";

// Starts from the font in effect and changes two attributes, so that the ink survives: Fag1Click
// knows the grid's row labels by their yellow.
void setFontNameAndSize(MainWindowModel& window, Ctl id) {
    Font f = window.effectiveFont(id);
    f.name = Text(StandardFontName);
    f.size = 12;
    window.setFont(id, f);
}

}  // namespace

void ChoiceSteps::FormCreate() {
    ApplyAppearanceDefaults();
    InitMainWindow();
    ShowInstruction(InstructionCode::InstrChooseArea);
}

void ChoiceSteps::ApplyAppearanceDefaults() {
    for (Ctl id : {Ctl::ObligatoriskeFagGroupBox, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox})
        window.setColour(id, clSilver);
    colours.DirectionSubjectColour = 0x0080FFC8;
    colours.ChoiceLabelColour = 0x0066FFFF;
    colours.ElectiveTextColour = clRed;
    colours.ElectiveBlockColour = 0x00FF8000;
    window.setColour(Ctl::BasisForm, clGray);
    colours.ScienceSubjectColour = clLime;

    // The legend edits take their fill from the settings, which must therefore be assigned first.
    // Where a colour is written out instead, clLime here and 0x0066FFFF for the labels, it has to
    // stay equal to ScienceSubjectColour and ChoiceLabelColour.
    window.setColour(Ctl::StudEdit, colours.DirectionSubjectColour);
    window.setColour(Ctl::NaturEdit, clLime);
    window.setColour(Ctl::ValgfagEdit, colours.ElectiveBlockColour);

    for (Ctl id : {Ctl::Label2, Ctl::Label4, Ctl::Label5}) {
        window.setColour(id, 0x0066FFFF);
        setFontNameAndSize(window, id);
    }
    for (Ctl id : {Ctl::ComboBox, Ctl::StudieretningComboBox, Ctl::Memo}) setFontNameAndSize(window, id);
    for (Ctl id : {Ctl::AfagGroupBox, Ctl::BfagGroupBox, Ctl::CFagGroupBox, Ctl::GrundGroupBox, Ctl::ValgboksGroupBox,
                   Ctl::KodeGroupBox, Ctl::ObligatoriskeFagGroupBox})
        setFontNameAndSize(window, id);
    for (Ctl group :
         {Ctl::AfagGroupBox, Ctl::BfagGroupBox, Ctl::CFagGroupBox, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox})
        for (Ctl child : window.children(group)) setFontNameAndSize(window, child);
    for (Ctl id : {Ctl::GrundEdit1, Ctl::GrundEdit2}) setFontNameAndSize(window, id);
}

void ChoiceSteps::InitMainWindow() {
    settings.ScrambledSchoolName = Text(profile.scrambledName);
    window[Ctl::GrundEdit1].text =
        U"Dansk, Engelsk, Historie, Idræt, Kunstnerisk fag, Matematik, Naturvidenskabeligt fag, Samfundsfag,";
    window[Ctl::GrundEdit2].text = U"Almen studieforberedelse, Almen sprogforståelse, Naturvidenskabeligt grundforløb";
    // Reads the scrambled name back from settings, so it must follow the assignment at the top.
    window[Ctl::BasisForm].text = U"Fagmosaik på " + UnscrambleText(settings.ScrambledSchoolName) + U" 2008-11";
    settings.BlockViewShown = false;
    settings.NameOnPrintout = false;
    window[Ctl::BasisForm].top = 111;
    window[Ctl::BasisForm].height = 612;
}

// Taken from the combo box as the window holds it, not from the planning state, so it follows
// whatever text the box shows.
Text ChoiceSteps::directionText() const {
    return cutText(window[Ctl::StudieretningComboBox].text, 255);
}

}  // namespace fagmosaik
