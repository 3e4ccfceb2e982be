#pragma once
// The planning state: the one plan being built, its block ledger and the undo log.

#include "catalogue/Parser.h"
#include "catalogue/Subjects.h"
#include "catalogue/Text.h"
#include "profile/SchoolProfile.h"

#include <array>
#include <cstdint>

namespace fagmosaik {

// The three rows of the block ledger.
enum class BlockRow : std::uint8_t {
    A,  // "B til A": 2 blocks
    B,  // "C til B": 3 blocks
    C,  // "C": 3 blocks
};

// Which choice the next pick in the choice box answers (the planning state's ChoiceStep).
enum class Step : std::uint8_t {
    ThirdSubject,    // the direction's open third subject
    ArtSubject,      // the obligatory artistic subject at C level
    Language,        // a continuation language at B or a beginner language at A
    Science,         // a natural science at C level
    ScienceUpgrade,  // the natural science raised from C to B
    Elective,        // an elective or an upgrade paid with the remaining blocks
    ReplaceUpgrade,  // the upgraded B subject given up for the three-language option
    ExtraC,          // the extra C elective of the three-language option
    Count            // the number of steps; no step
};
inline constexpr std::size_t StepCount = static_cast<std::size_t>(Step::Count);

// FromLevel of a pick that put a subject the plan did not hold.
inline constexpr Level FromNowhere = 0;

struct UndoRecord {
    Step PickStep = Step::ThirdSubject;
    SubjectIndex PickSubject = 0;
    Level NewLevel = LevelA;
    Level FromLevel = FromNowhere;  // LevelB or LevelC when the pick raised the subject
    std::uint8_t BlockCount = 0;
    BlockRow BlockRow1 = BlockRow::A;  // rows beyond BlockCount stay A
    BlockRow BlockRow2 = BlockRow::A;
    BlockRow BlockRow3 = BlockRow::A;
    friend bool operator==(const UndoRecord&, const UndoRecord&) = default;
};

// Kept beside each undo record: what the pick changed beyond what the record says.
struct UndoExtras {
    // The picked subject was the pupil's own choice already, so undoing a raise keeps that marking.
    bool ChosenBefore = false;
    // The three-language block rule applied while the pick was handled: the C blocks it gave
    // back and the subjects that held them, the last one first.
    bool LanguageRule = false;
    std::uint8_t LanguageRuleCBlocks = 0;
    std::array<SubjectIndex, 2> LanguageRuleHolders{NoSubject, NoSubject};
    // The three-language option put Latin into the plan (it was not there before).
    bool LatinAdded = false;
    friend bool operator==(const UndoExtras&, const UndoExtras&) = default;
};

// Room for every record a choice sequence can write: each pick beyond the four
// free ones takes at least one of the eight blocks.
inline constexpr int UndoLogCapacity = 32;

inline constexpr std::array<std::array<SubjectIndex, 3>, 3> NoBlockHolders{{
    {NoSubject, NoSubject, NoSubject},
    {NoSubject, NoSubject, NoSubject},
    {NoSubject, NoSubject, NoSubject},
}};

struct PlanningState {
    // The plan by level; a subject is in at most one of them.
    SubjectSet PlanA, PlanB, PlanC;

    // The study direction.
    int DirectionItemCount = 0;
    ItemSubjects DirectionItemSubjects{};  // item k at index k-1
    ItemLevels DirectionItemLevels{};
    SubjectSet DirectionSubjects;
    SubjectSet FixedArtSubject;
    SubjectSet DirectionSciences;
    Text PlanSummary;

    // The block ledger, and the subject that holds each shown block ([row][slot - 1]).
    std::uint8_t ABlocksUsed = 0, BBlocksUsed = 0, CBlocksUsed = 0;
    using BlockHolderTable = std::array<std::array<SubjectIndex, 3>, 3>;
    BlockHolderTable BlockHolders = NoBlockHolders;

    // The choice bookkeeping.
    Step ChoiceStep = Step::ThirdSubject;
    SubjectSet ChosenSubjects;
    SubjectSet ScienceChoiceList;
    SubjectSet LanguageChoiceList;
    SubjectSet HeldScienceOptions;
    SubjectSet SciencesAboveC;
    SubjectSet UpgradedToB;
    SubjectSet UpgradedScience;
    bool BeginnerLanguageChosen = false;
    bool LanguageAtAPlaced = false;
    // The three-language block rule has turned two C blocks into a B block in this plan.
    bool LanguageRuleApplied = false;
    Level PickedLevel = LevelA;
    // Every choice is made: the plan can be printed.
    bool Finished = false;

    // The undo log; the latest record is UndoLog[UndoCount - 1].
    std::uint8_t UndoCount = 0;
    std::array<UndoRecord, UndoLogCapacity> UndoLog{};
    std::array<UndoExtras, UndoLogCapacity> UndoLogExtras{};

    AreaIndex SelectedArea = 0;

    // Mandatory subjects only, science bookkeeping and block counters cleared.
    void ResetPlan();
    // Appends a record; a full log keeps its records and drops the new one.
    void PushUndoRecord(const UndoRecord& record, const UndoExtras& extras);
    bool UndoLogEmpty() const { return UndoCount == 0; }
    const UndoRecord& LastUndoRecord() const;  // precondition: !UndoLogEmpty()

    // Every subject of the plan, at whatever level.
    SubjectSet heldSubjects() const { return PlanA | PlanB | PlanC; }

    // Blocks used in a row.
    std::uint8_t blocksUsed(BlockRow row) const;
    std::uint8_t& blocksUsed(BlockRow row);

    friend bool operator==(const PlanningState&, const PlanningState&) = default;
};

}  // namespace fagmosaik
