#include "ChoiceEngine.h"

namespace fagmosaik {

using namespace subject;

std::uint8_t& ChoiceEngine::counter(BlockRow row) {
    switch (row) {
    case RowA:
        return state.ABlocksUsed;
    case RowB:
        return state.BBlocksUsed;
    default:
        return state.CBlocksUsed;
    }
}

void ChoiceEngine::takeBlock(BlockRow row, SubjectIndex subject) {
    std::uint8_t& used = counter(row);
    ++used;
    ShowBlock(subject, row, used, true);
}

BlockRow ChoiceEngine::takeBOrC(SubjectIndex subject) {
    const BlockRow row = state.BBlocksUsed == 3 ? RowC : RowB;
    takeBlock(row, subject);
    return row;
}

void ChoiceEngine::emptyLastBlock(BlockRow row) {
    std::uint8_t& used = counter(row);
    if (used == 0) return;  // nothing left to give back in this row
    ShowBlock(0, row, used, false);
    --used;
}

std::uint8_t ChoiceEngine::BlockAvailability() const {
    const bool aFree = state.ABlocksUsed < 2;
    const bool cFree = state.CBlocksUsed < 3;
    if (aFree) {
        if (state.BBlocksUsed < 3) return cFree ? 0 : 1;
        return cFree ? 2 : 6;
    }
    if (state.BBlocksUsed < 2) return cFree ? 5 : 4;
    if (state.BBlocksUsed == 2) return cFree ? 3 : 7;
    return cFree ? 8 : 9;
}

bool ChoiceEngine::AllBlocksUsed() const {
    return state.ABlocksUsed >= 2 && state.BBlocksUsed >= 3 && state.CBlocksUsed >= 3;
}

std::optional<BlockRow> ChoiceEngine::PlaceOneBlock(SubjectIndex subject) {
    std::optional<BlockRow> row;
    switch (BlockAvailability()) {
    case 0:
    case 1:
    case 2:
    case 6:
        row = RowA;
        break;
    case 3:
    case 4:
    case 5:
    case 7:
        row = RowB;
        break;
    case 8:
        row = RowC;
        break;
    default:
        return std::nullopt;
    }
    takeBlock(*row, subject);
    return row;
}

void ChoiceEngine::PlaceSubject(SubjectIndex s, Level level) {
    if (level == LevelA) {
        state.PlanA.add(s);
        state.PlanB.remove(s);
        if (s == Graesk) state.PlanC.remove(Oldtidskundskab);
        takeBlock(state.ABlocksUsed >= 2 ? RowB : RowA, s);
        if ((rules::BeginnerLanguages | rules::ContinuationLanguages).contains(s)) {
            if (state.LanguageAtAPlaced ||
                (state.DirectionItemCount == 2 && state.DirectionSubjects.contains(Engelsk))) {
                takeBlock(RowB, s);
                takeBlock(RowC, s);
            }
            state.LanguageAtAPlaced = true;
        } else if (rules::NewAtASubjects.contains(s) || (s == Musik && state.FixedArtSubject.empty())) {
            // Musik without a fixed artistic subject counts as new at A as well as raised.
            if (!state.PlanC.contains(s)) takeBlock(RowC, s);
            takeBOrC(s);
        }
        if (rules::RaisedToASubjects.contains(s)) takeBOrC(s);
        if (rules::NaturalSciences.contains(s)) state.SciencesAboveC.add(s);
        state.PlanC.remove(s);
    } else if (level == LevelB) {
        state.PlanB.add(s);
        if (!rules::MandatoryB.contains(s)) takeBOrC(s);
        const bool ownArtSubject = state.FixedArtSubject == SubjectSet{s};
        if (rules::NewAtBSubjects.contains(s) || (rules::ArtisticSubjects.contains(s) && !ownArtSubject))
            if (!state.PlanC.contains(s)) takeBlock(RowC, s);
        if (rules::NaturalSciences.contains(s)) state.SciencesAboveC.add(s);
        state.PlanC.remove(s);
    } else {
        if (!state.PlanC.contains(s)) takeBlock(RowC, s);
        state.PlanC.add(s);
    }
    if (rules::NaturalScienceOptions.contains(s)) state.HeldScienceOptions.add(s);
}

}  // namespace fagmosaik
