#include "PlanningState.h"

#include <cassert>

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
    BlockHolders = NoBlockHolders;
}

void PlanningState::PushUndoRecord(const UndoRecord& record, const UndoExtras& extras) {
    if (UndoCount >= UndoLogCapacity) return;
    UndoLog[UndoCount] = record;
    UndoLogExtras[UndoCount] = extras;
    ++UndoCount;
}

const UndoRecord& PlanningState::LastUndoRecord() const {
    assert(!UndoLogEmpty());
    return UndoLog[UndoCount - 1u];
}

std::uint8_t PlanningState::blocksUsed(BlockRow row) const {
    return const_cast<PlanningState&>(*this).blocksUsed(row);  // the same counter, only read
}

std::uint8_t& PlanningState::blocksUsed(BlockRow row) {
    switch (row) {
    case BlockRow::A:
        return ABlocksUsed;
    case BlockRow::B:
        return BBlocksUsed;
    case BlockRow::C:
        return CBlocksUsed;
    }
    assert(false);
    return CBlocksUsed;
}

}  // namespace fagmosaik
