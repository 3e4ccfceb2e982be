#pragma once
// How the main window is worked without a mouse, the same in every front end:
// the order Tab follows, which controls are in view and may take the focus,
// the headings that name a box, the keys of a closed choice box, and the
// menu's mnemonics.

#include "engine/MainWindowModel.h"

#include <span>
#include <vector>

namespace fagmosaik {

// The controls that take the keyboard focus, in Tab order, the way a pupil
// works: the four areas, the direction box, the choice box, "Fortryd valg",
// the plan fields, the instruction field, then the block view. Every other
// control takes no focus: labels, group boxes, and the edits that only label
// (the block grid's row labels and the colour legend). Only controls the window has.
std::vector<Ctl> tabOrder(const MainWindowModel& window);

// The window's top-level controls in the order a pupil works through them, for
// a front end that shows them in one column: each heading above its box, the
// instruction beside the boxes before the plan, the block view last.
std::span<const Ctl> oneColumnOrder();

// Whether the control lies wholly inside a client area of the given size, as
// the model places it. What is out of view must not take the focus.
bool inClientArea(const MainWindowModel& model, Ctl id, int clientWidth, int clientHeight);

// What the window's outer bounds hold besides the client area on the platform
// the design was made for (frame, caption and menu bar): the client area is the
// outer size less these, so that the design's band at top 560 is out of view
// at height 612 and in view at 738.
inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 54;
// Whether the control lies wholly inside the window's client area as the model sizes it.
bool inView(const MainWindowModel& model, Ctl id);

// The box a heading names (Label4 the direction box, Label2 the choice box), if any.
std::optional<Ctl> boxNamedBy(Ctl heading);

// The keys of a closed choice box. None of them picks, so that a stray key
// cannot throw a plan away: Up and Down open the list, where the arrows move
// the highlight until Return or a click picks; every other key leaves the
// choice as it is.
enum class BoxKey : std::uint8_t { Up, Down, PageUp, PageDown, Home, End, Letter };
bool opensList(BoxKey key);
// The key's name as the web's key events give it ("ArrowUp"); a letter has none.
const char* keyName(BoxKey key);

// The letter that a menu item's mnemonic marks (its first occurrence in the
// caption, either case); letters differ among the items of one menu.
char32_t mnemonicOf(Menu id);

}  // namespace fagmosaik
