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

struct NearestCase {
    const char* name;
    TextView written;
    TextView nearest;
};

class NearestSubject : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestSubject, IsTheCatalogueNameWithFewestEdits) {
    EXPECT_EQ(nearestSubjectName(GetParam().written), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Table, NearestSubject,
                         testing::Values(NearestCase{"missingLetter", U"Biolgi", U"Biologi"},
                                         NearestCase{"lowerCase", U"biologi", U"Biologi"},
                                         NearestCase{"upperCaseDanish", U"FRANSK FORTSÆTTER", U"Fransk Fortsætter"},
                                         NearestCase{"asciiForDanishLetter", U"Idraet", U"Idræt"},
                                         NearestCase{"extraLetter", U"Fysikk", U"Fysik"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(EditDistance, CountsSingleCharacterEditsIgnoringCase) {
    EXPECT_EQ(editDistance(U"", U"abc"), 3u);
    EXPECT_EQ(editDistance(U"Øst", U"øST"), 0u);
    EXPECT_EQ(editDistance(U"kitten", U"sitting"), 3u);
    // Only the first 200 characters count, so any input is cheap.
    EXPECT_EQ(editDistance(Text(5000, U'a'), Text(300, U'a')), 0u);
}

}  // namespace
}  // namespace fagmosaik
