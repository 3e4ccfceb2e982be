// What the window shows under today's rules, written from the pupil's way alone: the
// plan at A, B and C, the elective slots where the 2005 window shows its blocks, the
// choice box with the items the step offers, the instruction and the explanation.

#include "detail/ChoiceSteps.h"

#include <algorithm>
#include <array>
#include <span>

namespace fagmosaik {
namespace {

// Upper limit for the choice box's drop-down in ShowTodaysStep: 12 items open 7 rows, while 3
// items open just 3.
constexpr int MaxDropDownRows = 7;

// Four fields a line, wide enough for the longer names of today's catalogue
// ("Design og arkitektur", "Spansk fortsætter"); the lines after the first show
// only the fields a plan fills.
constexpr std::size_t FieldsPerLine = 4;
// Fields are 157 wide and start 159 apart, which leaves a gap of 2. The fourth field on a line
// starts at 12 + 3 * 159 = 489 and ends at 646, so a wider field needs a wider step too.
constexpr int FieldWidth = 157;
constexpr int FieldStep = 159;
constexpr int LineStep = 28;

// The plan's fields by level: two lines at A and B, three at C.
constexpr std::array<Ctl, 8> TodaysRowA{Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit,
                                        Ctl::Afag5Edit, Ctl::Afag6Edit, Ctl::Afag7Edit, Ctl::Afag8Edit};
constexpr std::array<Ctl, 8> TodaysRowB{Ctl::Bfag1Edit, Ctl::Bfag2Edit, Ctl::Bfag3Edit, Ctl::Bfag4Edit,
                                        Ctl::Bfag5Edit, Ctl::Bfag6Edit, Ctl::Bfag7Edit, Ctl::Bfag8Edit};
// The rows must have as many fields as the law module counts for each level. ShowTodaysPlan stops
// filling a row when its fields run out, so a shorter row would drop subjects from the window
// without a sign; this turns such a mismatch into a build failure.
static_assert(TodaysRowA.size() == law::ShownAtLevel[LevelA] && TodaysRowB.size() == law::ShownAtLevel[LevelB] &&
              PlanRowC.size() == law::ShownAtLevel[LevelC]);
// ShowTodaysSlots walks the rows, not the slots, so a slot without a row would never be shown.
static_assert(ElectiveSlotRows.size() == MaxElectiveSlots);

Text paragraph(law::Rule rule) {
    return fromUtf8(law::ruleParagraph(rule));
}

// The span is a view, not a copy; it stays valid because the rows it points to live as long as the
// program. Any level other than A or B gets the C row.
std::span<const Ctl> todaysPlanRow(Level level) {
    switch (level) {
    case LevelA:
        return TodaysRowA;
    case LevelB:
        return TodaysRowB;
    default:
        return PlanRowC;
    }
}

}  // namespace

// Called once from TodaysFormCreate, before the first ShowTodaysWay. It sets the positions and
// fixed captions that later redraws rely on and don't set again; those change texts, colours and
// visibility.
void ChoiceSteps::LayOutTodaysWindow() {
    // The plan: two lines at A and B, three at C, and a one-line Grundforløb below.
    for (Level level : {LevelA, LevelB, LevelC}) {
        const std::span<const Ctl> fields = todaysPlanRow(level);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            Control& field = window[fields[k]];
            field.left = 12 + FieldStep * static_cast<int>(k % FieldsPerLine);
            field.top = 32 + LineStep * static_cast<int>(k / FieldsPerLine);
            field.width = FieldWidth;
            field.readOnly = true;  // the way decides every subject; there is nothing to type
        }
    }
    // The group boxes are stacked by hand, so a change of one height moves those below: B runs
    // from 140 to 248, C starts at 256, and Grundforløb runs from 384 to 448.
    window[Ctl::AfagGroupBox].height = 108;
    window[Ctl::BfagGroupBox].top = 140;
    window[Ctl::BfagGroupBox].height = 108;
    window[Ctl::CFagGroupBox].top = 256;
    window[Ctl::GrundGroupBox].top = 384;
    window[Ctl::GrundGroupBox].height = 64;
    window[Ctl::GrundEdit1].text = U"Almen sprogforståelse og naturvidenskabeligt grundforløb";
    window[Ctl::GrundEdit2].visible = false;

