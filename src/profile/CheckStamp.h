#pragma once
// The stamp of the whole check on a profile: a comment line at the top of the file with a
// hash of the rest of it and of the checks' version. The counsellor's page and the site's
// build stamp a profile that passed the whole check; the pupil's page plans only with a
// profile whose stamp matches its text. Verifying a hash costs the pupil nothing, where
// walking the profile again would cost every first visit the checker's module and a walk.
// The stamp says that the check ran on exactly this text, not who ran it: it keeps an
// unchecked or edited file from reaching pupils by mistake, and is no protection against
// a forged one.

#include <string>
#include <string_view>

namespace fagmosaik {

// Raise when the checks come to refuse something an earlier version passed, so that a
// stamp of that version no longer holds.
inline constexpr int CheckVersion = 1;

// The content with its stamp, any earlier stamp taken out. Call only for a profile that
// passed the whole check.
std::string withCheckStamp(std::string_view content);
// The content with any stamp taken out.
std::string withoutCheckStamp(std::string_view content);
// Whether the content opens with a stamp that matches the rest of it.
bool carriesCheckStamp(std::string_view content);

}  // namespace fagmosaik
