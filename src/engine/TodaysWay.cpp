// The handlers under today's rules: the same verbs as under the 2005 rules, planning
// through the pupil's way of the law module, which offers only items after which a legal
// final plan can still be reached.

#include "detail/ChoiceSteps.h"

namespace fagmosaik {
namespace {

// "2027-30": the year the pupils start and the year they finish, where the 2005 window
// names its school years.
Text schoolYears(int start) {
    const int end = (start + 3) % 100;
    return fromUtf8(std::to_string(start) + (end < 10 ? "-0" : "-") + std::to_string(end));
}

}  // namespace

const SchoolProfile ChoiceSteps::NoSchoolProfile{};

void ChoiceSteps::TodaysFormCreate() {
    ApplyAppearanceDefaults();
    settings.SchoolName = todays->schoolName;
    window[Ctl::BasisForm].text = U"Fagmosaik på " + todays->schoolName + U" " + schoolYears(todays->startYear);
    settings.NameOnPrintout = false;

    LayOutTodaysWindow();
    // Shown from the start: the slots and the explanation of each pick are in it.
    window[Ctl::BasisForm].top = 0;
    window[Ctl::BasisForm].height = 738;
    window[Menu::Slvalgboksvisningtil1].caption = U"Slå valgboksvisning fra";
    settings.BlockViewShown = true;

    ShowTodaysWay();
}

void ChoiceSteps::TodaysAreaPanelClick(AreaIndex area) {
    state.SelectedArea = area;
    MarkAreaPanel(area);
    way.reset();
    setFinished(false);
    std::vector<Text> directions;
    for (const TodaysDirection& d : todays->directions)
        if (d.area == area) directions.push_back(d.name);
    OfferDirections(todays->areaNames[area], std::move(directions));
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
