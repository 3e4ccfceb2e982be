#pragma once
// The block rules as functions of the planning state: which blocks are free,
// and which rows a pick charges.

#include "PlanningState.h"

#include <array>
#include <cstdint>

namespace fagmosaik {

inline constexpr std::uint8_t ABlockCount = 2, BBlockCount = 3, CBlockCount = 3;

// The free blocks, as the choice steps and the elective list branch on them.
enum class BlockAvailability : std::uint8_t {
    FreeABC,    // A free, at least one B free, C free
    FreeAB,     // A free, at least one B free, C full
    FreeAC,     // A free, B full, C free
    FreeOneBC,  // A full, exactly one B free, C free
    FreeTwoB,   // A full, two or three B free, C full
    FreeTwoBC,  // A full, two or three B free, C free
    FreeA,      // A free, B and C full
    FreeOneB,   // A full, exactly one B free, C full
    FreeC,      // A and B full, C free
    NoneFree,
};

BlockAvailability blockAvailability(const PlanningState& state);
bool allBlocksUsed(const PlanningState& state);

// The rows a pick that costs `blocks` blocks (1 to 3) charges, in the order
// they are taken; none when the free blocks cannot pay for it.
struct ChargedRows {
    std::uint8_t count = 0;
    std::array<BlockRow, 3> rows{};
};
ChargedRows chargedRows(BlockAvailability free, int blocks);

// "A B block, or a C block when B is full" as placement and the science upgrade
// read it: C exactly when all three B blocks are used.
BlockRow bOrC(const PlanningState& state);

}  // namespace fagmosaik
