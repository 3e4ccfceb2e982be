#pragma once
// What a screen reader sees of a panel: a button named by its caption whose
// press action runs what a click runs, checkable where the panel is (an area
// panel is checked while it is the chosen area). Qt's own interface gives a
// checkable button only a toggle action, which flips the state and runs no click.

namespace fagmosaik {

// Has Qt describe every TPanel this way; calling it again does nothing.
void installPanelAccessibility();

}  // namespace fagmosaik