    // The band: the pupil's elective slots where the 2005 window has its blocks, one a row.
    window[Ctl::ValgboksGroupBox].text = U"Dine valgfag";
    // Everything in the band is hidden first. ShowTodaysSlots then turns on the name and fill
    // fields of the rows that have a slot, and leaves the rest of the band alone.
    for (Ctl id : window.children(Ctl::ValgboksGroupBox)) window[id].visible = false;
    for (const SlotRowFields& row : ElectiveSlotRows) {
        window[row.name].left = 16;
        window[row.name].width = 186;
        window[row.fill].left = 203;
        window[row.fill].width = 251;
    }
    window[Ctl::KodeGroupBox].text = U"Farvekode";
    window[Ctl::NaturEdit].visible = false;  // today's plan marks no science of its own
    // The elective legend moves up into the place that the hidden science legend leaves free.
    window[Ctl::ValgfagEdit].top = window[Ctl::NaturEdit].top;
}

// Redraws the whole window from the way, so a handler changes the way or the selected area first
// and then calls this. setFinished must come before ShowTodaysPlan, which reads state.Finished to
// choose its caption.
void ChoiceSteps::ShowTodaysWay(const Text& lastAction) {
    setFinished(way && way->finished());
    ShowTodaysPlan();
    ShowTodaysSlots();
    ShowTodaysStep(lastAction);
}

void ChoiceSteps::ShowTodaysPlan() {
    ClearPlanEdits();
    for (Level level : {LevelA, LevelB, LevelC}) {
        const std::span<const Ctl> fields = todaysPlanRow(level);
        for (std::size_t k = FieldsPerLine; k < fields.size(); ++k) window[fields[k]].visible = false;
    }
    // Three stages: no direction chosen yet, all choices made, or a plan still under way.
    window[Ctl::ObligatoriskeFagGroupBox].text = !way            ? U"Obligatoriske fag i alle studieretninger"
                                                 : state.Finished ? U"Endelig sammensætning af fag i studieretningsforløbet"
                                                                  : U"Foreløbig sammensætning af fag";
    if (!way) {
        static constexpr std::pair<Ctl, TextView> placeholders[] = {
            {Ctl::Afag1Edit, U"Dansk"},       {Ctl::Afag2Edit, U"Historie"},        {Ctl::Bfag1Edit, U"Engelsk"},
            {Ctl::Bfag2Edit, U"Matematik"},   {Ctl::Bfag3Edit, U"2. fremmedsprog"}, {Ctl::CFag1Edit, U"Fysik"},
            {Ctl::Cfag2Edit, U"Idræt"},       {Ctl::Cfag3Edit, U"Oldtidskundskab"}, {Ctl::Cfag4Edit, U"Religion"},
            {Ctl::Cfag5Edit, U"Samfundsfag"}, {Ctl::Cfag6Edit, U"Kunstnerisk fag"}, {Ctl::Cfag7Edit, U"Naturvidensk. fag"},
        };
        for (const auto& [edit, text] : placeholders) window[edit].text = Text(text);
        return;
    }
    const law::LawPlan& plan = way->plan();
    const law::PlanLevels levels = plan.levels();
    const TodaysDirection& direction = todays->directions[way->direction()];
    // True if at least one of the subject's plan entries passes the test. A subject can thus have
    // one entry from the direction and another from the pupil, and count as both.
    auto cameAs = [&](SubjectIndex s, auto&& test) {
        return std::any_of(plan.entries.begin(), plan.entries.end(),
                           [&](const law::PlanEntry& e) { return e.subject == s && test(e); });
    };
    for (Level level : {LevelA, LevelB, LevelC}) {
        const std::span<const Ctl> fields = todaysPlanRow(level);
        std::size_t k = 0;
        // The subjects are walked once per level, and each is shown in the row of the level it
        // holds now. A subject raised from C to B therefore leaves the C row at the next redraw,
        // and the fields after it close up.
        for (SubjectIndex s : levels.subjects()) {
            // The check refuses a profile whose plans need more fields than a row has (PlanTooWide).
            if (levels.level(s) != level || k >= fields.size()) continue;
            const Ctl id = fields[k++];
            window[id].visible = true;
            window[id].text = Text(todays->catalogue.name(s));
            if (cameAs(s, [](const law::PlanEntry& e) { return e.origin == law::Origin::Direction; }))
                paint(id, FillMeaning::DirectionSubject);
            // Independent of the fill above: a direction subject that is also the pupil's choice
            // gets the direction's fill and the pupil's text colour together.
            if (cameAs(s, [&](const law::PlanEntry& e) { return law::isPupilsChoice(direction, e); })) {
                window.setFontColour(id, colours.ElectiveTextColour);
                window[id].ownChoiceInk = true;
            }
        }
    }
}

