#include "Text.h"

#include "Graphemes.h"

#include <algorithm>
#include <array>

namespace fagmosaik {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Characters of the bytes 0x80..0x9F; the five bytes the code page leaves
// undefined keep their own value so that every byte has a character.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at utf8[pos]; advances pos past what it consumed.
char32_t decodeOne(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) return lead;

    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return ReplacementCharacter;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= utf8.size() || !isContinuation(static_cast<unsigned char>(utf8[pos]))) return ReplacementCharacter;
        c = (c << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return ReplacementCharacter;
    return c;
}

}  // namespace

Text fromUtf8(std::string_view utf8) {
    Text text;
    text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) text.push_back(decodeOne(utf8, pos));
    return text;
}

std::optional<std::size_t> firstNonUtf8Byte(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        // A replacement character written as such is UTF-8; one that decoding gave is not.
        if (decodeOne(utf8, pos) == ReplacementCharacter && utf8.substr(start, pos - start) != "\xEF\xBF\xBD")
            return start;
    }
    return std::nullopt;
}

std::string hexDigits(std::uint64_t value, std::size_t width, HexCase letters) {
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (; value != 0 || text.size() < std::max<std::size_t>(width, 1); value >>= 4) text += digits[value & 0xFu];
    std::reverse(text.begin(), text.end());
    return text;
}

std::string toUtf8(TextView text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = ReplacementCharacter;
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

Text cutText(TextView text, std::size_t maxChars) {
    std::size_t end = std::min(maxChars, text.size());
    while (!isGraphemeBoundary(text, end)) --end;
    return Text(text.substr(0, end));
}

bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

Text plainLine(TextView text) {
    // Tab, line feed, vertical tab, form feed, carriage return, next line, and
    // the line and paragraph separators, which Qt breaks a drawn line at.
    auto breaksLine = [](char32_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; };
    Text line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char32_t c : text) {
        if (breaksLine(c)) {
            if (!inBreak) line.push_back(U' ');
            inBreak = true;
        } else if (!isControlCharacter(c)) {
            line.push_back(c);
            inBreak = false;
        }
    }
    return line;
}

Text capitalized(TextView text) {
    Text result(text);
    if (result.empty()) return result;
    char32_t& first = result.front();
    if ((first >= U'a' && first <= U'z') || (first >= 0xE0 && first <= 0xFE && first != 0xF7)) {
        first -= 0x20;  // Latin-1 keeps its capitals 32 code points below
    } else if (first == 0x0161 || first == 0x0153 || first == 0x017E) {
        first -= 1;  // š, œ, ž
    } else if (first == 0xFF) {
        first = 0x0178;  // ÿ
    }
    return result;
}

std::optional<std::uint8_t> toCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
    const auto* found = std::find(Cp1252High.begin(), Cp1252High.end(), c);
    if (found == Cp1252High.end()) return std::nullopt;
    return static_cast<std::uint8_t>(0x80 + (found - Cp1252High.begin()));
}

char32_t fromCp1252(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return Cp1252High[byte - 0x80];
    return byte;
}

}  // namespace fagmosaik
