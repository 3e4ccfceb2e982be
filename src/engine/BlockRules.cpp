/*
 * Turns the three used-block counters of the planning state into answers about payment.
 * blockAvailability folds the counters into one named case, chargedRows maps that case and a cost
 * in blocks to the rows to charge, and bOrC names the row for a single B-or-C charge. Nothing here
 * changes the state: callers take the blocks afterwards, so they must ask before any block of the
 * pick is taken.
 */
#include "BlockRules.h"

#include <cassert>

namespace fagmosaik {

BlockAvailability blockAvailability(const PlanningState& state) {
    using enum BlockAvailability;
    const bool aFree = state.ABlocksUsed < ABlockCount;
    const bool cFree = state.CBlocksUsed < CBlockCount;
    if (aFree) {
        if (state.BBlocksUsed < BBlockCount) return cFree ? FreeABC : FreeAB;
        return cFree ? FreeAC : FreeA;
    }
    // With A full, the number of free B blocks matters: 0 or 1 used leaves at least two, 2 used
    // leaves exactly one. Only the first case lets chargedRows pay a two-block pick from B alone.
    if (state.BBlocksUsed < BBlockCount - 1) return cFree ? FreeTwoBC : FreeTwoB;
    if (state.BBlocksUsed == BBlockCount - 1) return cFree ? FreeOneBC : FreeOneB;
    return cFree ? FreeC : NoneFree;
}

bool allBlocksUsed(const PlanningState& state) {
    return state.ABlocksUsed >= ABlockCount && state.BBlocksUsed >= BBlockCount && state.CBlocksUsed >= CBlockCount;
}

ChargedRows chargedRows(BlockAvailability free, int blocks) {
    using enum BlockAvailability;
    using enum BlockRow;
    assert(blocks >= 1 && blocks <= 3);
    switch (blocks) {
    case 1:
        switch (free) {
        case FreeABC:
        case FreeAB:
        case FreeAC:
        case FreeA:
            return {1, {A}};
        case FreeOneBC:
        case FreeTwoB:
        case FreeTwoBC:
        case FreeOneB:
            return {1, {B}};
        case FreeC:
            return {1, {C}};
        case NoneFree:
            return {};
        }
        break;
    case 2:
        switch (free) {
        case FreeABC:
        case FreeAB:
            return {2, {A, B}};
        case FreeAC:
            return {2, {A, C}};
        case FreeOneBC:
            return {2, {B, C}};
        case FreeTwoB:
        case FreeTwoBC:
            return {2, {B, B}};
        case FreeA:
        case FreeOneB:
        case FreeC:
        case NoneFree:
            return {};
        }
        break;
    default:
        // A new subject at A is charged whatever is free: the list offers it only when it can be paid.
        return {3, {free == FreeABC ? A : B, B, C}};
    }
    assert(false);
    return {};
}

BlockRow bOrC(const PlanningState& state) {
    return state.BBlocksUsed == BBlockCount ? BlockRow::C : BlockRow::B;
}

}  // namespace fagmosaik
