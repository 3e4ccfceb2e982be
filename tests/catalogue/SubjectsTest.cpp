/*
 * Checks the subject catalogue: the name table and the constants that index it, the level letters,
 * the SubjectSet type and the rule sets built from it. The first tests tie constants to names, so
 * the set tests can build sets from the constants while the rule set table compares by name. A
 * SubjectSet stores more than it counts: indices below 48 are kept, but a few, the placeholder
 * among them, are neither counted nor listed. namesOf goes through members(), so it leaves those
 * out too.
 */
#include "catalogue/Subjects.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

using namespace subject;

// The names come in ascending index order, the order of members(). A set with the placeholder
// gives the same names as one without it.
std::vector<TextView> namesOf(SubjectSet set) {
    std::vector<TextView> names;
    for (SubjectIndex s : set.members()) names.push_back(SubjectNames[s]);
    return names;
}

TEST(SubjectNames, NamedIndicesPointAtTheirNames) {
    // A sample is enough: a name added to the table without its constant shifts the names after
    // it, so at least the row for Valg fails.
    const std::pair<SubjectIndex, TextView> table[] = {
        {Arabisk, U"Arabisk"},
        {Dansk, U"Dansk"},
        {Erhvervsoekonomi, U"Erhvervsøkonomi"},
        {FilmOgTv, U"Film og tv"},
        {FranskFortsaetter, U"Fransk Fortsætter"},
        {Graesk, U"Græsk"},
        {Idraet, U"Idræt"},
        {Kulturforstaaelse, U"Kulturforståelse"},
        {PPFag, U"PP-fag"},
        {TyskBegynder, U"Tysk Begynder"},
        {TyskFortsaetter, U"Tysk Fortsætter"},
        {Valg, U"Valg"},
    };
    // The cast prints the index as a number even if SubjectIndex is a character-sized type.
    for (const auto& [index, name] : table) EXPECT_EQ(SubjectNames[index], name) << int(index);
    EXPECT_EQ(ChoiceSubject, Valg);
}

TEST(SubjectNames, AreAlphabeticalWithThePlaceholderLast) {
    // Catches a name out of place, which would shift every index after it.
    for (std::size_t i = 1; i < SubjectNames.size(); ++i) EXPECT_LT(SubjectNames[i - 1], SubjectNames[i]) << i;
    // The strict order above lets an empty name through at index 0, where it sorts before
    // everything, so it needs its own check.
    for (TextView name : SubjectNames) EXPECT_FALSE(name.empty());
}

TEST(LevelLetters, GiveTheLetterOfEachLevel) {
    EXPECT_EQ(LevelLetters[LevelA], U'A');
    EXPECT_EQ(LevelLetters[LevelB], U'B');
    EXPECT_EQ(LevelLetters[LevelC], U'C');
}

// 48 is the first index past the range. Taken modulo 64, 64 would become index 0 and 1000 index
// 40, so these values catch an index that wraps round instead of being ignored.
TEST(SubjectSet, MembersAbove47AreNeverStored) {
    SubjectSet set{Biologi};
    const SubjectSet before = set;
    for (unsigned s : {48u, 50u, 63u, 64u, 255u, 1000u}) {
        set.add(s);
        EXPECT_EQ(set, before) << s;
        EXPECT_FALSE(set.contains(s)) << s;
        set.remove(s);
        EXPECT_EQ(set, before) << s;
    }
    // The constructor has to ignore such indices as add does.
    EXPECT_TRUE(SubjectSet{255}.empty());
}

TEST(SubjectSet, Member47IsStoredButNotCountedOrListed) {
    SubjectSet set;
    set.add(47);
    EXPECT_TRUE(set.contains(47));
    EXPECT_FALSE(set.empty());
    EXPECT_EQ(SubjectCount(set), 0);
}

// empty() and == look at what is stored, SubjectCount and members() at what is listed. Code that
// asks whether a set has a real subject must therefore use the count.
TEST(SubjectSet, ThePlaceholderAloneIsNotEmptyYetCountsAndListsNothing) {
    const SubjectSet set{ChoiceSubject};
    EXPECT_FALSE(set.empty());
    EXPECT_NE(set, SubjectSet{});
    EXPECT_EQ(SubjectCount(set), 0);
    EXPECT_TRUE(set.members().empty());
}

TEST(SubjectSet, MembersAreListedInAscendingOrder) {
    // Six members are given out of order; the placeholder and 47 drop out, which leaves four.
    const SubjectSet set{TyskFortsaetter, Arabisk, ChoiceSubject, Historie, Biologi, 47};
    EXPECT_EQ(set.members().toVector(), (std::vector<SubjectIndex>{Arabisk, Biologi, Historie, TyskFortsaetter}));
    EXPECT_EQ(SubjectCount(set), 4);
}

