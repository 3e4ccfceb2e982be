#pragma once
// Inside the engine: the routines that the handlers are made of, run on one
// session. Everyone outside the engine goes through ChoiceEngine.
//
// The block and plan rules are functions of the planning state (BlockRules.h);
// the routines here apply them and then write what the window must show.

#include "EngineOnly.h"
#include "engine/BlockRules.h"
#include "engine/BlockSlots.h"
#include "engine/Dialogs.h"
#include "engine/Session.h"
#include "engine/Steps.h"
#include "profile/SchoolProfile.h"
#include "profile/TodaysProfile.h"

namespace fagmosaik {

// The explanations of what the last pick cost in blocks.
enum class BlockExplanationCode : std::uint8_t {
    None,  // the memo stays empty
    DirectionSubjectsOnly,
    ArtSubjectTakesNoBlock,
    ContinuationTakesNoBlock,
    BeginnerLanguage,
    CToATakesTwo,
    NewAtATakesThree,
    NewAtBTakesTwo,
};

// Separator between the sentences of one memo entry.
inline constexpr TextView LineBreak = U"\r\n";

// Whether the choice list starts afresh or goes on after what it holds.
enum class ListStart : std::uint8_t { Fresh, Append };
// Whether a finished plan may lead to the three-language question.
enum class ThreeLanguageOffer : std::uint8_t { Ask, DontAsk };

class ChoiceSteps {
public:
    ChoiceSteps(const SchoolProfile& schoolProfile, Dialogs& modalDialogs, Session& session)
        : profile(schoolProfile),
          dialogs(modalDialogs),
          state(session.m_state),
          window(session.m_window),
          colours(session.m_colours),
          settings(session.m_settings),
          decided(session.m_decided),
          way(session.m_way) {}
    // Under today's rules: the 2005 tables are empty, and the routines below that name
    // today's rules do the planning.
    ChoiceSteps(const TodaysProfile& todaysProfile, Dialogs& modalDialogs, Session& session)
        : ChoiceSteps(NoSchoolProfile, modalDialogs, session) {
        todays = &todaysProfile;
    }

    // --- Start-up ---
    void FormCreate();
    void ApplyAppearanceDefaults();
    void InitMainWindow();

    // --- Area selection ---
    void AreaPanelClick(AreaIndex area);
    // The chosen area's panel lowered and bold, the others raised.
    void MarkAreaPanel(AreaIndex area);
    void ShowAreaDirections();
    // The direction box with an area's directions under its heading, as an area click leaves it.
    void OfferDirections(Text heading, std::vector<Text> directions);
    void FortrydPanelMouseDown();
    void FortrydPanelMouseUp();

    // --- Direction selection ---
    void StudieretningComboBoxClick();
    void ApplyDirectionSciences();
    void PlaceDirectionSciences();
    void OfferThirdSubjectChoice();

    // --- Instruction texts ---
    void ShowInstruction(InstructionCode code);

    // --- Choice list ---
    void FillChoiceList(SubjectSet set, TextView heading);
    void AddChoiceItems(SubjectSet set, Level level, TextView heading, ListStart start);
    SubjectSet RemoveLanguageTwins(SubjectSet set) const;
    SubjectSet ApplyMathematicsRule(SubjectSet set) const;
    void OfferElectives();

    // --- Choice offers ---
    void OfferArtSubjectChoice();
    void OfferLanguageChoice();
    void OfferScienceChoice();
    void CheckScienceUpgrade();
    void ContinueElectives();
    void FinishChoices(ThreeLanguageOffer offer);
    void OfferUpgradeReplacement();
    void OfferExtraCChoice();
    // The plan is finished (or no longer): the state says so and the print item follows.
    void setFinished(bool finished);

    // --- Picks and undo ---
    void ComboBoxClick();
    void UndoLastChoice();

    // --- Block rules applied ---
    // Takes one block wherever one is free; nothing when none is.
    std::optional<BlockRow> PlaceOneBlock(SubjectIndex subject);
    void PlaceSubject(SubjectIndex subject, Level level);

