#pragma once
// The school's name is stored scrambled with a key phrase of 18 characters;
// both are build settings. The build generates the scrambled constant.

#include "catalogue/Text.h"

#include <optional>

namespace fagmosaik {

inline constexpr std::size_t KeyPhraseLength = 18;
inline constexpr std::size_t MaxSchoolNameLength = 100;

// The build's scrambled school name.
TextView BuildScrambledSchoolName();

// Plain text of a scrambled name, with the build's key phrase.
Text UnscrambleText(TextView scrambled);
// The same with an explicit key phrase of KeyPhraseLength characters.
Text UnscrambleText(TextView scrambled, TextView keyPhrase);

// A scrambled form of name that UnscrambleText turns back into name, or
// nothing when some character cannot be scrambled with the key.
std::optional<Text> ScrambleText(TextView name, TextView keyPhrase);
// The same with the build's key phrase: for a profile read at run time.
std::optional<Text> ScrambleText(TextView name);

}  // namespace fagmosaik
