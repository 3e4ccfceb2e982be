// The scrambling of the school's name. Kept apart from the profile so that the
// build's name generator can use it before the scrambled constant exists.

#include "SchoolName.h"

#include <algorithm>
#include <cstdint>

namespace fagmosaik {

namespace {

// A stored text has a length byte; characters after the 255th are not read.
// School names hold at most 100, so the key (270 characters) never runs out.
constexpr std::size_t MaxScrambledLength = 255;
constexpr int KeyRepetitions = 15;
// Stand-in byte for a character the code page lacks.
constexpr std::uint8_t Unmappable = '?';

int byteOf(char32_t c) {
    return toCp1252(c).value_or(Unmappable);
}

// The key phrase repeated; 270 characters for a key of 18, more than any input.
Text scrambleKey(TextView keyPhrase) {
    Text key;
    for (int i = 0; i < KeyRepetitions; ++i) key += keyPhrase;
    return key;
}

// Key byte at a 0-based position; 0 past the end, which only a short key reaches.
int keyByte(TextView key, std::size_t i) {
    return i < key.size() ? byteOf(key[i]) : 0;
}

std::uint8_t unscrambleByte(int input, int key) {
    int d = input - key;
    if (d < 32) d += 223;
    return static_cast<std::uint8_t>(((d % 256) + 256) % 256);
}

bool isPrintable(int byte) {
    return byte >= 32 && byte != 127 && byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

// A byte that unscrambles to plain with the key byte; printable ones first.
std::optional<int> scrambleByte(int plain, int key) {
    std::optional<int> fallback;
    for (int c = 0; c < 256; ++c) {
        if (unscrambleByte(c, key) != plain) continue;
        if (isPrintable(c)) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

}  // namespace

Text UnscrambleText(TextView scrambled, TextView keyPhrase) {
    const Text key = scrambleKey(keyPhrase);
    const std::size_t length = std::min(scrambled.size(), MaxScrambledLength);
    Text plain;
    plain.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        plain.push_back(fromCp1252(unscrambleByte(byteOf(scrambled[i]), keyByte(key, i))));
    return plain;
}

std::optional<Text> ScrambleText(TextView name, TextView keyPhrase) {
    if (name.size() > MaxScrambledLength) return std::nullopt;
    const Text key = scrambleKey(keyPhrase);
    Text scrambled;
    scrambled.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto plain = toCp1252(name[i]);
        if (!plain) return std::nullopt;
        const auto c = scrambleByte(*plain, keyByte(key, i));
        if (!c) return std::nullopt;
        scrambled.push_back(fromCp1252(static_cast<std::uint8_t>(*c)));
    }
    return scrambled;
}

}  // namespace fagmosaik
