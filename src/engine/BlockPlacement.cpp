// Placing subjects and taking blocks: the block rules applied to the planning
// state, each block shown as it is taken.

#include "detail/ChoiceSteps.h"

namespace fagmosaik {

using namespace subject;

// The count may go past three, but a holder is kept only for the first three blocks: a fourth
// makes used 4 and writes no holder. emptyLastBlock has the same limit, so taking and giving back
// stay in step.
void ChoiceSteps::takeBlock(BlockRow row, SubjectIndex subject) {
    std::uint8_t& used = state.blocksUsed(row);
    ++used;
    if (used <= 3) state.BlockHolders[static_cast<std::size_t>(row)][used - 1u] = subject;
    ShowBlock(subject, row, used, true);
}

// The rows are recorded in the order they were taken, and BlockCount tells how many of the three
// fields hold; the fields past it keep what record came with.
UndoRecord ChoiceSteps::takeBlocks(const ChargedRows& rows, SubjectIndex subject, UndoRecord record) {
    for (std::size_t k = 0; k < rows.count; ++k) takeBlock(rows.rows[k], subject);
    record.BlockCount = rows.count;
    if (rows.count > 0) record.BlockRow1 = rows.rows[0];
    if (rows.count > 1) record.BlockRow2 = rows.rows[1];
    if (rows.count > 2) record.BlockRow3 = rows.rows[2];
    return record;
}

void ChoiceSteps::emptyLastBlock(BlockRow row) {
    std::uint8_t& used = state.blocksUsed(row);
    if (used == 0) return;  // nothing left to give back in this row
    // Shown before the count drops, as used is still the number of the block to clear.
    ShowBlock(0, row, used, false);
    if (used <= 3) state.BlockHolders[static_cast<std::size_t>(row)][used - 1u] = NoSubject;
    --used;
}

void ChoiceSteps::giveBackBlocks(const UndoRecord& r) {
    const BlockRow rows[] = {r.BlockRow1, r.BlockRow2, r.BlockRow3};
    for (std::size_t k = 0; k < r.BlockCount && k < std::size(rows); ++k) emptyLastBlock(rows[k]);
}

std::optional<BlockRow> ChoiceSteps::PlaceOneBlock(SubjectIndex subject) {
    const ChargedRows rows = chargedRows(blockAvailability(state), 1);
    if (rows.count == 0) return std::nullopt;
    takeBlock(rows.rows[0], subject);
    return rows.rows[0];
}

// The charge to row C for a new subject depends on whether PlanC already holds it, so
// PlanC.remove(s) must come after the charges at levels A and B. bOrC is given the state as the
// earlier takes left it, so their order matters too.
void ChoiceSteps::PlaceSubject(SubjectIndex s, Level level) {
    switch (level) {
    case LevelA:
        state.PlanA.add(s);
        state.PlanB.remove(s);
        if (s == Graesk) state.PlanC.remove(Oldtidskundskab);
        takeBlock(state.ABlocksUsed >= ABlockCount ? BlockRow::B : BlockRow::A, s);
        // The first of these languages at A costs one block; a later one, or one in a direction of
        // two items with Engelsk, costs a B and a C block more. With row A full, that makes B, B
        // and C.
        if ((rules::BeginnerLanguages | rules::ContinuationLanguages).contains(s)) {
            if (state.LanguageAtAPlaced ||
                (state.DirectionItemCount == 2 && state.DirectionSubjects.contains(Engelsk))) {
                takeBlock(BlockRow::B, s);
                takeBlock(BlockRow::C, s);
            }
            state.LanguageAtAPlaced = true;
        } else if (rules::NewAtASubjects.contains(s) || (s == Musik && state.FixedArtSubject.empty())) {
            // Musik without a fixed artistic subject counts as new at A as well as raised.
            if (!state.PlanC.contains(s)) takeBlock(BlockRow::C, s);
            takeBlock(bOrC(state), s);
        }
        if (rules::RaisedToASubjects.contains(s)) takeBlock(bOrC(state), s);
        if (rules::NaturalSciences.contains(s)) state.SciencesAboveC.add(s);
        state.PlanC.remove(s);
        break;
    case LevelB: {
        state.PlanB.add(s);
        if (!rules::MandatoryB.contains(s)) takeBlock(bOrC(state), s);
        const bool ownArtSubject = state.FixedArtSubject == SubjectSet{s};
        if (rules::NewAtBSubjects.contains(s) || (rules::ArtisticSubjects.contains(s) && !ownArtSubject))
            if (!state.PlanC.contains(s)) takeBlock(BlockRow::C, s);
        if (rules::NaturalSciences.contains(s)) state.SciencesAboveC.add(s);
        state.PlanC.remove(s);
        break;
    }
    // A subject already in PlanC costs no further block.
    default:
        if (!state.PlanC.contains(s)) takeBlock(BlockRow::C, s);
        state.PlanC.add(s);
        break;
    }
    if (rules::NaturalScienceOptions.contains(s)) state.HeldScienceOptions.add(s);
}

}  // namespace fagmosaik