// All 48 storable indices go in and 43 are counted, so five are stored without counting.
TEST(SubjectSet, EveryIndexCountsUpTo43) {
    SubjectSet all;
    for (unsigned s = 0; s < 48; ++s) all.add(s);
    EXPECT_EQ(SubjectCount(all), 43);
    EXPECT_EQ(all.members().size(), 43u);
}

TEST(SubjectSet, Operations) {
    const SubjectSet a{Biologi, Kemi, Fysik};
    const SubjectSet b{Kemi, Naturgeografi};
    // The parentheses keep the commas inside the braces from splitting the macro's arguments; a
    // set of one member needs none.
    EXPECT_EQ(a | b, (SubjectSet{Biologi, Kemi, Fysik, Naturgeografi}));
    EXPECT_EQ(a & b, SubjectSet{Kemi});
    EXPECT_EQ(a - b, (SubjectSet{Biologi, Fysik}));
    EXPECT_EQ(b - a, SubjectSet{Naturgeografi});
    EXPECT_TRUE((a - a).empty());

    SubjectSet c = a;
    c.remove(Kemi);
    EXPECT_EQ(c, (SubjectSet{Biologi, Fysik}));
    EXPECT_EQ(a, (SubjectSet{Biologi, Kemi, Fysik})) << "a copy is independent";
}

// Six beginner and two continuation languages make eight only because no language is in both sets.
TEST(RuleSets, AllLanguagesAreEightAndSpanskIsABeginnerLanguage) {
    const SubjectSet languages = rules::BeginnerLanguages | rules::ContinuationLanguages;
    EXPECT_EQ(SubjectCount(languages), 8);
    EXPECT_TRUE(rules::BeginnerLanguages.contains(Spansk));
    EXPECT_FALSE(rules::ContinuationLanguages.contains(Spansk));
    EXPECT_TRUE((rules::BeginnerLanguages & rules::ContinuationLanguages).empty());
}

struct RuleSetCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    SubjectSet set;
    // In index order, as namesOf lists them; a row in another order fails.
    std::vector<TextView> members;
};

class RuleSets : public testing::TestWithParam<RuleSetCase> {};

TEST_P(RuleSets, HoldTheirMembersByName) {
    EXPECT_EQ(namesOf(GetParam().set), GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleSets,
    testing::Values(
        RuleSetCase{"ArtisticSubjects", rules::ArtisticSubjects, {U"Billedkunst", U"Dramatik", U"Mediefag", U"Musik"}},
        RuleSetCase{"BeginnerLanguages",
                    rules::BeginnerLanguages,
                    {U"Fransk Begynder", U"Italiensk", U"Kinesisk", U"Russisk", U"Spansk", U"Tysk Begynder"}},
        RuleSetCase{"ContinuationLanguages", rules::ContinuationLanguages, {U"Fransk Fortsætter", U"Tysk Fortsætter"}},
        RuleSetCase{"MandatoryA", rules::MandatoryA, {U"Dansk", U"Historie"}},
        RuleSetCase{"MandatoryB", rules::MandatoryB, {U"Engelsk"}},
        RuleSetCase{"MandatoryC",
                    rules::MandatoryC,
                    {U"Fysik", U"Idræt", U"Matematik", U"Oldtidskundskab", U"Religion", U"Samfundsfag"}},
        RuleSetCase{
            "NewAtASubjects",
            rules::NewAtASubjects,
            {U"Biologi", U"Fransk Begynder", U"Italiensk", U"Kemi", U"Latin", U"Russisk", U"Spansk", U"Tysk Begynder"}},
        RuleSetCase{"RaisedToASubjects",
                    rules::RaisedToASubjects,
                    {U"Dramatik", U"Fysik", U"Græsk", U"Matematik", U"Musik", U"Samfundsfag"}},
        RuleSetCase{"NewAtBSubjects",
                    rules::NewAtBSubjects,
                    {U"Biologi", U"Erhvervsfag", U"Filosofi", U"Fransk Fortsætter", U"Kemi", U"Kulturforståelse",
                     U"Naturgeografi", U"Psykologi", U"Tysk Fortsætter"}},
        RuleSetCase{"NaturalSciences", rules::NaturalSciences, {U"Biologi", U"Fysik", U"Kemi", U"Naturgeografi"}},
        RuleSetCase{"NaturalScienceOptions", rules::NaturalScienceOptions, {U"Biologi", U"Kemi", U"Naturgeografi"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace fagmosaik
