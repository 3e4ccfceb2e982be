#pragma once
// The planning state: the one plan being built, its block ledger and the undo log.

#include "catalogue/Parser.h"
#include "catalogue/Subjects.h"
#include "catalogue/Text.h"
#include "profile/SchoolProfile.h"

#include <array>
#include <cstdint>

namespace fagmosaik {

using BlockRow = std::uint8_t;  // 0 A blocks ("B til A"), 1 B blocks ("C til B"), 2 C blocks ("C")
inline constexpr BlockRow RowA = 0;
inline constexpr BlockRow RowB = 1;
inline constexpr BlockRow RowC = 2;

enum ChoiceStepValue : std::uint8_t {
    StepThirdSubject = 0,
    StepArtSubject = 1,
    StepLanguage = 2,
    StepScience = 3,
    StepScienceUpgrade = 4,
    StepElective = 5,
    StepReplaceUpgrade = 6,
    StepExtraC = 7,
};

struct UndoRecord {
    std::uint8_t PickStep = 0;
    SubjectIndex PickSubject = 0;
    Level NewLevel = 0;
    std::uint8_t FromLevel = 0;
    std::uint8_t BlockCount = 0;
    BlockRow BlockRow1 = 0;
    BlockRow BlockRow2 = 0;
    BlockRow BlockRow3 = 0;
    friend bool operator==(const UndoRecord&, const UndoRecord&) = default;
};

// Room for every record a choice sequence can write: each pick beyond the four
// free ones takes at least one of the eight blocks.
inline constexpr int UndoLogCapacity = 32;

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

    // The block ledger.
    std::uint8_t ABlocksUsed = 0, BBlocksUsed = 0, CBlocksUsed = 0;

    // The choice bookkeeping.
    std::uint8_t ChoiceStep = 0;
    SubjectSet ChosenSubjects;
    SubjectSet ScienceChoiceList;
    SubjectSet LanguageChoiceList;
    SubjectSet HeldScienceOptions;
    SubjectSet SciencesAboveC;
    SubjectSet UpgradedToB;
    SubjectSet UpgradedScience;
    bool BeginnerLanguageChosen = false;
    bool LanguageAtAPlaced = false;
    Level PickedLevel = 0;

    // The undo log; the latest record is UndoLog[UndoCount - 1].
    std::uint8_t UndoCount = 0;
    std::array<UndoRecord, UndoLogCapacity> UndoLog{};
    // Beside each record: whether the picked subject was already the pupil's own
    // choice before the pick, so that undoing a raise restores exactly that marking.
    std::array<bool, UndoLogCapacity> UndoChosenBefore{};

    AreaIndex SelectedArea = 0;

    // Mandatory subjects only, science bookkeeping and block counters cleared.
    void ResetPlan();
    // Appends a record; a full log keeps its records and drops the new one.
    void PushUndoRecord(std::uint8_t pickStep, SubjectIndex pickSubject, Level newLevel, std::uint8_t fromLevel,
                        std::uint8_t blockCount, BlockRow blockRow1, BlockRow blockRow2, BlockRow blockRow3,
                        bool chosenBefore = false);
    bool UndoLogEmpty() const { return UndoCount == 0; }
};

}  // namespace fagmosaik
