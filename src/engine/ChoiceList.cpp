/*
 * Fills the choice box and works out which electives the remaining blocks can pay for.
 * FillChoiceList starts a list of bare names, while AddChoiceItems adds names with their level, on
 * a fresh list or after the lines already there. OfferElectives groups the electives by where the
 * plan holds them now and adds the groups that can be paid. Its first group must be added as
 * Fresh, since the others append to whatever the box holds.
 */
#include "detail/ChoiceSteps.h"
#include "detail/Names.h"

#include <algorithm>

namespace fagmosaik {
namespace {

constexpr int MaxDropDownRows = 7;
constexpr TextView ElectiveHeading = stepRow(Step::Elective).heading;

}  // namespace

void ChoiceSteps::FillChoiceList(SubjectSet set, TextView heading) {
    window[Ctl::Label2].text = cutText(heading, 100);
    Control& box = window[Ctl::ComboBox];
    box.items.clear();
    box.text = U"Vælg her";
    box.enabled = true;
    for (SubjectIndex s : set.members()) box.items.push_back(nameOf(s));
    box.dropDownCount = std::min(SubjectCount(set), MaxDropDownRows);
}

void ChoiceSteps::AddChoiceItems(SubjectSet set, Level level, TextView heading, ListStart start) {
    const Text cut = cutText(heading, 100);
    // The empty set clears the old lines and sets the row count to 0, so the sum below starts from
    // nothing. Five lines followed by four give 5 and then min(9, 7) = 7.
    if (start == ListStart::Fresh) FillChoiceList({}, cut);
    Control& box = window[Ctl::ComboBox];
    for (SubjectIndex s : set.members()) box.items.push_back(nameAndLevel(s, level));
    box.dropDownCount = std::min(box.dropDownCount + SubjectCount(set), MaxDropDownRows);
}

SubjectSet ChoiceSteps::RemoveLanguageTwins(SubjectSet set) const {
    using namespace subject;
    // Only A and B count: a language held at C does not shut out its other form.
    const SubjectSet heldAB = state.PlanA | state.PlanB;
    if (heldAB.contains(FranskBegynder)) set.remove(FranskFortsaetter);
    if (heldAB.contains(FranskFortsaetter)) set.remove(FranskBegynder);
    if (heldAB.contains(TyskBegynder)) set.remove(TyskFortsaetter);
    if (heldAB.contains(TyskFortsaetter)) set.remove(TyskBegynder);
    return set;
}

SubjectSet ChoiceSteps::ApplyMathematicsRule(SubjectSet set) const {
    using namespace subject;
    // Used for the A groups alone, so these three sciences can still be offered at C or B without
    // Matematik above C.
    if (!state.PlanA.contains(Matematik) && !state.PlanB.contains(Matematik))
        set = set - SubjectSet{Biologi, Fysik, Kemi};
    return set;
}

void ChoiceSteps::OfferElectives() {
    const SubjectSet held = state.heldSubjects();
    // The groups differ in price: a new subject costs one block at C, two at B and three at A,
    // while a raise costs one block per level.
    const SubjectSet newC = profile.ElectivesC - held;
    const SubjectSet cToB = state.PlanC & profile.ElectivesB;
    const SubjectSet newB = profile.ElectivesB - held;
    const SubjectSet bToA = state.PlanB & profile.ElectivesA;
    const SubjectSet cToA = state.PlanC & profile.ElectivesA;
    const SubjectSet newA = profile.ElectivesA - held;

    const bool aFree = state.ABlocksUsed < ABlockCount;
    const bool bFree = state.BBlocksUsed < BBlockCount;
    const bool cFree = state.CBlocksUsed < CBlockCount;
    const bool roomForA = SubjectCount(state.PlanA) < static_cast<int>(PlanRowA.size());

    auto addA = [&](SubjectSet part, ListStart start) {
        AddChoiceItems(ApplyMathematicsRule(RemoveLanguageTwins(part)), LevelA, ElectiveHeading, start);
    };
    auto addB = [&](SubjectSet part) {
        AddChoiceItems(RemoveLanguageTwins(part), LevelB, ElectiveHeading, ListStart::Append);
    };

    if (cFree) {
        ShowInstruction(stepRow(Step::Elective).instruction);
        AddChoiceItems(newC, LevelC, ElectiveHeading, ListStart::Fresh);
        if (bFree) {
            addB(cToB | newB);
            // A new A subject needs three blocks: A, B and C, or B, B and C once A is full. With A
            // full and two B blocks used, only B and C are left, which pays for a raise from C but
            // not for a new subject.
            if (roomForA) addA(aFree || state.BBlocksUsed < 2 ? newA | bToA | cToA : bToA | cToA, ListStart::Append);
        } else {
            addB(cToB);
            // With B full, a raise from C to A needs both an A and a C block; without the A block
            // only the one-block raise from B remains.
            if (roomForA) addA(aFree ? bToA | cToA : bToA, ListStart::Append);
        }
    } else if (bFree) {
        ShowInstruction(InstructionCode::InstrElectiveFromB);
        AddChoiceItems(RemoveLanguageTwins(cToB), LevelB, ElectiveHeading, ListStart::Fresh);
        if (roomForA) addA(aFree || state.BBlocksUsed < 2 ? bToA | cToA : bToA, ListStart::Append);
    } else if (aFree) {
        ShowInstruction(InstructionCode::InstrElectiveAtA);
        addA(bToA, ListStart::Fresh);  // the whole list: offered whatever the number of A subjects
    }
    state.ChoiceStep = Step::Elective;
}

}  // namespace fagmosaik
