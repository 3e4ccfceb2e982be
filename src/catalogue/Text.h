#pragma once
// One text type for catalogue, profile and engine: a sequence of Unicode code
// points, so that positions and lengths count characters ("ø" is one). The
// program's texts are Windows-1252 texts; every character they hold maps to a
// single Windows-1252 byte (see toCp1252/fromCp1252). Qt converts at its boundary.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fagmosaik {

using Text = std::u32string;
using TextView = std::u32string_view;

Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

// Where the first byte stands that begins no UTF-8 character (a byte of another code
// page, a lead byte without its continuation, an overlong form ...); nothing when all
// of utf8 is UTF-8.
std::optional<std::size_t> firstNonUtf8Byte(std::string_view utf8);

// The first maxChars characters of text (all of it when shorter), fewer when
// the cut would split a letter from its accents, a flag or a joined emoji:
// the cut never splits a grapheme cluster (Graphemes.h).
Text cutText(TextView text, std::size_t maxChars);

// A control character: below 0x20, 0x7F and 0x80-0x9F. No text of the program
// can show one (toCp1252 maps them to bytes all the same).
bool isControlCharacter(char32_t c);

// The text as one line of characters that can be shown: each run of line breaks
// and tabs becomes one blank, so that words stay apart; every other control
// character is dropped.
Text plainLine(TextView text);

// The text with its first letter in upper case; a text that begins with anything
// else is returned as it is. Covers every letter of Windows-1252 (æ, ø and å too).
Text capitalized(TextView text);

// Windows-1252 byte of a character, or nothing when the code page lacks it.
// The five bytes the code page leaves undefined map to the C1 code points of
// the same value, so the mapping is a bijection between bytes and characters.
std::optional<std::uint8_t> toCp1252(char32_t c);
char32_t fromCp1252(std::uint8_t byte);

// value in hexadecimal digits, at least width of them (leading zeros), in upper or
// lower case. The web module has no printf: its formatting brings a locale along.
enum class HexCase : std::uint8_t { Upper, Lower };
std::string hexDigits(std::uint64_t value, std::size_t width, HexCase letters);

}  // namespace fagmosaik
