#include "detail/ChoiceSteps.h"
#include "detail/Names.h"

#include <span>

namespace fagmosaik {
void ChoiceSteps::ClearPlanEdits() {
    // The edits of the A, B and C groups, the second lines of A and B where the window has them.
    for (std::span<const Ctl> row :
         {std::span<const Ctl>(PlanRowA), std::span<const Ctl>(PlanRowA2), std::span<const Ctl>(PlanRowB),
          std::span<const Ctl>(PlanRowB2), std::span<const Ctl>(PlanRowC)}) {
        for (Ctl edit : row) {
            if (!window[edit].exists) continue;
            paint(edit, FillMeaning::Plain);
            window[edit].parentColour = false;
            window.setFontColour(edit, clBlack);
            window[edit].ownChoiceInk = false;
            window[edit].text.clear();
        }
    }
    window[Ctl::Edit1].visible = false;
}

void ChoiceSteps::ShowMandatoryPlaceholders() {
    ClearPlanEdits();
    window[Ctl::ObligatoriskeFagGroupBox].text = U"Obligatoriske fag i alle studieretninger";
    static constexpr std::pair<Ctl, TextView> placeholders[] = {
        {Ctl::Afag1Edit, U"Dansk"},       {Ctl::Afag2Edit, U"Historie"},          {Ctl::Bfag1Edit, U"Engelsk"},
        {Ctl::Bfag2Edit, U"2. Sprog"},    {Ctl::Bfag3Edit, U"Naturvidensk. fag"}, {Ctl::CFag1Edit, U"Matematik"},
        {Ctl::Cfag2Edit, U"Fysik"},       {Ctl::Cfag3Edit, U"Religion"},          {Ctl::Cfag4Edit, U"Idræt"},
        {Ctl::Cfag5Edit, U"Samfundsfag"}, {Ctl::Cfag6Edit, U"Oldtidskundskab"},   {Ctl::Cfag7Edit, U"Kunstnerisk fag"},
    };
    for (const auto& [edit, text] : placeholders) window[edit].text = Text(text);
}

void ChoiceSteps::RefreshPlanView() {
    if (todays) return ShowTodaysPlan();
    window[Ctl::ObligatoriskeFagGroupBox].text =
        state.Finished ? U"Endelig sammensætning af fag i studieretningsforløbet" : U"Foreløbig sammensætning af fag";
    ClearPlanEdits();
    // Slots fill from the first in catalogue order; subjects beyond a row's slots are not shown.
    auto showRow = [&](SubjectSet plan, std::span<const Ctl> slots) {
        std::size_t k = 0;
        for (SubjectIndex s : plan.members()) {
            if (k >= slots.size()) break;
            Control& edit = window[slots[k]];
            edit.visible = true;
            edit.text = SubjectNames[s];  // into the room the cleared text kept
            if (state.DirectionSubjects.contains(s)) paint(slots[k], FillMeaning::DirectionSubject);
            if (state.ChosenSubjects.contains(s)) {
                window.setFontColour(slots[k], colours.ElectiveTextColour);
                edit.ownChoiceInk = true;
            }
            ++k;
        }
    };
    showRow(state.PlanA, PlanRowA);
    showRow(state.PlanB, PlanRowB);
    showRow(state.PlanC, PlanRowC);
}

}  // namespace fagmosaik
