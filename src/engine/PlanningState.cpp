#include "PlanningState.h"

namespace fagmosaik {

void PlanningState::ResetPlan() {
    PlanA = rules::MandatoryA;
    PlanB = rules::MandatoryB;
    PlanC = rules::MandatoryC;
    HeldScienceOptions = {};
    SciencesAboveC = {};
    UpgradedToB = {};
    ABlocksUsed = 0;
    BBlocksUsed = 0;
    CBlocksUsed = 0;
}

void PlanningState::PushUndoRecord(std::uint8_t pickStep, SubjectIndex pickSubject, Level newLevel,
                                   std::uint8_t fromLevel, std::uint8_t blockCount, BlockRow blockRow1,
                                   BlockRow blockRow2, BlockRow blockRow3, bool chosenBefore) {
    if (UndoCount >= UndoLogCapacity) return;
    UndoLog[UndoCount] = {pickStep, pickSubject, newLevel, fromLevel, blockCount, blockRow1, blockRow2, blockRow3};
    UndoChosenBefore[UndoCount] = chosenBefore;
    ++UndoCount;
}

}  // namespace fagmosaik
