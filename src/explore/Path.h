#pragma once
// A pupil's way through the planner as data: the area, the direction, each
// picked line and each undo, with the answer to the three-language question
// where a pick asked it. The walk finds paths; "Vis i planen" and the tests
// click them (ClickPath.h). No Qt here.

#include "catalogue/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fagmosaik::explore {

// One thing the pupil does.
struct Action {
    enum class Kind : std::uint8_t { Area, Direction, Pick, Undo };
    Kind kind;
    Text text;  // the area panel's caption, the direction's text or the picked line; empty for undo
    // The answer to the three-language question, when the pick asked it.
    std::optional<bool> threeLanguageAnswer;
    friend bool operator==(const Action&, const Action&) = default;
};
using Path = std::vector<Action>;

// How a path text says the answer to the three-language question after the
// pick that asked it; with both empty it is left out.
struct AnswerWords {
    TextView yes, no;
};
// The path in the pupil's words: each picked line, "Fortryd valg" for an undo.
Text pathText(const Path& path, TextView separator, AnswerWords answers = {});

}  // namespace fagmosaik::explore
