#pragma once
// What each control and each menu item of the main window does when a person
// uses it, the same in every front end: the verb of the engine it runs, or the
// window of the front end's own that it opens. A front end wires its handlers
// from these and knows no control or item by its name.

#include "MainWindowModel.h"
#include "PlanningState.h"

namespace fagmosaik {

enum class ControlAction : std::uint8_t {
    None,       // shows only
    Area,       // ChoiceEngine::AreaPanelClick with areaOf(id)
    Direction,  // ChoiceEngine::chooseDirection with the item picked from the list
    Pick,       // ChoiceEngine::pick with the item picked from the list
    Undo,       // ChoiceEngine::FortrydPanelClick
};
ControlAction controlAction(Ctl id);
// Precondition: controlAction(id) == ControlAction::Area.
AreaIndex areaOf(Ctl id);

enum class MenuAction : std::uint8_t {
    Submenu,    // holds other items
    Setting,    // ChoiceEngine::chooseSetting with the item
    Print,      // ChoiceEngine::AskNameForPrintout, then the printout's lines
    Close,      // ends the program
    Electives,  // opens Valgfagsoversigt
    Wishes,     // opens Find studieretning
    Guidance,   // opens Vejledning
    About,      // opens the About box
};
MenuAction menuAction(Menu id);

// The action's name, as front ends and their tools report it ("area", "setting", ...).
const char* actionName(ControlAction action);
const char* actionName(MenuAction action);

}  // namespace fagmosaik
