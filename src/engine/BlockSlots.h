#pragma once
// The eight choice blocks on screen: each block's row, its number in the row
// and the edit that shows it. The one table of them; the block view, the
// screen reader's words and the walk all read it.

#include "MainWindowModel.h"
#include "PlanningState.h"

#include <array>
#include <cassert>

namespace fagmosaik {

struct BlockSlot {
    BlockRow row;
    int number;  // 1-based within the row
    Ctl edit;
    friend bool operator==(const BlockSlot&, const BlockSlot&) = default;
};

// Row by row: A 1-2, B 1-3, C 1-3.
inline constexpr std::array<BlockSlot, 8> BlockSlots{{
    {BlockRow::A, 1, Ctl::ABlok1Edit},
    {BlockRow::A, 2, Ctl::ABlok2Edit},
    {BlockRow::B, 1, Ctl::BBlok1Edit},
    {BlockRow::B, 2, Ctl::BBlok2Edit},
    {BlockRow::B, 3, Ctl::BBlok3Edit},
    {BlockRow::C, 1, Ctl::CBlok1Edit},
    {BlockRow::C, 2, Ctl::CBlok2Edit},
    {BlockRow::C, 3, Ctl::CBlok3Edit},
}};

// The slot a control shows; nothing for a control that is no block.
constexpr const BlockSlot* blockSlotOf(Ctl edit) {
    for (const BlockSlot& slot : BlockSlots)
        if (slot.edit == edit) return &slot;
    return nullptr;
}

// The edit of a block (number 1-based). Row A has two edits: number 1 shows in
// the first, any other number in the second.
// Precondition: a B or C number is 1 to 3.
constexpr Ctl blockEdit(BlockRow row, int number) {
    if (row == BlockRow::A) return number == 1 ? Ctl::ABlok1Edit : Ctl::ABlok2Edit;
    assert(number >= 1 && number <= 3);
    for (const BlockSlot& slot : BlockSlots)
        if (slot.row == row && slot.number == number) return slot.edit;
    return Ctl::CBlok3Edit;
}

}  // namespace fagmosaik
