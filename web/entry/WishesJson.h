#pragma once
// "Find studieretning" for the page, as JSON: the subjects a pupil can wish
// for, and the directions, picks and plans that meet the wishes, with the
// lines the window shows below them (wishes/WishTexts.h).

#include "wishes/Wishes.h"

#include <optional>
#include <string>

namespace fagmosaik::web {

// {"levels": ["–", "C", "B", "A"], "subjects": [{"name": "Fysik", "choices": ["Fysik: intet ønske", ...]}, ...]}
// with the subjects in the finder's order; "choices" are the screen reader's names
// of a subject's box at each level, in the order of wishes::Wish, up to the
// highest level some plan of the school holds the subject at.
std::string wishSubjectsJson(const wishes::Finder& finder);

// A found plan's picks as one opaque text for the page to hand back ("Vis i
// planen"): the actions as the built-in plans' text writes them
// (wishes/PlansText.h), apart by tabs.
std::string pathToken(const explore::Path& path);
// Nothing when the text is not such a token.
std::optional<explore::Path> pathOfToken(std::string_view token);

// levels: one wish per subject of the finder, in its order. selected: the chosen match, if any.
std::string wishAnswerJson(const wishes::Finder& finder, const wishes::WishList& wishes,
                           std::optional<std::size_t> selected);

}  // namespace fagmosaik::web
