#pragma once
// Seeded school profiles for the tests and the soak: four areas of one to five
// directions from the catalogue's subjects and levels, open subjects with their
// candidates, natural sciences and artistic subjects on the slots, random offers,
// school rules and requirements. Some are instead a real school's profile with a few
// small edits: two directions swapped, a direction moved to another area, an offered
// subject dropped or added, a level changed, a list in another order. Only profiles
// that pass the static checks are handed out.

#include "Choices.h"
#include "ProfileModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fagmosaik::randomprofile {

// A real school's profile that generated ones may be edits of.
struct BaseProfile {
    std::string name;  // its file name, for the origin
    ProfileModel profile;
};

// The profiles at paths that read without errors; the others are left out.
std::vector<BaseProfile> readBases(const std::vector<std::string>& paths);

// How large a new profile may grow: the soak's as large as a file may be, the tests' small
// enough that a few dozen walks under the sanitizers take a minute or two.
enum class Size { Full, Small };

struct Draft {
    ProfileModel profile;
    std::string origin;  // "ny profil", or the base and its edits in words
};

// One profile as the choices make it; it may fail the static checks.
Draft draftProfile(Choices& choices, std::span<const BaseProfile> bases, Size size = Size::Full);

// Whether the checks that need no pupil's path find no error (warnings are allowed).
bool passesStaticChecks(const std::string& toml);

struct GeneratedProfile {
    std::uint64_t seed = 0;
    int attempt = 0;  // how many drafts of the seed failed the static checks before this one
    std::string origin;
    std::string toml;  // opens with a comment naming seed, attempt and origin
};

// The first draft of the seed that passes the static checks, each attempt from its own
// choices; none when a thousand attempts all fail.
std::optional<GeneratedProfile> generateProfile(std::uint64_t seed, std::span<const BaseProfile> bases,
                                                Size size = Size::Full);

// The small profile a fuzzer's input makes, each byte a choice (fuzz/WalkFuzzer.cpp), as a
// file opening with its origin; it may fail the static checks.
std::string fuzzedProfile(std::span<const std::uint8_t> bytes, std::span<const BaseProfile> bases);

}  // namespace fagmosaik::randomprofile
