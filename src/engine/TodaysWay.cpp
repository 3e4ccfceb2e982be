// The handlers under today's rules: the same verbs as under the 2005 rules, planning
// through the pupil's way of the law module, which offers only items after which a legal
// final plan can still be reached.

#include "detail/ChoiceSteps.h"

#include <cstdio>

namespace fagmosaik {
namespace {

// "2027-30": the year the pupils start and the year they finish, where the 2005 window
// names its school years.
Text schoolYears(int start) {
    char years[32];
    std::snprintf(years, sizeof years, "%d-%02d", start, (start + 3) % 100);
    return fromUtf8(years);
}

// Four fields a line, wide enough for the longer names of today's catalogue
// ("Design og arkitektur", "Spansk fortsætter").
constexpr int FieldsPerLine = 4;
constexpr int FieldWidth = 157;
constexpr int FieldStep = 159;
constexpr int LineStep = 28;

void layOutRow(MainWindowModel& window, std::initializer_list<Ctl> fields) {
    int k = 0;
    for (Ctl id : fields) {
        Control& field = window[id];
        field.left = 12 + FieldStep * (k % FieldsPerLine);
        field.top = 32 + LineStep * (k / FieldsPerLine);
        field.width = FieldWidth;
        field.readOnly = true;  // the way decides every subject; there is nothing to type
        ++k;
    }
}

}  // namespace

const SchoolProfile ChoiceSteps::NoSchoolProfile{};

void ChoiceSteps::TodaysFormCreate() {
    ApplyAppearanceDefaults();
    settings.SchoolName = todays->schoolName;
    window[Ctl::BasisForm].text = U"Fagmosaik på " + todays->schoolName + U" " + schoolYears(todays->startYear);
    settings.NameOnPrintout = false;

    // The plan: two lines at A and B, three at C, and a one-line Grundforløb below.
    layOutRow(window, {Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit, Ctl::Afag5Edit, Ctl::Afag6Edit,
                       Ctl::Afag7Edit, Ctl::Afag8Edit});
    layOutRow(window, {Ctl::Bfag1Edit, Ctl::Bfag2Edit, Ctl::Bfag3Edit, Ctl::Bfag4Edit, Ctl::Bfag5Edit, Ctl::Bfag6Edit,
                       Ctl::Bfag7Edit, Ctl::Bfag8Edit});
    layOutRow(window, {Ctl::CFag1Edit, Ctl::Cfag2Edit, Ctl::Cfag3Edit, Ctl::Cfag4Edit, Ctl::Cfag5Edit, Ctl::Cfag6Edit,
                       Ctl::Cfag7Edit, Ctl::Cfag8Edit, Ctl::Cfag9Edit, Ctl::Cfag10Edit, Ctl::Edit1});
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
    for (Ctl id : window.children(Ctl::ValgboksGroupBox)) window[id].visible = false;
    window[Ctl::KodeGroupBox].text = U"Farvekode";
    window[Ctl::NaturEdit].visible = false;  // today's plan marks no science of its own
    // Shown from the start: the slots and the explanation of each pick are in it.
    window[Ctl::BasisForm].top = 0;
    window[Ctl::BasisForm].height = 738;
    window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning fra";
    settings.BlockViewShown = true;
    // The wishes window finds plans under the 2005 rules only, so far.
    window[Menu::FindStudieretning1].enabled = false;

    ShowTodaysWay();
}

void ChoiceSteps::TodaysAreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    for (Ctl panel : window.children(Ctl::GroupBox1)) {
        window.setFontStyle(panel, {});
        window[panel].lowered = false;
    }
    window[AreaPanels[area]].lowered = true;
    window.setFontStyle(AreaPanels[area], {.bold = true});
    for (Ctl label : {Ctl::Label3, Ctl::Label2, Ctl::Label5}) window.setColour(label, colours.ChoiceLabelColour);
    window.setColour(Ctl::Label4, clLime);

    way.reset();
    setFinished(false);
    settings.PlanOnScreen = false;
    window[Ctl::Label4].text = todays->areaNames[area];
    window[Ctl::Label3].text = U"Der kan altid vælges et andet område ";
    window[Ctl::Label5].text.clear();
    Control& directions = window[Ctl::StudieretningComboBox];
    directions.items.clear();
    directions.text = U"Vælg her";
    for (const TodaysDirection& d : todays->directions)
        if (d.area == area) directions.items.push_back(d.name);
    directions.enabled = true;
    ShowTodaysWay();
}

void ChoiceSteps::TodaysDirectionClick() {
    const Text& name = window[Ctl::StudieretningComboBox].text;
    for (std::size_t d = 0; d < todays->directions.size(); ++d) {
        if (todays->directions[d].area != state.SelectedArea || todays->directions[d].name != name) continue;
        way.emplace(*todays, d);
        settings.PlanOnScreen = true;
        window.setColour(Ctl::Label2, clLime);
        window[Ctl::Label5].text = U"De følgende valg foretages i boxen lige her over";
        ShowTodaysWay();
        return;
    }
}

void ChoiceSteps::TodaysPick() {
    if (!way) return;
    const Text line = window[Ctl::ComboBox].text;
    const std::optional<law::WayPosition> at = way->step();
    for (const law::WayOffer& offer : way->offers()) {
        if (!offer.offered || fromUtf8(todays->catalogue.nameAt(offer.subject, offer.level)) != line) continue;
        const Level from = way->plan().levels().level(offer.subject);
        if (!way->pick(offer.subject, offer.level)) break;
        ShowTodaysWay(pickExplanation(*at, offer.subject, offer.level, from));
        return;
    }
    // A line that is no offered item is no pick: the box shows the step again.
    ShowTodaysWay();
}

void ChoiceSteps::TodaysUndo() {
    // Between an area click and the next direction there is no plan on screen to take back from.
    if (!way || !settings.PlanOnScreen || !way->undo()) return;
    ShowTodaysWay(U"Dit sidste valg er taget tilbage.");
}

}  // namespace fagmosaik
