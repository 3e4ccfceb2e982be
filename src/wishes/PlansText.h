#pragma once
// The final plans of a walk as text, so that the build can walk the built-in
// profile once and the program read the plans back at no cost. One line each:
//   D <area> <area caption> <direction>
//   P <A bits> <B bits> <C bits> <action>...   (after the D line of its direction)
// fields apart by tabs; an action is "p:TEXT" for a pick, "y:TEXT" or "n:TEXT" for a
// pick that asked the three-language question and its answer, "u:" for undo.
// Only what the wishes need is kept: no faults, states or steps. No Qt here.

#include "explore/Explorer.h"

#include <optional>
#include <string>
#include <string_view>

namespace fagmosaik::wishes {

std::string plansText(const explore::Report& report);
// The plans written by plansText. Precondition: text came from plansText.
explore::Report readPlansText(std::string_view text);

// One action of a path as plansText writes it ("p:Musik", "y:Fysik B", "u:"), and
// back; nothing for a field that is not one.
std::string actionText(const explore::Action& action);
std::optional<explore::Action> actionOfText(std::string_view field);

}  // namespace fagmosaik::wishes
