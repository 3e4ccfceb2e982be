/*
 * Binds the scrambling functions to the key phrase and name that the build generated, so callers
 * need not know the key.
 */
#include "SchoolName.h"

#include "profile/BuildSchoolName.h"  // generated from the build settings

namespace fagmosaik {

// A generated key or name that breaks the length rules stops the build here.
static_assert(generated::KeyLength == KeyPhraseLength);
static_assert(generated::ScrambledNameLength <= MaxSchoolNameLength);

TextView BuildScrambledSchoolName() {
    return TextView(generated::ScrambledName, generated::ScrambledNameLength);
}

Text UnscrambleText(TextView scrambled) {
    return UnscrambleText(scrambled, TextView(generated::Key, generated::KeyLength));
}

std::optional<Text> ScrambleText(TextView name) {
    return ScrambleText(name, TextView(generated::Key, generated::KeyLength));
}

}  // namespace fagmosaik