// Gives each slot one status, tested in this order: picked, being asked for now, passed without a
// pick, still to come, or not for this plan. The order matters, since a picked slot also counts as
// passed once the way has moved on.
void ChoiceSteps::ShowTodaysSlots() {
    const std::vector<law::WayPick> picks = way ? way->picks() : std::vector<law::WayPick>{};
    // The slot the way asks for now; past the last one once the way is finished.
    const std::optional<law::WayPosition> now = way ? way->step() : std::nullopt;
    // With three slots and the way asking for index 1, slot 0 is passed, slot 1 is current and
    // slot 2 lies ahead. A finished way gives 3, so all three are passed. Before the slots are
    // reached the value is 0, which means nothing by itself; atSlots keeps slot 0 from being shown
    // as current.
    const std::size_t slotNow = !now ? todays->slots.size()
                                : now->step == law::WayStep::Elective ? now->index
                                                                      : std::size_t{0};
    const bool atSlots = !now || now->step == law::WayStep::Elective;
    // The band's other fields stay hidden from the start (TodaysFormCreate).
    for (std::size_t j = 0; j < ElectiveSlotRows.size(); ++j) {
        const SlotRowFields& row = ElectiveSlotRows[j];
        const bool shown = j < todays->slots.size();
        window[row.name].visible = shown;
        window[row.fill].visible = shown;
        if (!shown) continue;
        const ElectiveSlot& slot = todays->slots[j];
        window[row.name].text = slot.name;
        Control& fill = window[row.fill];
        // Colour and text are reset on each redraw, so a slot whose pick was undone doesn't keep
        // the old subject or its elective colour.
        paint(row.fill, FillMeaning::Plain);
        fill.text.clear();
        if (!way) continue;
        // The step must be compared as well as the index, because other steps number their
        // positions too: an open level at index 0 is not the pick for slot 0.
        const auto picked = std::find_if(picks.begin(), picks.end(), [&](const law::WayPick& p) {
            return p.at.step == law::WayStep::Elective && p.at.index == j;
        });
        const bool passed = atSlots && slotNow > j;
        if (picked != picks.end()) {
            fill.text = fromUtf8(todays->catalogue.nameAt(picked->subject, picked->level));
            paint(row.fill, FillMeaning::Elective);
        } else if (atSlots && slotNow == j) {
            fill.text = U"Vælges nu i valgboksen";
        } else if (passed) {
            // The way went past this slot without a pick, so the slot has no place in the plan.
            fill.text = U"Ikke med i din plan";
        } else if (law::getsSlot(slot.audience, way->plan().levels(), state.SelectedArea, way->direction())) {
            // Judged by the levels the plan holds at this moment, so the answer for a later slot
            // can change from one pick to the next.
            fill.text = U"Vælges senere";
        } else {
            fill.text = slot.audience.continuationLanguage ? U"Kun med et fortsættersprog" : U"Ikke med i din plan";
        }
    }
}

