#pragma once
// Where one user-perceived character (a grapheme cluster: a letter with its
// accents, a flag, an emoji with its skin tone or joined emoji) ends, after
// the Unicode grapheme rules as Qt applies them: CR LF, Hangul syllables,
// marks and joiners, conjuncts of Brahmic scripts, emoji joined by ZWJ, and
// pairs of regional indicators (flags). Prepended
// concatenation marks (a few Arabic and Brahmi signs) are not treated.

#include "Text.h"

namespace fagmosaik {

// True when a grapheme cluster ends between text[pos - 1] and text[pos]; also
// at the ends of the text (pos 0 and text.size()).
bool isGraphemeBoundary(TextView text, std::size_t pos);

}  // namespace fagmosaik
