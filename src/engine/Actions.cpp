#include "Actions.h"

#include <algorithm>
#include <cassert>

namespace fagmosaik {

ControlAction controlAction(Ctl id) {
    if (std::find(AreaPanels.begin(), AreaPanels.end(), id) != AreaPanels.end()) return ControlAction::Area;
    switch (id) {
    case Ctl::StudieretningComboBox:
        return ControlAction::Direction;
    case Ctl::ComboBox:
        return ControlAction::Pick;
    case Ctl::FortrydPanel:
        return ControlAction::Undo;
    default:
        return ControlAction::None;
    }
}

AreaIndex areaOf(Ctl id) {
    const auto* found = std::find(AreaPanels.begin(), AreaPanels.end(), id);
    assert(found != AreaPanels.end());
    return static_cast<AreaIndex>(found - AreaPanels.begin());
}

MenuAction menuAction(Menu id) {
    switch (id) {
    case Menu::Hjlp1:
    case Menu::Farvevalg1:
    case Menu::Farver1:
    case Menu::Skrifttype1:
        return MenuAction::Submenu;
    case Menu::Luk1:
        return MenuAction::Close;
    case Menu::Filer1:
        return MenuAction::Electives;
    case Menu::FindStudieretning1:
        return MenuAction::Wishes;
    case Menu::Vejledning1:
        return MenuAction::Guidance;
    case Menu::Om1:
        return MenuAction::About;
    case Menu::Print1:
        return MenuAction::Print;
    default:
        return MenuAction::Setting;
    }
}

const char* actionName(ControlAction action) {
    switch (action) {
    case ControlAction::None:
        break;
    case ControlAction::Area:
        return "area";
    case ControlAction::Direction:
        return "direction";
    case ControlAction::Pick:
        return "pick";
    case ControlAction::Undo:
        return "undo";
    }
    return "none";
}

const char* actionName(MenuAction action) {
    switch (action) {
    case MenuAction::Submenu:
        break;
    case MenuAction::Setting:
        return "setting";
    case MenuAction::Print:
        return "print";
    case MenuAction::Close:
        return "close";
    case MenuAction::Electives:
        return "electives";
    case MenuAction::Wishes:
        return "wishes";
    case MenuAction::Guidance:
        return "guidance";
    case MenuAction::About:
        return "about";
    }
    return "submenu";
}

}  // namespace fagmosaik