    // --- Plan view and block view ---
    void ClearPlanEdits();
    void ShowMandatoryPlaceholders();
    void RefreshPlanView();
    void ResetBlockView();
    // slot: 1-based; a B or C slot outside 1..3 (a block charged past a full row) has no edit.
    void ShowBlock(SubjectIndex subject, BlockRow row, int slot, bool fill);
    void ShowBlockExplanation(BlockExplanationCode code);
    // Fills a plan field or a block with the colour of what it stands for, and notes what that is.
    void paint(Ctl id, FillMeaning meaning);
    // For a rule that reads a block's colour back: the colour follows what the window shows
    // (colourFollows: the colours read back say so), the meaning what the block stands for
    // (meaningFollows: the meanings say so). With colours that differ the two agree; a
    // setting that makes two colours equal changes the colours the rule paints, never what
    // a block stands for.
    void paintWhere(Ctl id, FillMeaning meaning, bool colourFollows, bool meaningFollows);
    Colour colourOf(FillMeaning meaning) const;
    void Slvalgboksvisningtil1Click();

    // --- Settings menu ---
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
    void Slnavnpudskrifttil1Click();

    // --- Today's rules (TodaysWay.cpp, TodaysView.cpp) ---
    void TodaysFormCreate();
    // Where today's window differs from the 2005 one: the plan's lines, the slots, the legend.
    void LayOutTodaysWindow();
    void TodaysAreaPanelClick(AreaIndex area);
    void TodaysDirectionClick();
    void TodaysPick();
    void TodaysUndo();
    // The plan, the slots, the choice box and the texts, from the way as it stands; the
    // explanation starts with what the last action did.
    void ShowTodaysWay(const Text& lastAction = {});
    void ShowTodaysPlan();
    void ShowTodaysSlots();
    void ShowTodaysStep(const Text& lastAction);
    // What a pick at the step did, and the rule it served.
    Text pickExplanation(const law::WayPosition& at, SubjectIndex subject, Level level, Level from) const;

    static const SchoolProfile NoSchoolProfile;
    const SchoolProfile& profile;
    Dialogs& dialogs;
    PlanningState& state;
    MainWindowModel& window;
    Appearance& colours;
    SessionSettings& settings;
    DecidedCases& decided;
    std::optional<law::PupilsWay>& way;
    const TodaysProfile* todays = nullptr;  // none under the 2005 rules

private:
    // The pick being handled: what it is, and whether it was the pupil's own choice already.
    struct Pick {
        SubjectIndex subject;
        bool chosenBefore;
    };
    void pickThirdSubject(const Pick& pick, const Text& line);
    void pickArtSubject(const Pick& pick);
    void pickLanguage(const Pick& pick);
    void pickScience(const Pick& pick);
    void pickScienceUpgrade(const Pick& pick);
    void pickElective(const Pick& pick);
    void pickElectiveAtA(const Pick& pick);
    void pickReplaceUpgrade(const Pick& pick);
    void pickExtraC(const Pick& pick);
    void record(const Pick& pick, UndoRecord record, UndoExtras extras = {});

    void undoElective(const UndoRecord& r, bool chosenBefore);
    // Gives the own-choice marking of a raised subject back as it was before the pick.
    void restoreChosen(SubjectIndex s, bool chosenBefore);
    // Offers again the step whose pick was taken back.
    void reopenStep(Step step);
    // The three-language option gives back a subject raised from C to B: one still at B, not one raised on to A.
    SubjectSet upgradesAtB() const;
    // The three-language option brings Latin in at C: not into a plan that holds it at A or B.
    bool latinCanComeIn() const;

    // Takes one block of a row for a subject: counter up, then shown in the slot of the new count.
    void takeBlock(BlockRow row, SubjectIndex subject);
    // Takes the rows in order and returns them as the record's block fields.
    UndoRecord takeBlocks(const ChargedRows& rows, SubjectIndex subject, UndoRecord record);
    // Empties the slot of a row's last block and lowers the row's counter.
    void emptyLastBlock(BlockRow row);
    // Empties the blocks a record took, in the order they were taken.
    void giveBackBlocks(const UndoRecord& r);
    // Colour dialog for a block colour; afterwards, also on cancel, the plan is redrawn and
    // every block and the legend edit that carried the old colour take the setting.
    void recolourBlockKind(Colour& setting, Ctl legend);
    void chooseFontFor(Ctl preset, const std::vector<Ctl>& targets);
    Text directionText() const;
};

}  // namespace fagmosaik
