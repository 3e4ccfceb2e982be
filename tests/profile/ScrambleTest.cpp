#include "profile/ProfileFile.h"
#include "profile/SchoolName.h"
#include "profile/SchoolProfile.h"

#include <gtest/gtest.h>

#include <set>

namespace fagmosaik {
namespace {

const Text DefaultKey = U"Lindetræ ved åen 7";
const Text KeyOfA(18, U'A');

Text repeated(char32_t c, std::size_t n) {
    return Text(n, c);
}

TEST(BuildSchoolName, UnscramblesToTheNameInTheProfileFile) {
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_TEST_PROFILE);
    ASSERT_TRUE(read.document && read.document->schoolName);
    const Text configured = read.document->schoolName->text;
    EXPECT_EQ(UnscrambleText(BuildScrambledSchoolName()), configured);
    EXPECT_EQ(BuildScrambledSchoolName().size(), configured.size());
    EXPECT_LE(BuildScrambledSchoolName().size(), MaxSchoolNameLength);
}

TEST(BuildSchoolName, IsTheBuiltInProfilesName) {
    EXPECT_EQ(BuiltInProfile().scrambledName, BuildScrambledSchoolName());
}

struct UnscrambleCase {
    const char* name;
    Text scrambled;
    Text key;
    Text plain;
};

class UnscrambleTable : public testing::TestWithParam<UnscrambleCase> {};

TEST_P(UnscrambleTable, SubtractsTheKeyPerPosition) {
    EXPECT_EQ(UnscrambleText(GetParam().scrambled, GetParam().key), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnscrambleTable,
    testing::Values(UnscrambleCase{"empty", U"", KeyOfA, U""},
                    UnscrambleCase{"difference32Unchanged", U"a", KeyOfA, U" "},  // 97 - 65
                    UnscrambleCase{"difference31Gives254", U"`", KeyOfA, U"þ"},   // 96 - 65 + 223
                    UnscrambleCase{"difference0Gives223", U"A", KeyOfA, U"ß"},
                    UnscrambleCase{"negativeDifference", U" ", KeyOfA, U"¾"},                    // 32 - 65 + 223 = 190
                    UnscrambleCase{"wrapsBelowZero", Text(1, U'\0'), repeated(U'ÿ', 18), U"à"},  // -255 + 223 + 256
                    UnscrambleCase{"highestDifference", U"ÿ", Text(18, U'\0'), U"ÿ"},
                    UnscrambleCase{"resultInCodePageRange", U"Á", KeyOfA, U"€"},  // 193 - 65 = 0x80
                    UnscrambleCase{"inputInCodePageRange", U"Ÿ", KeyOfA, U"^"},   // 0x9F - 65 = 94
                    // A character outside the code page counts as "?" (63): 63 - 65 + 223.
                    UnscrambleCase{"unmappableInput", U"Ω", KeyOfA, U"Ý"},
                    UnscrambleCase{"unmappableKey", U"~", Text(18, U'Ω'), U"?"}),  // 126 - 63
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(UnscrambleText, PositionIUsesKeyCharacterIAndTheKeyRepeats) {
    const Text key = U"ABCDEFGHIJKLMNOPQR";
    const Text plain = UnscrambleText(repeated(U'z', 40), key);
    ASSERT_EQ(plain.size(), 40u);
    EXPECT_EQ(plain[0], char32_t(U'z' - U'A'));
    EXPECT_EQ(plain[17], char32_t(U'z' - U'R'));
    EXPECT_EQ(plain[18], plain[0]);
    EXPECT_EQ(plain[39], plain[3]);
}

TEST(UnscrambleText, KeepsTheLengthUpTo255Characters) {
    EXPECT_EQ(UnscrambleText(repeated(U'x', 100), DefaultKey).size(), 100u);
    EXPECT_EQ(UnscrambleText(repeated(U'x', 255), DefaultKey).size(), 255u);
    // No stored name is longer; the rest of a longer text is not read.
    EXPECT_EQ(UnscrambleText(repeated(U'x', 300), DefaultKey).size(), 255u);
}

struct RoundTripCase {
    const char* name;
    Text plain;
    Text key;
};

class ScrambleRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ScrambleRoundTrip, UnscramblesBackToTheName) {
    const auto scrambled = ScrambleText(GetParam().plain, GetParam().key);
    ASSERT_TRUE(scrambled.has_value());
    EXPECT_EQ(scrambled->size(), GetParam().plain.size());
    EXPECT_EQ(UnscrambleText(*scrambled, GetParam().key), GetParam().plain);
}

Text hundredCodePageCharacters() {
    Text all;
    for (int b = 32; b < 256; ++b) all.push_back(fromCp1252(static_cast<std::uint8_t>(b)));
    return all.substr(0, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrambleRoundTrip,
    testing::Values(RoundTripCase{"defaultName", U"Nordskov Gymnasium og HF", DefaultKey},
                    RoundTripCase{"emptyName", U"", DefaultKey},
                    RoundTripCase{"blanksAtBothEnds", U" Skole med blanke ", DefaultKey},
                    RoundTripCase{"danishAndCodePage", U"Æblegårdens Gymnasium – €™ “Øst”", DefaultKey},
                    RoundTripCase{"hundredCharacters", repeated(U'ø', 100), DefaultKey},
                    RoundTripCase{"hundredCodePageCharacters", hundredCodePageCharacters(), DefaultKey},
                    RoundTripCase{"asciiKey", U"Gymnasium", KeyOfA},
                    RoundTripCase{"controlWithHighKey", Text(1, U'\x01'), repeated(U'æ', 18)},
                    RoundTripCase{"highKey", U"Ærø Gymnasium ÿ", repeated(U'ÿ', 18)}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ScrambleText, PrefersPrintableStoredCharacters) {
    const auto scrambled = ScrambleText(U"Nordskov Gymnasium og HF", DefaultKey);
    ASSERT_TRUE(scrambled.has_value());
    const std::set<char32_t> unprintable = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (char32_t c : *scrambled) {
        EXPECT_GE(c, U' ');
        EXPECT_FALSE(unprintable.count(c)) << std::hex << static_cast<unsigned>(c);
    }
}

struct UnscramblableCase {
    const char* name;
    Text plain;
    Text key;
};

class ScrambleImpossible : public testing::TestWithParam<UnscramblableCase> {};

TEST_P(ScrambleImpossible, GivesNothing) {
    EXPECT_FALSE(ScrambleText(GetParam().plain, GetParam().key).has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, ScrambleImpossible,
                         testing::Values(UnscramblableCase{"outsideCodePage", U"Skole Ω", DefaultKey},
                                         UnscramblableCase{"replacementCharacter", U"Skole \uFFFD", DefaultKey},
                                         // With a key byte below 192 no stored byte gives a control character.
                                         UnscramblableCase{"controlCharacter", U"Skole\x01", KeyOfA},
                                         UnscramblableCase{"lineBreak", U"Skole\n", DefaultKey},
                                         // Byte 255 needs a key byte of 0 or at least 224.
                                         UnscramblableCase{"yDiaeresis", U"ÿ", KeyOfA},
                                         UnscramblableCase{"longerThanStored", repeated(U'a', 256), DefaultKey}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// For each key byte: a character can be scrambled exactly when some stored
// character unscrambles to it, and then the round trip holds.
class ScrambleEveryByte : public testing::TestWithParam<int> {};

TEST_P(ScrambleEveryByte, FindsAStoredCharacterWheneverOneExists) {
    const Text key(18, fromCp1252(static_cast<std::uint8_t>(GetParam())));
    std::set<char32_t> reachable;
    for (int c = 0; c < 256; ++c) {
        const Text stored(1, fromCp1252(static_cast<std::uint8_t>(c)));
        reachable.insert(UnscrambleText(stored, key)[0]);
    }
    for (int b = 0; b < 256; ++b) {
        const Text plain(1, fromCp1252(static_cast<std::uint8_t>(b)));
        const auto scrambled = ScrambleText(plain, key);
        EXPECT_EQ(scrambled.has_value(), reachable.count(plain[0]) == 1) << "byte " << b;
        if (scrambled) {
            EXPECT_EQ(UnscrambleText(*scrambled, key), plain) << "byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KeyBytes, ScrambleEveryByte, testing::Values(0, 32, 65, 127, 191, 192, 223, 224, 230, 255));

}  // namespace
}  // namespace fagmosaik
