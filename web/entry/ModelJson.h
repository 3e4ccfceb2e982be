#pragma once

#include "engine/WindowTexts.h"
// What the page renders, as one JSON object: every control of the main window
// with its design place, text, items, colours and font as shown (CSS colours),
// flags, the engine's words for a screen reader, its action, whether it is in
// view and takes typing, the box a heading names, whether it is the
// instruction or the plan and, for a block, what it stands for; the menu with
// its mnemonics and actions; the Tab order and the one-column order; the
// client area's size; what the keys of a closed choice box do; whether the
// plan is finished; and the questions and outcomes of an action. The page
// applies no rule: it draws this and wires each control from its action.

#include "Planner.h"

#include <string>

namespace fagmosaik::web {

// A colour as CSS writes it: "#rrggbb".
std::string cssColour(Colour colour);
// The colour a CSS "#rrggbb" writes; nothing for any other text.
std::optional<Colour> colourOfCss(std::string_view css);

std::string modelJson(const Session& session);
// The secondary windows' texts (WindowTexts.h) and the school's electives by level.
std::string windowTextsJson(const ElectiveLists& lists);
std::string outcomeJson(const Outcome& outcome);

}  // namespace fagmosaik::web
