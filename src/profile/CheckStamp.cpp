/*
 * Puts a stamp line with a hash on top of a profile, takes it off and verifies it. The three
 * public functions all go through split, which parts the hash from the rest of the content. The
 * hash covers that rest and never the stamp, so stamping twice gives the same text.
 */
#include "CheckStamp.h"

#include "catalogue/Text.h"

#include <cstdint>

namespace fagmosaik {
namespace {

constexpr std::string_view StampStart = "# Tjekket med Fagmosaik: ";

// FNV-1a, 64 bits, over the checks' version and the content.
std::string hashOf(std::string_view content) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    const auto mix = [&](std::string_view bytes) {
        for (const char c : bytes) {
            // Without the cast, bytes above 127 would sign-extend where char is signed and give
            // another hash.
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001B3u;
        }
    };
    mix("fagmosaik-tjek-" + std::to_string(CheckVersion) + "\n");
    mix(content);
    return hexDigits(hash, 16, HexCase::Lower);
}

// The first line, when it is a stamp: its hash; the rest of the content beside it.
struct Split {
    std::string_view hash;
    std::string_view rest;
};

Split split(std::string_view content) {
    if (!content.starts_with(StampStart)) return {{}, content};
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    // Lets a stamp still be read when its line ends in CRLF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return {line.substr(StampStart.size()), end == std::string_view::npos ? std::string_view() : content.substr(end + 1)};
}

}  // namespace

std::string withCheckStamp(std::string_view content) {
    const std::string_view rest = split(content).rest;
    return std::string(StampStart) + hashOf(rest) + "\n" + std::string(rest);
}

std::string withoutCheckStamp(std::string_view content) {
    return std::string(split(content).rest);
}

bool carriesCheckStamp(std::string_view content) {
    const Split s = split(content);
    return !s.hash.empty() && s.hash == hashOf(s.rest);
}

}  // namespace fagmosaik
