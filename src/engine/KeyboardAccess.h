#pragma once
// How the main window is worked without a mouse, the same in every front end:
// the order Tab follows, which controls are in view and may take the focus,
// and the menu's mnemonics.

#include "engine/MainWindowModel.h"

#include <span>

namespace fagmosaik {

// The controls that take the keyboard focus, in Tab order, the way a pupil
// works: the four areas, the direction box, the choice box, "Fortryd valg",
// the plan fields, the instruction field, then the block view. Every other
// control takes no focus: labels, group boxes, and the edits that only label
// (the block grid's row labels and the colour legend).
std::span<const Ctl> tabOrder();

// Whether the control lies wholly inside a client area of the given size, as
// the model places it. What is out of view must not take the focus.
bool inClientArea(const MainWindowModel& model, Ctl id, int clientWidth, int clientHeight);

// The letter that a menu item's mnemonic marks (its first occurrence in the
// caption, either case); letters differ among the items of one menu.
char32_t mnemonicOf(Menu id);

}  // namespace fagmosaik