// Fills the choice box, its heading and both memos for the step the way asks for. The explanation
// memo gets the last action first and then the reasons for items that can't be chosen.
void ChoiceSteps::ShowTodaysStep(const Text& lastAction) {
    Control& box = window[Ctl::ComboBox];
    box.items.clear();
    box.text = U"Vælg her";
    std::vector<Text>& instruction = window[Ctl::Memo].lines;
    std::vector<Text>& explanation = window[Ctl::Memo2].lines;
    instruction.clear();
    explanation.clear();
    if (!lastAction.empty()) explanation.push_back(lastAction);

    const std::optional<law::WayPosition> at = way ? way->step() : std::nullopt;
    // No step means either a finished way or no way at all. The box is disabled in both cases, and
    // the instruction tells them apart. Without a way, an enabled direction box is the sign that
    // an area has been chosen, and only then is the area's name shown.
    if (!at) {
        box.enabled = false;
        window[Ctl::Label2].text.clear();
        if (way)
            instruction.push_back(U"Alle valg er truffet, og din plan er færdig." + Text(LineBreak) +
                                  U"Du kan udskrive den under Print.");
        else if (window[Ctl::StudieretningComboBox].enabled)
            instruction.push_back(U"Under det grønne felt øverst kan du nu vælge en studieretning blandt skolens "
                                  U"udbud: " +
                                  todays->areaNames[state.SelectedArea] + U".");
        else
            instruction.push_back(U"Vælg først område for din ønskede studieretning øverst til venstre.");
        return;
    }

    const TodaysDirection& direction = todays->directions[way->direction()];
    const std::vector<law::WayPick> picks = way->picks();
    Text heading, ask;
    switch (at->step) {
    case law::WayStep::OpenLevel: {
        // The index counts open subjects alone. If the direction has a fixed subject followed by
        // two open ones, index 1 means the third subject: the fixed one never reaches the counter,
        // the first open one is compared as 0 and the second as 1.
        std::size_t open = 0;
        SubjectIndex asked = 0;
        for (const DirectionSubject& d : direction.subjects)
            if (d.open() && open++ == at->index) asked = d.subject;
        const Text subject(todays->catalogue.name(asked));
        heading = U"Niveau for " + subject;
        ask = U"Du skal vælge, på hvilket niveau du vil have studieretningsfaget " + subject + U".";
        break;
    }
    case law::WayStep::Language:
        heading = U"Andet fremmedsprog";
        ask = U"Du skal vælge dit andet fremmedsprog: et begyndersprog på A-niveau eller et fortsættersprog på "
              U"B-niveau.";
        break;
    case law::WayStep::Artistic:
        heading = U"Kunstnerisk fag";
        ask = U"Du skal vælge et kunstnerisk fag på C-niveau.";
        break;
    case law::WayStep::Science: {
        // An earlier science pick on the way changes the wording to ask for one more.
        const bool again = std::any_of(picks.begin(), picks.end(),
                                       [](const law::WayPick& p) { return p.at.step == law::WayStep::Science; });
        heading = U"Naturvidenskabeligt fag";
        ask = again ? U"Du skal vælge endnu et naturvidenskabeligt fag på C-niveau."
                    : U"Du skal vælge et naturvidenskabeligt fag på C-niveau.";
        break;
    }
    case law::WayStep::ScienceRaise:
        heading = U"Naturvidenskabeligt fag til B-niveau";
        ask = U"Du skal vælge et naturvidenskabeligt fag, som du løfter til B-niveau.";
        break;
    case law::WayStep::Elective: {
        const Text& slot = todays->slots[at->index].name;
        heading = slot;
        ask = U"Du skal vælge dit fag til " + slot +
              U": et nyt fag eller et fag, du allerede har, løftet et niveau.";
        break;
    }
    }
    // Only the heading is cut; the instruction below keeps a slot's name in full.
    window[Ctl::Label2].text = cutText(heading, 100);
    box.enabled = true;
    bool leftOut = false;
    // TodaysPick finds the chosen offer by comparing the box's text with this same nameAt text, so
    // the two must be built alike. If the items got another wording here, picks would no longer be
    // recognised.
    for (const law::WayOffer& offer : way->offers()) {
        if (offer.offered) {
            box.items.push_back(fromUtf8(todays->catalogue.nameAt(offer.subject, offer.level)));
        } else {
            explanation.push_back(fromUtf8(offer.reason));
            leftOut = true;
        }
    }
    box.dropDownCount = std::min(static_cast<int>(box.items.size()), MaxDropDownRows);
    instruction.push_back(ask);
    if (leftOut)
        instruction.push_back(U"Fag, som du ikke kan vælge her, står med grunden i feltet nederst til venstre.");
}

// TodaysPick calls this after the pick has succeeded, but with the step and the level held from
// before it. Read afterwards, the way would already be at the next step and the subject at its new
// level.
Text ChoiceSteps::pickExplanation(const law::WayPosition& at, SubjectIndex subject, Level level, Level from) const {
    const Text name = fromUtf8(todays->catalogue.nameAt(subject, level));
    // The clause naming the paragraph is added only for a step that has a rule; otherwise the
    // sentence ends after what was chosen.
    const auto served = [&](TextView what) {
        Text text = U"Du har valgt " + name + Text(what);
        if (const std::optional<law::Rule> rule = law::ruleOfStep(at.step))
            text += U", som " + paragraph(*rule) + U" kræver";
        return text + U".";
    };
    switch (at.step) {
    case law::WayStep::OpenLevel:
        return served(U" som studieretningsfag");
    case law::WayStep::Language:
        return served(U" som dit andet fremmedsprog");
    case law::WayStep::Artistic:
        return served(U" som kunstnerisk fag");
    case law::WayStep::Science:
        return served(U" som naturvidenskabeligt fag");
    case law::WayStep::ScienceRaise:
        return U"Du har løftet " + Text(todays->catalogue.name(subject)) + U" til B-niveau, som " +
               paragraph(law::Rule::R6) + U" kræver.";
    case law::WayStep::Elective:
        break;
    }
    // Only an elective gets this far, so at.index is an index into the slots.
    const Text& slot = todays->slots[at.index].name;
    // A subject not held before is described as new. For the others both levels are named by
    // letter, so a raise from C to B reads "fra C- til B-niveau".
    Text text = from == law::NotHeld
                    ? slot + U": du har valgt " + name + U" som nyt fag."
                    : slot + U": du har løftet " + Text(todays->catalogue.name(subject)) + U" fra " +
                          Text(1, LevelLetters[from]) + U"- til " + Text(1, LevelLetters[level]) + U"-niveau.";
    return text + U" Et valgfag følger bekendtgørelsens §§ 8, 12 og 13.";
}

}  // namespace fagmosaik
