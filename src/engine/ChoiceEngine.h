#pragma once
// The choice engine: start-up state, area and direction selection, the chain of
// choice offers, the picks, block accounting and undo. It changes the planning
// state and writes what the main window must show into the window model; modal
// questions go through Dialogs. No Qt here.

#include "Colours.h"
#include "Dialogs.h"
#include "MainWindowModel.h"
#include "PlanningState.h"
#include "profile/SchoolProfile.h"

#include <functional>
#include <optional>

namespace fagmosaik {

// Colour settings that the plan and block views paint with.
struct Appearance {
    Colour DirectionSubjectColour = 0;
    Colour ElectiveTextColour = 0;
    Colour ChoiceLabelColour = 0;
    Colour ScienceSubjectColour = 0;
    Colour ElectiveBlockColour = 0;
};

using InstructionCode = std::uint8_t;
enum InstructionCodeValue : InstructionCode {
    InstrChooseArea = 0,
    InstrChooseDirection = 1,
    InstrChooseThirdSubject = 3,
    InstrChooseArtSubject = 4,
    InstrChooseContinuationLanguage = 5,
    InstrChooseLanguage = 6,
    InstrChooseFirstNatSci = 7,
    InstrChooseNatSci = 8,
    InstrUpgradeNatSci = 9,
    InstrElectiveFromC = 10,
    InstrElectiveFromB = 11,
    InstrElectiveAtA = 12,
    InstrReplaceB = 13,
    InstrNoMoreChoices = 14,
    InstrAnotherC = 15,
};

using BlockExplanationCode = std::uint8_t;

// Separator between the sentences of one memo entry.
inline constexpr TextView LineBreak = U"\r\n";

class ChoiceEngine {
public:
    ChoiceEngine(const SchoolProfile& profile, MainWindowModel& window, Dialogs& dialogs);

    // --- Start-up ---
    // ApplyAppearanceDefaults, InitMainWindow, ShowInstruction(InstrChooseArea).
    void FormCreate();
    void ApplyAppearanceDefaults();
    void InitMainWindow();

    // --- Event handlers of the main window ---
    void AreaPanelClick(AreaIndex area);  // NaturpanelClick, SamfundspanelClick, ...
    void StudieretningComboBoxClick();    // reads the text of StudieretningComboBox
    void ComboBoxClick();                 // reads the text of ComboBox
    void FortrydPanelClick() { UndoLastChoice(); }
    void Fortrydvalg1Click() { UndoLastChoice(); }
    void FortrydPanelMouseDown();
    void FortrydPanelMouseUp();
    void Slvalgboksvisningtil1Click();

    // --- Area selection ---
    void ResetAreaPanels();
    void ShowAreaDirections();

    // --- Direction selection ---
    void ApplyDirectionSciences();
    void PlaceDirectionSciences();
    void OfferThirdSubjectChoice();

    // --- Instruction texts ---
    void ShowInstruction(InstructionCode code);
    static Text NaturalScienceLine(SubjectSet sciences);

    // --- Choice list ---
    void FillChoiceList(SubjectSet set, TextView heading);
    void AddChoiceItems(SubjectSet set, Level level, TextView heading, bool clearFirst);
    SubjectSet RemoveLanguageTwins(SubjectSet set) const;
    SubjectSet ApplyMathematicsRule(SubjectSet set) const;
    void OfferElectives();

    // --- Choice offers ---
    void OfferArtSubjectChoice();
    void OfferLanguageChoice();
    void OfferScienceChoice();
    void CheckScienceUpgrade();
    void ContinueElectives();
    void FinishChoices(bool offerThreeLanguage);
    void OfferUpgradeReplacement();
    void OfferExtraCChoice();

    // --- Undo ---
    void UndoLastChoice();
    bool UndoLogEmpty() const { return state.UndoLogEmpty(); }

    // --- Block rules ---
    std::uint8_t BlockAvailability() const;
    bool AllBlocksUsed() const;
    // Takes one block wherever one is free; nothing when none is.
    std::optional<BlockRow> PlaceOneBlock(SubjectIndex subject);
    void PlaceSubject(SubjectIndex subject, Level level);

    // --- Plan view and block view ---
    void ClearPlanEdits();
    void ShowMandatoryPlaceholders();
    void RefreshPlanView();
    void ResetBlockView();
    void ShowBlock(SubjectIndex subject, BlockRow row, int slot, bool fill);
    void ShowBlockExplanation(BlockExplanationCode code);

    // --- Settings menu: colours and fonts ---
    void Baggrund1Click();
    void Fagenesbaggrund1Click();
    void Studieretningsfag1Click();
    void Valgfag1Click();
    void Valgboksene1Click();
    void Nat1Click();
    void Valfagsblok1Click();
    void OverskriftValgbokse1Click();
    void Valgbokse1Click();
    void Instruksfeltet1Click();
    void OverskriftGruppebokse1Click();
    void Fag1Click();

    // --- Name on the printout ---
    void Slnavnpudskrifttil1Click();
    // The pupil's name line for one printout: asked when switched on, empty otherwise. Never kept.
    Text AskNameForPrintout();

    // True when the name is the build's own school (compared scrambled).
    bool OwnSchool() const;

    const SchoolProfile& profile;
    MainWindowModel& window;
    Dialogs& dialogs;

    PlanningState state;
    Appearance colours;
    Text ScrambledSchoolName;
    bool BlockViewShown = false;
    bool NameOnPrintout = false;
    bool NameAtTop = false;
    Text NameBoxCaption;
    Text NameBoxPrompt;
    bool ColourDirectionBlocks = true;
    bool ColourScienceBlocks = true;

private:
    // False between an area click and the next direction choice: the plan in the
    // state is then no longer the one on screen, so undo refuses.
    bool planOnScreen = false;

    // Takes one block of a row for a subject: counter up, then shown in the slot of the new count.
    void takeBlock(BlockRow row, SubjectIndex subject);
    // A B block, or a C block when the B row is full.
    BlockRow takeBOrC(SubjectIndex subject);
    // Empties the slot of a row's last block and lowers the row's counter.
    void emptyLastBlock(BlockRow row);
    std::uint8_t& counter(BlockRow row);
    // The edit of a block slot (1-based); row A maps every slot but 1 to its second edit.
    static Ctl blockEdit(BlockRow row, int slot);
    // Writes the undo record of the current pick: NewLevel, FromLevel, BlockCount, three block rows.
    using RecordWriter = std::function<void(std::uint8_t, std::uint8_t, std::uint8_t, BlockRow, BlockRow, BlockRow)>;
    void pickElective(SubjectIndex s, const RecordWriter& record);
    void undoElective(const UndoRecord& r, const std::function<void()>& restoreChosen);
    // Colour dialog for a block colour; afterwards, also on cancel, the plan is redrawn and
    // every block and the legend edit that carried the old colour take the setting.
    void recolourBlockKind(Colour& setting, Ctl legend);
    void chooseFontFor(Ctl preset, const std::vector<Ctl>& targets);
    Text directionText() const;
};

}  // namespace fagmosaik
