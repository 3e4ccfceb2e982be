#pragma once
// What a screen reader sees of the window's own controls.
// - A panel is a button named by its caption whose press action runs what a
//   click runs, checkable where the panel is (an area panel is checked while it
//   is the chosen area). Qt's own interface gives a checkable button only a
//   toggle action, which flips the state and runs no click.
// - A combo box is named by its accessible name (its heading, or what a wish's
//   level box says) and gives its text as its value. Qt's own interface names a
//   combo box by its text on Linux.

namespace fagmosaik {

// Has Qt describe every TPanel and TComboBox, and every other combo box with an
// accessible name set before it is first asked for, this way; calling it again does nothing.
void installControlAccessibility();

}  // namespace fagmosaik
