#include "catalogue/Parser.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

using namespace subject;

// Start values of the in-out results; seeing them afterwards means "not assigned".
constexpr SubjectIndex Unchanged = 200;
constexpr Level LevelUnchanged = 9;

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// --- TrimBlanks ---

struct TrimCase {
    const char* name;
    Text text;
    Text trimmed;
};

class TrimBlanksTable : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanksTable, RemovesLeadingAndTrailingBlanksOnly) {
    EXPECT_EQ(TrimBlanks(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(Table, TrimBlanksTable,
                         testing::Values(TrimCase{"empty", U"", U""}, TrimCase{"blanksOnly", U"   ", U""},
                                         TrimCase{"both", U"  Kemi B ", U"Kemi B"},
                                         TrimCase{"innerKept", U" Film  og tv", U"Film  og tv"},
                                         TrimCase{"tabIsNoBlank", U"\tKemi\t", U"\tKemi\t"},
                                         TrimCase{"nbspIsNoBlank", U"\u00A0Kemi", U"\u00A0Kemi"}),
                         caseName<TrimCase>);

// --- SubjectCodeOf: the rule table ---

struct CodeCase {
    const char* name;
    Text text;
    bool withLevel;
    SubjectIndex code;
    Level level;
};

class SubjectCodeOfTable : public testing::TestWithParam<CodeCase> {};

TEST_P(SubjectCodeOfTable, DecidesCodeAndLevel) {
    SubjectIndex code = Unchanged;
    Level level = LevelUnchanged;
    SubjectCodeOf(GetParam().text, GetParam().withLevel, code, level);
    EXPECT_EQ(int(code), int(GetParam().code));
    EXPECT_EQ(int(level), int(GetParam().level));
}

constexpr bool NoLevel = false;
constexpr bool WithLevel = true;

INSTANTIATE_TEST_SUITE_P(
    Rules, SubjectCodeOfTable,
    testing::Values(CodeCase{"empty", U"", NoLevel, Valg, LevelUnchanged},
                    CodeCase{"emptyWithLevel", U"", WithLevel, Valg, LevelUnchanged},
                    CodeCase{"three", U"3. fag", NoLevel, Valg, LevelUnchanged},
                    CodeCase{"upperV", U"Valg", NoLevel, Valg, LevelUnchanged},
                    CodeCase{"lowerV", U"valgfag B", WithLevel, Valg, LevelB},
                    CodeCase{"arabisk", U"aR", NoLevel, Arabisk, LevelUnchanged},
                    CodeCase{"astronomi", U"Astronomi", NoLevel, Astronomi, LevelUnchanged},
                    CodeCase{"aAlone", U"A", NoLevel, Astronomi, LevelUnchanged},
                    CodeCase{"biologi", U"bIO", NoLevel, Biologi, LevelUnchanged},
                    CodeCase{"billedkunst", U"Billedkunst", NoLevel, Billedkunst, LevelUnchanged},
                    CodeCase{"bShort", U"Bo", NoLevel, Billedkunst, LevelUnchanged},
                    CodeCase{"datalogi", U"DA", NoLevel, Datalogi, LevelUnchanged},
                    CodeCase{"design", U"de", NoLevel, Design, LevelUnchanged},
                    CodeCase{"dramatik", U"Dramatik", NoLevel, Dramatik, LevelUnchanged},
                    CodeCase{"dUndecided", U"Dø", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"engelsk", U"eN", NoLevel, Engelsk, LevelUnchanged},
                    CodeCase{"eighthIsLowerF", U"Erhvervfag", NoLevel, Erhvervsfag, LevelUnchanged},
                    CodeCase{"eighthIsUpperF", U"ErhvervFag", NoLevel, Erhvervsoekonomi, LevelUnchanged},
                    CodeCase{"ninthIsF", U"Erhvervsfag", NoLevel, Erhvervsoekonomi, LevelUnchanged},
                    CodeCase{"sevenCharacters", U"Erhverv", NoLevel, Erhvervsoekonomi, LevelUnchanged},
                    CodeCase{"sixCharacters", U"Erhver", NoLevel, Erhvervsfag, LevelUnchanged},
                    CodeCase{"shortLowerOSlash", U"Eø", NoLevel, Erhvervsoekonomi, LevelUnchanged},
                    CodeCase{"shortUpperOSlash", U"EØk", NoLevel, Erhvervsoekonomi, LevelUnchanged},
                    CodeCase{"erhv", U"Erhv", NoLevel, Erhvervsfag, LevelUnchanged},
                    CodeCase{"eAlone", U"E", NoLevel, Erhvervsfag, LevelUnchanged},
                    CodeCase{"franskBegynder", U"Fransk Begynder", NoLevel, FranskBegynder, LevelUnchanged},
                    CodeCase{"franskFortsaetter", U"fR fortsat", NoLevel, FranskFortsaetter, LevelUnchanged},
                    CodeCase{"franskWithoutVariant", U"Fransk", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"frF", U"FrF", NoLevel, FranskFortsaetter, LevelUnchanged},
                    CodeCase{"frFA", U"FrFA", WithLevel, FranskFortsaetter, LevelA},
                    CodeCase{"frB", U"Frb", NoLevel, FranskBegynder, LevelUnchanged},
                    CodeCase{"blankAtEndHasNoVariant", U"Fr ", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"fysik", U"FY", NoLevel, Fysik, LevelUnchanged},
                    CodeCase{"filosofi", U"Filosofi", NoLevel, Filosofi, LevelUnchanged},
                    CodeCase{"filmOgTv", U"Film og tv", NoLevel, FilmOgTv, LevelUnchanged},
                    CodeCase{"filmInCapitals", U"FILM OG TV", NoLevel, FilmOgTv, LevelUnchanged},
                    CodeCase{"fourthIsM", U"Faxm", NoLevel, FilmOgTv, LevelUnchanged},
                    CodeCase{"fUndecided", U"Fa", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"naturgeografiByG", U"Geo", NoLevel, Naturgeografi, LevelUnchanged},
                    CodeCase{"graesk", U"Græsk", NoLevel, Graesk, LevelUnchanged},
                    CodeCase{"italiensk", U"iT", NoLevel, Italiensk, LevelUnchanged},
                    CodeCase{"idraet", U"Idræt", NoLevel, Idraet, LevelUnchanged},
                    CodeCase{"japansk", U"j", NoLevel, Japansk, LevelUnchanged},
                    CodeCase{"kemi", U"KE", NoLevel, Kemi, LevelUnchanged},
                    CodeCase{"kinesisk", U"Kinesisk", NoLevel, Kinesisk, LevelUnchanged},
                    CodeCase{"kulturforstaaelse", U"ku", NoLevel, Kulturforstaaelse, LevelUnchanged},
                    CodeCase{"kUndecided", U"Ka", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"latin", U"l", NoLevel, Latin, LevelUnchanged},
                    CodeCase{"matematik", U"MA", NoLevel, Matematik, LevelUnchanged},
                    CodeCase{"mediefag", U"me", NoLevel, Mediefag, LevelUnchanged},
                    CodeCase{"multimedier", U"MuL", NoLevel, Multimedier, LevelUnchanged},
                    CodeCase{"musik", U"Musik", NoLevel, Musik, LevelUnchanged},
                    CodeCase{"muTwoCharacters", U"Mu", NoLevel, Musik, LevelUnchanged},
                    CodeCase{"mUndecided", U"Mo", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"naturgeografi", U"n", NoLevel, Naturgeografi, LevelUnchanged},
                    CodeCase{"organisation", U"Organisation", NoLevel, Organisation, LevelUnchanged},
                    CodeCase{"ppFag", U"pP", NoLevel, PPFag, LevelUnchanged},
                    CodeCase{"psykologi", U"Psykologi", NoLevel, Psykologi, LevelUnchanged},
                    CodeCase{"religion", U"ReL", NoLevel, Religion, LevelUnchanged},
                    CodeCase{"retorik", U"Retorik", NoLevel, Retorik, LevelUnchanged},
                    CodeCase{"reTwoCharacters", U"RE", NoLevel, Religion, LevelUnchanged},
                    CodeCase{"russisk", U"r", NoLevel, Russisk, LevelUnchanged},
                    CodeCase{"samfundsfag", U"sA", NoLevel, Samfundsfag, LevelUnchanged},
                    CodeCase{"spansk", U"Spansk Begynder", NoLevel, Spansk, LevelUnchanged},
                    CodeCase{"tyrkisk", U"tyR", NoLevel, Tyrkisk, LevelUnchanged},
                    CodeCase{"tyskBegynder", U"Tysk Begynder", NoLevel, TyskBegynder, LevelUnchanged},
                    CodeCase{"tyskFortsaetter", U"tysk fortsat", NoLevel, TyskFortsaetter, LevelUnchanged},
                    CodeCase{"variantOverridesTyrkisk", U"Tyr fortsat", NoLevel, TyskFortsaetter, LevelUnchanged},
                    CodeCase{"tyskWithoutVariant", U"Tysk", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"trTwoCharacters", U"Tr", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"tyrkiskB", U"Tyrkisk B", WithLevel, TyskBegynder, LevelB},
                    CodeCase{"tyrkiskA", U"Tyrkisk A", WithLevel, Tyrkisk, LevelA},
                    CodeCase{"tyrkiskC", U"Tyrkisk C", WithLevel, Tyrkisk, LevelC},
                    CodeCase{"teknikfagB", U"Teknikfag B", WithLevel, TyskBegynder, LevelB},
                    CodeCase{"upperC", U"C-sprog", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"upperCWithLevel", U"Cxyz A", WithLevel, Unchanged, LevelA},
                    CodeCase{"upperH", U"Historie B", WithLevel, Unchanged, LevelB},
                    CodeCase{"lowerH", U"historie", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"otherDigit", U"1. Biologi", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"upperAE", U"Æblekunst", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"upperAring", U"Åndsfag", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"leadingBlank", U" Biologi", NoLevel, Unchanged, LevelUnchanged},
                    CodeCase{"levelA", U"Biologi A", WithLevel, Biologi, LevelA},
                    CodeCase{"levelC", U"Fysik C", WithLevel, Fysik, LevelC},
                    CodeCase{"levelLetterOnly", U"A", WithLevel, Astronomi, LevelA},
                    CodeCase{"lowerLevelLetter", U"Biologi a", WithLevel, Biologi, LevelUnchanged},
                    CodeCase{"noLevelLetterInWithLevel", U"Kemi", WithLevel, Kemi, LevelUnchanged},
                    // The last character is dropped even when it is no level, before the variant is taken.
                    CodeCase{"lowerLevelDroppedBeforeVariant", U"FrFa", WithLevel, FranskFortsaetter, LevelUnchanged},
                    CodeCase{"levelLetterIgnoredWithoutLevel", U"Biologi A", NoLevel, Biologi, LevelUnchanged}),
    caseName<CodeCase>);

// --- SubjectCodeOf on every catalogue name ---

SubjectIndex expectedWithoutLevel(SubjectIndex index) {
    switch (index) {
    case Dansk:
        return Datalogi;
    case Erhvervsfag:
        return Erhvervsoekonomi;
    case Historie:
        return Unchanged;
    case Oldtidskundskab:
        return Organisation;
    case Teknikfag:
        return Unchanged;
    default:
        return index;
    }
}

SubjectIndex expectedWithLevelB(SubjectIndex index) {
    // After a blank the level letter becomes the variant letter of the T rule.
    if (index == Teknikfag || index == Tyrkisk) return TyskBegynder;
    return expectedWithoutLevel(index);
}

TEST(SubjectCodeOfCatalogue, EveryNameWithoutLevel) {
    for (SubjectIndex index = 0; index < SubjectCatalogueSize; ++index) {
        SubjectIndex code = Unchanged;
        Level level = LevelUnchanged;
        SubjectCodeOf(SubjectNames[index], false, code, level);
        EXPECT_EQ(int(code), int(expectedWithoutLevel(index))) << toUtf8(SubjectNames[index]);
        EXPECT_EQ(int(level), int(LevelUnchanged));
    }
}

TEST(SubjectCodeOfCatalogue, EveryNameWithLevelB) {
    for (SubjectIndex index = 0; index < SubjectCatalogueSize; ++index) {
        const Text text = Text(SubjectNames[index]) + U" B";
        SubjectIndex code = Unchanged;
        Level level = LevelUnchanged;
        SubjectCodeOf(text, true, code, level);
        EXPECT_EQ(int(code), int(expectedWithLevelB(index))) << toUtf8(text);
        EXPECT_EQ(int(level), int(LevelB)) << toUtf8(text);
    }
}

TEST(SubjectCodeOf, KeepsAnEarlierDecisionWhenNoRuleDecides) {
    SubjectIndex code = Kemi;
    Level level = LevelC;
    SubjectCodeOf(U"Historie", false, code, level);
    EXPECT_EQ(code, Kemi);
    EXPECT_EQ(level, LevelC);
}

// --- ParseSubjectItem ---

struct ItemCase {
    const char* name;
    Text text;
    SubjectIndex code;
    Level level;
};

class ParseSubjectItemTable : public testing::TestWithParam<ItemCase> {};

TEST_P(ParseSubjectItemTable, TakesTheLevelFromTheLastCharacter) {
    SubjectIndex code = Unchanged;
    Level level = LevelUnchanged;
    ParseSubjectItem(GetParam().text, code, level);
    EXPECT_EQ(int(code), int(GetParam().code));
    EXPECT_EQ(int(level), int(GetParam().level));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseSubjectItemTable,
                         testing::Values(ItemCase{"biologiA", U"Biologi A", Biologi, LevelA},
                                         ItemCase{"kemiB", U"Kemi B", Kemi, LevelB},
                                         ItemCase{"retorikC", U"Retorik C", Retorik, LevelC},
                                         ItemCase{"lowerCase", U"Biologi a", Biologi, LevelUnchanged},
                                         ItemCase{"noLetter", U"Kemi", Kemi, LevelUnchanged},
                                         ItemCase{"empty", U"", Valg, LevelUnchanged},
                                         ItemCase{"historieA", U"Historie A", Unchanged, LevelA}),
                         caseName<ItemCase>);

// --- ParseDirectionText ---

struct Item {
    SubjectIndex code;
    Level level;
};

struct DirectionCase {
    const char* name;
    Text text;
    std::vector<Item> items;
};

class ParseDirectionTextTable : public testing::TestWithParam<DirectionCase> {};

TEST_P(ParseDirectionTextTable, StoresEachItemAndCountsThem) {
    ItemSubjects subjects;
    ItemLevels levels;
    subjects.fill(Unchanged);
    levels.fill(LevelUnchanged);
    const auto& expected = GetParam().items;

    ASSERT_EQ(ParseDirectionText(GetParam().text, subjects, levels), static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(int(subjects[k]), int(expected[k].code)) << "item " << k + 1;
        EXPECT_EQ(int(levels[k]), int(expected[k].level)) << "item " << k + 1;
    }
    for (std::size_t k = expected.size(); k < MaxDirectionItems; ++k) {
        EXPECT_EQ(subjects[k], Unchanged) << "position " << k + 1 << " must keep its value";
        EXPECT_EQ(levels[k], LevelUnchanged) << "position " << k + 1 << " must keep its value";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseDirectionTextTable,
    testing::Values(
        DirectionCase{"biologiKemiMatematik",
                      U"Biologi A - Kemi B - Matematik B",
                      {{Biologi, LevelA}, {Kemi, LevelB}, {Matematik, LevelB}}},
        DirectionCase{"doubleBlankTrimmed",
                      U"Engelsk A -  Spansk Begynder A - Billedkunst C",
                      {{Engelsk, LevelA}, {Spansk, LevelA}, {Billedkunst, LevelC}}},
        DirectionCase{"tyskEngelskPsykologi",
                      U"Tysk Fortsætter A - Engelsk A - Psykologi B",
                      {{TyskFortsaetter, LevelA}, {Engelsk, LevelA}, {Psykologi, LevelB}}},
        DirectionCase{"engelskMusikRetorik",
                      U"Engelsk A - Musik A - Retorik C",
                      {{Engelsk, LevelA}, {Musik, LevelA}, {Retorik, LevelC}}},
        DirectionCase{"oneDigitNumbering",
                      U"1. Biologi A - Kemi B - Matematik B",
                      {{Biologi, LevelA}, {Kemi, LevelB}, {Matematik, LevelB}}},
        DirectionCase{"twoDigitNumbering", U"12. Biologi A - Kemi B", {{Biologi, LevelA}, {Kemi, LevelB}}},
        DirectionCase{"dotAtPositionFourStays", U"123. Biologi A - Kemi B", {{Unchanged, LevelA}, {Kemi, LevelB}}},
        DirectionCase{"dotInsideFirstItemStays", U"Bio. A - Kemi B", {{Biologi, LevelA}, {Kemi, LevelB}}},
        // Whatever stands before a dot at position 3 or less goes, even inside a subject name.
        DirectionCase{"dotAtPositionThreeCuts", U"Ke. A - Fysik B", {{Astronomi, LevelA}, {Fysik, LevelB}}},
        DirectionCase{"openSubject",
                      U"Biologi A - Valg - Matematik B",
                      {{Biologi, LevelA}, {Valg, LevelUnchanged}, {Matematik, LevelB}}},
        DirectionCase{"openSubjectByThree", U"Biologi A - 3. valgfag", {{Biologi, LevelA}, {Valg, LevelUnchanged}}},
        DirectionCase{"leadingThreeDotIsNumbering", U"3. fag - Kemi B", {{Unchanged, LevelUnchanged}, {Kemi, LevelB}}},
        DirectionCase{"twoDashes", U"Biologi A -- Kemi B", {{Biologi, LevelA}, {Valg, LevelUnchanged}, {Kemi, LevelB}}},
        DirectionCase{"trailingDash", U"Biologi A -", {{Biologi, LevelA}, {Valg, LevelUnchanged}}},
        DirectionCase{"emptyText", U"", {{Valg, LevelUnchanged}}},
        DirectionCase{"lowerCaseLevel", U"Biologi a - Kemi B", {{Biologi, LevelUnchanged}, {Kemi, LevelB}}},
        DirectionCase{"tenItems",
                      U"Arabisk A - Biologi B - Datalogi C - Engelsk A - Fysik B - Geo C - Idræt A - Japansk B - "
                      U"Kemi C - Latin A",
                      {{Arabisk, LevelA},
                       {Biologi, LevelB},
                       {Datalogi, LevelC},
                       {Engelsk, LevelA},
                       {Fysik, LevelB},
                       {Naturgeografi, LevelC},
                       {Idraet, LevelA},
                       {Japansk, LevelB},
                       {Kemi, LevelC},
                       {Latin, LevelA}}},
        // The eleventh item finds no room; it is neither stored nor counted.
        DirectionCase{"elevenItemsKeepTen",
                      U"Arabisk A - Biologi B - Datalogi C - Engelsk A - Fysik B - Geo C - Idræt A - Japansk B - "
                      U"Kemi C - Latin A - Musik B",
                      {{Arabisk, LevelA},
                       {Biologi, LevelB},
                       {Datalogi, LevelC},
                       {Engelsk, LevelA},
                       {Fysik, LevelB},
                       {Naturgeografi, LevelC},
                       {Idraet, LevelA},
                       {Japansk, LevelB},
                       {Kemi, LevelC},
                       {Latin, LevelA}}}),
    caseName<DirectionCase>);

// --- ParseSubjectPair ---

struct PairCase {
    const char* name;
    Text text;
    SubjectSet set;
};

class ParseSubjectPairTable : public testing::TestWithParam<PairCase> {};

TEST_P(ParseSubjectPairTable, GivesTheNamedSubjects) {
    EXPECT_EQ(ParseSubjectPair(GetParam().text), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseSubjectPairTable,
                         testing::Values(PairCase{"bioGeo", U"Bio - Geo", {Biologi, Naturgeografi}},
                                         PairCase{"geoKemi", U"Geo - Kemi", {Kemi, Naturgeografi}},
                                         PairCase{"kemi", U"Kemi", {Kemi}}, PairCase{"bio", U"Bio", {Biologi}},
                                         PairCase{"musik", U"Musik", {Musik}},
                                         PairCase{"mediefag", U"Mediefag", {Mediefag}}, PairCase{"empty", U"", {}},
                                         PairCase{"blanksOnly", U"  ", {Valg}},
                                         PairCase{"undecidedAddsNothing", U"Historie", {}},
                                         PairCase{"undecidedPart", U"Historie - Geo", {Naturgeografi}},
                                         PairCase{"emptySecondPart", U"Bio -", {Biologi, Valg}},
                                         PairCase{"leadingDash", U"- Geo", {Valg, Naturgeografi}},
                                         PairCase{"onlyFirstDashSplits", U"Bio - Geo - Kemi", {Biologi, Naturgeografi}},
                                         PairCase{"noLevelRead", U"Fysik A", {Fysik}}),
                         caseName<PairCase>);

}  // namespace
}  // namespace fagmosaik
