#include "catalogue/Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace fagmosaik {
namespace {

using namespace std::string_literals;

TEST(Cp1252, EveryByteHasItsOwnCharacterAndMapsBack) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = fromCp1252(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares its character";
        EXPECT_EQ(toCp1252(c), std::optional<std::uint8_t>(static_cast<std::uint8_t>(b))) << "byte " << b;
    }
}

struct ByteCase {
    const char* name;
    std::uint8_t byte;
    char32_t character;
};

class Cp1252Bytes : public testing::TestWithParam<ByteCase> {};

TEST_P(Cp1252Bytes, MapsBothWays) {
    EXPECT_EQ(fromCp1252(GetParam().byte), GetParam().character);
    EXPECT_EQ(toCp1252(GetParam().character), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Table, Cp1252Bytes,
                         testing::Values(ByteCase{"nul", 0x00, U'\0'}, ByteCase{"letterA", 0x41, U'A'},
                                         ByteCase{"delete", 0x7F, 0x7F}, ByteCase{"euro", 0x80, U'€'},
                                         ByteCase{"undefined81", 0x81, 0x81}, ByteCase{"lowQuote", 0x82, U'‚'},
                                         ByteCase{"undefined8D", 0x8D, 0x8D}, ByteCase{"undefined8F", 0x8F, 0x8F},
                                         ByteCase{"undefined90", 0x90, 0x90}, ByteCase{"enDash", 0x96, U'–'},
                                         ByteCase{"tradeMark", 0x99, U'™'}, ByteCase{"undefined9D", 0x9D, 0x9D},
                                         ByteCase{"yDiaeresis9F", 0x9F, U'Ÿ'}, ByteCase{"nbsp", 0xA0, 0xA0},
                                         ByteCase{"ae", 0xE6, U'æ'}, ByteCase{"oSlash", 0xF8, U'ø'},
                                         ByteCase{"aRing", 0xE5, U'å'}, ByteCase{"yDiaeresisFF", 0xFF, U'ÿ'}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Cp1252, CharactersOutsideTheCodePageHaveNoByte) {
    // U+0080 is not a character of the code page: its byte stands for the euro sign.
    for (char32_t c :
         {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x3A9}, char32_t{0xFFFD}, char32_t{0x1F600}})
        EXPECT_FALSE(toCp1252(c).has_value()) << std::hex << static_cast<unsigned>(c);
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    Text text;
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesToCharactersAndEncodesBack) {
    EXPECT_EQ(fromUtf8(GetParam().utf8), GetParam().text);
    EXPECT_EQ(toUtf8(GetParam().text), GetParam().utf8);
    EXPECT_EQ(firstNonUtf8Byte(GetParam().utf8), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8,
                         testing::Values(Utf8Case{"empty", "", U""}, Utf8Case{"ascii", "Dansk A", U"Dansk A"},
                                         Utf8Case{"twoBytes", "Forts\xC3\xA6tter", U"Fortsætter"},
                                         Utf8Case{"threeBytes", "\xE2\x82\xAC\xE2\x80\x93", U"€–"},
                                         Utf8Case{"fourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         Utf8Case{"highestCharacter", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                                         Utf8Case{"replacementCharacter", "\xEF\xBF\xBD", U"\uFFFD"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Utf8, DanishLettersCountAsOneCharacterEach) {
    EXPECT_EQ(fromUtf8("Idr\xC3\xA6t").size(), 5u);
}

struct InvalidUtf8Case {
    const char* name;
    std::string utf8;
    Text text;
    std::size_t firstBadByte;
};

class InvalidUtf8 : public testing::TestWithParam<InvalidUtf8Case> {};

TEST_P(InvalidUtf8, BecomesReplacementCharactersAndIsFound) {
    EXPECT_EQ(fromUtf8(GetParam().utf8), GetParam().text);
    EXPECT_EQ(firstNonUtf8Byte(GetParam().utf8), GetParam().firstBadByte);
}

INSTANTIATE_TEST_SUITE_P(Table, InvalidUtf8,
                         testing::Values(InvalidUtf8Case{"strayContinuation", "a\x80z", U"a\uFFFDz", 1},
                                         InvalidUtf8Case{"invalidLead", "\xFF", U"\uFFFD", 0},
                                         InvalidUtf8Case{"truncatedAtEnd", "ab\xC3", U"ab\uFFFD", 2},
                                         InvalidUtf8Case{"truncatedBeforeAscii",
                                                         "\xE2\x82"
                                                         "A",
                                                         U"\uFFFDA", 0},
                                         InvalidUtf8Case{"overlong", "\xC0\xAF", U"\uFFFD", 0},
                                         InvalidUtf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD", 0},
                                         InvalidUtf8Case{"beyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD", 0},
                                         // "Nørre" saved in Windows-1252, after a character that is UTF-8.
                                         InvalidUtf8Case{"cp1252AfterUtf8", "\xC3\xA6 N\xF8rre", U"æ N\uFFFDrre", 4}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Utf8, UnencodableCodePointsBecomeReplacementCharacter) {
    const Text text{char32_t{0xD800}, U'x', char32_t{0x110000}};
    EXPECT_EQ(toUtf8(text),
              "\xEF\xBF\xBD"
              "x"
              "\xEF\xBF\xBD");
}

struct CutCase {
    const char* name;
    Text text;
    std::size_t maxChars;
    Text cut;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

TEST(Capitalized, RaisesTheFirstLetterOfEveryAlphabetTheProfileCanUse) {
    const std::pair<Text, Text> cases[] = {
        {U"naturvidenskabelige", U"Naturvidenskabelige"},
        {U"æstetiske", U"Æstetiske"},
        {U"økonomiske", U"Økonomiske"},
        {U"åbne", U"Åbne"},
        {U"šumava", U"Šumava"},
        {U"ÿ", U"\u0178"},
        {U"Sproglige", U"Sproglige"},  // already upper case: unchanged
        {U"3. område", U"3. område"},  // no letter first: unchanged
        {U"÷", U"÷"},                  // the one Latin-1 sign among the letters
        {U"", U""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(capitalized(in), out) << toUtf8(in);
}

const CutCase CutCases[] = {
    {"Shorter", U"Græsk", 100, U"Græsk"},
    {"Exact", U"Græsk", 5, U"Græsk"},
    {"Windows1252CountsCharacters", U"Græsk", 3, U"Græ"},
    {"Empty", U"", 0, U""},
    {"HundredOfWindows1252", Text(100, U'ø') + U"x", 100, Text(100, U'ø')},
    {"AccentStaysWithItsLetter", U"Cafe\u0301 nu", 4, U"Caf"},
    {"AccentKeptWhole", U"Cafe\u0301 nu", 5, U"Cafe\u0301"},
    {"HalfAFlag", U"DK \U0001F1E9\U0001F1F0\U0001F1E9\U0001F1F0", 4, U"DK "},
    {"SecondFlagHalved", U"DK \U0001F1E9\U0001F1F0\U0001F1E9\U0001F1F0", 6, U"DK \U0001F1E9\U0001F1F0"},
    {"SkinTone", U"\U0001F44D\U0001F3FD!", 1, U""},
    {"JoinedEmoji", U"a\U0001F468\u200D\U0001F469\u200D\U0001F467", 4, U"a"},
    {"HangulJamo", U"\u1100\u1161\u11A8", 2, U""},
    {"CrLf", U"a\r\nb", 2, U"a"},
};

class CutText : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutText, KeepsAtMostTheCharactersAndNeverSplitsALetter) {
    EXPECT_EQ(cutText(GetParam().text, GetParam().maxChars), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutText, ::testing::ValuesIn(CutCases),
                         [](const ::testing::TestParamInfo<CutCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(ControlCharacter, CoversTheC0AndC1RangesAndDelete) {
    for (char32_t c : {char32_t{0x00}, char32_t{0x1B}, char32_t{0x1F}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x9F}})
        EXPECT_TRUE(isControlCharacter(c)) << std::hex << static_cast<unsigned>(c);
    for (char32_t c : {char32_t{0x20}, char32_t{0x7E}, char32_t{0xA0}, char32_t{0x2028}, char32_t{0x1F600}})
        EXPECT_FALSE(isControlCharacter(c)) << std::hex << static_cast<unsigned>(c);
}

struct PlainLineCase {
    const char* name;
    Text text;
    Text line;
};

const PlainLineCase PlainLineCases[] = {
    {"Unchanged", U"Ida Holm 1.x", U"Ida Holm 1.x"},
    {"NulAndEscapeDropped", U"Ida\0Holm\x1B[31m"s, U"IdaHolm[31m"},
    {"DeleteAndC1Dropped", U"x\x7Fy\x9Fz", U"xyz"},
    {"LineBreakBecomesBlank", U"Ida\nHolm", U"Ida Holm"},
    {"CrLfIsOneBlank", U"Ida\r\nHolm", U"Ida Holm"},
    {"NextLineBecomesBlank", U"Ida\x85Holm", U"Ida Holm"},
    {"BreaksAroundADroppedControlAreOneBlank", U"Ida\n\x1B\tHolm", U"Ida Holm"},
    {"UnicodeLineSeparators", U"a\u2028b\u2029c", U"a b c"},
    {"FormFeedAndVerticalTab", U"a\fb\vc", U"a b c"},
    {"GreekEmojiAndAccentsKept", U"Αλφα 😀 🇩🇰 Cafe\u0301", U"Αλφα 😀 🇩🇰 Cafe\u0301"},
    {"OnlyControls", U"\x01\x02\x1B", U""},
};

class PlainLine : public ::testing::TestWithParam<PlainLineCase> {};

TEST_P(PlainLine, KeepsWhatCanBeShownOnOneLine) {
    EXPECT_EQ(plainLine(GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainLine, ::testing::ValuesIn(PlainLineCases),
                         [](const ::testing::TestParamInfo<PlainLineCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// The reports' byte and code point numbers, the stamp's hash and the page's colours.
TEST(HexDigits, PadsToTheWidthAndKeepsEveryDigitBeyondIt) {
    EXPECT_EQ(hexDigits(0, 4, HexCase::Upper), "0000");
    EXPECT_EQ(hexDigits(0, 0, HexCase::Lower), "0");
    EXPECT_EQ(hexDigits(0xE6, 2, HexCase::Upper), "E6");
    EXPECT_EQ(hexDigits(0x1F600, 4, HexCase::Upper), "1F600");
    EXPECT_EQ(hexDigits(0x0a0b0c, 6, HexCase::Lower), "0a0b0c");
    EXPECT_EQ(hexDigits(0xFFFF'FFFF'FFFF'FFFFull, 16, HexCase::Lower), "ffffffffffffffff");
}

}  // namespace
}  // namespace fagmosaik
