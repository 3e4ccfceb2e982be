/*
 * Turns text that a person wrote into a subject, from the strictest way to the most lenient, and
 * checks each way against a table. subjectOfCatalogueName takes only the full name,
 * subjectOfWrittenName also takes beginnings and short forms that point to one subject, and
 * nearMissSubject looks for a name a few edits away. A result of std::nullopt means that no
 * subject is meant. Some texts recur to mark the borders: "Biolgi" is refused as a written name
 * but found as a near miss.
 */
#include "profile/NearestName.h"
#include "profile/WrittenSubjects.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

using namespace subject;

struct WrittenCase {
    const char* name;
    TextView written;
    std::optional<SubjectIndex> subject;
};

class WrittenNames : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenNames, StandForTheirSubjectOrNone) {
    EXPECT_EQ(subjectOfWrittenName(GetParam().written), GetParam().subject);
}

// A beginning needs both enough letters and a single match: "Bio" gives Biologi, while "Bi" and
// "Fra" give nothing. "Geo" stands for Naturgeografi although that name does not begin with it.
INSTANTIATE_TEST_SUITE_P(Table, WrittenNames,
                         testing::Values(WrittenCase{"catalogueName", U"Biologi", Biologi},
                                         WrittenCase{"catalogueNameWithBlank", U"Fransk Fortsætter", FranskFortsaetter},
                                         WrittenCase{"uniqueBeginning", U"Bio", Biologi},
                                         WrittenCase{"geoShortForm", U"Geo", Naturgeografi},
                                         WrittenCase{"beginnerLanguageWithKind", U"Spansk Begynder", Spansk},
                                         WrittenCase{"notABeginnerLanguage", U"Engelsk Begynder", std::nullopt},
                                         WrittenCase{"ambiguousBeginning", U"Fra", std::nullopt},
                                         WrittenCase{"tooShortBeginning", U"Bi", std::nullopt},
                                         WrittenCase{"otherCase", U"biologi", std::nullopt},
                                         WrittenCase{"misspelt", U"Biolgi", std::nullopt},
                                         WrittenCase{"placeholderIsNoSubject", U"Valg", std::nullopt},
                                         WrittenCase{"empty", U"", std::nullopt}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CatalogueNames, OnlyTheExactNameCounts) {
    EXPECT_EQ(subjectOfCatalogueName(U"Idræt"), Idraet);
    EXPECT_EQ(subjectOfCatalogueName(U"Bio"), std::nullopt);
    EXPECT_EQ(subjectOfCatalogueName(U"Valg"), std::nullopt);
}

struct NearMissCase {
    const char* name;
    TextView written;
    std::optional<SubjectIndex> meant;
};

class NearMiss : public testing::TestWithParam<NearMissCase> {};

TEST_P(NearMiss, IsTheSubjectAFewEditsAwayOrNone) {
    EXPECT_EQ(nearMissSubject(GetParam().written), GetParam().meant);
}

// The number of edits forgiven depends on the length of the text. "Biolgi" is one edit from
// Biologi and accepted, while "Kmi" is one edit from Kemi and refused. "Tysk" is two edits from
// Fysik (F for T, an added i), too many for four letters.
INSTANTIATE_TEST_SUITE_P(
    Table, NearMiss,
    testing::Values(NearMissCase{"missingLetter", U"Biolgi", Biologi}, NearMissCase{"lowerCase", U"biologi", Biologi},
                    NearMissCase{"upperCaseDanish", U"FRANSK FORTSÆTTER", FranskFortsaetter},
                    NearMissCase{"asciiForDanishLetter", U"Idraet", Idraet},
                    NearMissCase{"asciiForDanishLetterInALongName", U"Kulturforstaaelse", Kulturforstaaelse},
                    NearMissCase{"extraLetter", U"Fysikk", Fysik},
                    NearMissCase{"beginnerInLowerCase", U"Spansk begynder", Spansk},
                    // Nearest, but too far for the counsellor to have meant it.
                    NearMissCase{"twoEditsInFourLetters", U"Tysk", std::nullopt},
                    NearMissCase{"farFromEveryName", U"Informatik", std::nullopt},
                    NearMissCase{"tooShortForAnyEdit", U"Kmi", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(EditDistance, CountsSingleCharacterEditsIgnoringCase) {
    EXPECT_EQ(editDistance(U"", U"abc"), 3u);
    EXPECT_EQ(editDistance(U"Øst", U"øST"), 0u);
    // Three edits: s for k, i for e and an added g.
    EXPECT_EQ(editDistance(U"kitten", U"sitting"), 3u);
    // Only the first 200 characters count, so any input is cheap.
    EXPECT_EQ(editDistance(Text(5000, U'a'), Text(300, U'a')), 0u);
}

}  // namespace
}  // namespace fagmosaik
