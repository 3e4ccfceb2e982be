/*
 * Pins the data of the built-in school profile to values written out by hand, so a change to the
 * profile needs the same change here. One table-driven suite compares the raw texts slot by slot,
 * a second passes each offered direction's name through the lookups and the parser and expects
 * subject sets, and a third turns the offer sets back into names. The suites share one constant
 * profile, and a test that needs another setting changes a copy.
 */
#include "catalogue/Parser.h"
#include "profile/Lookups.h"
#include "profile/SchoolName.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

using namespace subject;

// Bound at namespace scope because the offer cases below read its sets as test parameters, which
// gtest builds before any test body runs.
const SchoolProfile& profile = BuiltInProfile();

TEST(BuiltInProfile, AreaNames) {
    EXPECT_EQ(profile.AreaNames, (std::array<TextView, AreaCount>{U"naturvidenskabelige", U"samfundsvidenskabelige",
                                                                  U"sproglige", U"kunstneriske"}));
}

// One slot of the parallel direction tables, with the texts exactly as stored. The name becomes
// the suffix of the test name, so it has to be unique and hold only letters, digits or
// underscores; a2s1 is area 2, slot 1.
struct SlotCase {
    const char* name;
    AreaIndex area;
    int slot;
    TextView direction;
    TextView artSubject;
    TextView thirdChoiceArtSubject;
    TextView naturalSciences;
};

class BuiltInSlots : public testing::TestWithParam<SlotCase> {};

TEST_P(BuiltInSlots, HoldTheSchoolsTexts) {
    const auto& c = GetParam();
    const auto at = [&](const DirectionTable& table) { return table[c.area][static_cast<std::size_t>(c.slot)]; };
    EXPECT_EQ(at(profile.DirectionNames), c.direction);
    EXPECT_EQ(at(profile.DirectionArtSubject), c.artSubject);
    EXPECT_EQ(at(profile.ThirdSubjectOptions), U"");
    EXPECT_EQ(at(profile.ThirdChoiceArtSubject), c.thirdChoiceArtSubject);
    EXPECT_EQ(at(profile.DirectionNaturalSciences), c.naturalSciences);
}

// Unused slots are listed as well, so a stray text in one of them fails. Slot a3s1 shows why that
// matters: it has no direction but does hold Musik as its art subject. Comparison is exact, down
// to the two spaces in a2s0.
const SlotCase slotCases[] = {
    {"a0s0", 0, 0, U"Biologi A - Kemi B - Matematik B", U"", U"", U""},
    {"a0s1", 0, 1, U"Biologi A - Idræt B - Matematik B", U"", U"", U"Kemi"},
    {"a0s2", 0, 2, U"Matematik A - Fysik B - Kemi B", U"Musik", U"Musik", U"Bio"},
    {"a0s3", 0, 3, U"Matematik A - Fysik A - Kemi B", U"", U"", U"Geo"},
    {"a0s4", 0, 4, U"Matematik A - Kemi A - Fysik B", U"", U"", U"Bio"},
    {"a1s0", 1, 0, U"Engelsk A - Mediefag B - Samfundsfag B", U"Mediefag", U"Mediefag", U"Bio - Geo"},
    {"a1s1", 1, 1, U"Samfundsfag A - Kemi B - Matematik B", U"", U"", U"Geo"},
    {"a1s2", 1, 2, U"Engelsk A - Samfundsfag A - Matematik B", U"", U"", U"Geo - Kemi"},
    {"a1s3", 1, 3, U"", U"", U"", U""},
    {"a1s4", 1, 4, U"", U"", U"", U""},
    {"a2s0", 2, 0, U"Engelsk A -  Spansk Begynder A - Billedkunst C", U"Musik", U"Musik", U"Bio - Geo"},
    {"a2s1", 2, 1, U"Tysk Fortsætter A - Engelsk A - Psykologi B", U"", U"", U"Bio - Geo"},
    {"a2s2", 2, 2, U"", U"", U"", U""},
    {"a2s3", 2, 3, U"", U"", U"", U""},
    {"a2s4", 2, 4, U"", U"", U"", U""},
    {"a3s0", 3, 0, U"Engelsk A - Musik A - Retorik C", U"Musik", U"Musik", U"Bio - Geo"},
    {"a3s1", 3, 1, U"", U"Musik", U"", U""},
    {"a3s2", 3, 2, U"", U"", U"", U""},
    {"a3s3", 3, 3, U"", U"", U"", U""},
    {"a3s4", 3, 4, U"", U"", U"", U""},
};

INSTANTIATE_TEST_SUITE_P(Table, BuiltInSlots, testing::ValuesIn(slotCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(BuiltInProfile, DirectionsRunWithoutGapsFromSlot0) {
    // The direction list offers the slots up to the first empty one: 5, 3, 2 and 1.
    const int offered[AreaCount] = {5, 3, 2, 1};
    // Comparing emptiness with slot >= offered checks both sides of the limit. For area 2, slots 0
    // and 1 must be filled and every slot from 2 on empty, so a gap and a late extra direction
    // both fail.
    for (AreaIndex area = 0; area < AreaCount; ++area)
        for (int slot = 0; slot < DirectionSlots; ++slot)
            EXPECT_EQ(profile.DirectionNames[area][static_cast<std::size_t>(slot)].empty(), slot >= offered[area])
                << int(area) << "/" << slot;
}

struct DirectionCase {
    const char* name;
    AreaIndex area;
    TextView direction;
    SubjectSet artSubject;
    SubjectSet sciences;
};

class BuiltInDirections : public testing::TestWithParam<DirectionCase> {};

// The tied data of every offered direction, read through the lookups.
TEST_P(BuiltInDirections, LookupsGiveTheTiedSubjects) {
    const auto& c = GetParam();
    // With the Musik rule switched off, the art subject has to come from the direction's own table
    // entry, and planC has to stay empty. The switch is set on a copy because the other tests read
    // the shared profile.
    SchoolProfile withoutMusikRule = profile;
    withoutMusikRule.MusikWithFirstLanguageDirection = false;
    SubjectSet planC;
    EXPECT_EQ(DirectionArtSubjectSet(withoutMusikRule, c.area, c.direction, U"", planC), c.artSubject);
    EXPECT_TRUE(planC.empty());
    // Parsing turns the short names into subjects and drops their order: "Geo - Kemi" of a1s2 is
    // expected as the set of Kemi and Naturgeografi, and an empty text as the empty set.
    EXPECT_EQ(ParseSubjectPair(DirectionNaturalScienceText(profile, c.area, c.direction, U"")), c.sciences);
    EXPECT_EQ(ThirdSubjectOptionsText(profile, c.area, c.direction), U"");
}

// One row for each offered direction, 5 + 3 + 2 + 1 = 11. The lookups are given the name instead
// of the slot, so each text has to match its row in slotCases.
const DirectionCase directionCases[] = {
    {"a0s0", 0, U"Biologi A - Kemi B - Matematik B", {}, {}},
    {"a0s1", 0, U"Biologi A - Idræt B - Matematik B", {}, {Kemi}},
    {"a0s2", 0, U"Matematik A - Fysik B - Kemi B", {Musik}, {Biologi}},
    {"a0s3", 0, U"Matematik A - Fysik A - Kemi B", {}, {Naturgeografi}},
    {"a0s4", 0, U"Matematik A - Kemi A - Fysik B", {}, {Biologi}},
    {"a1s0", 1, U"Engelsk A - Mediefag B - Samfundsfag B", {Mediefag}, {Biologi, Naturgeografi}},
    {"a1s1", 1, U"Samfundsfag A - Kemi B - Matematik B", {}, {Naturgeografi}},
    {"a1s2", 1, U"Engelsk A - Samfundsfag A - Matematik B", {}, {Kemi, Naturgeografi}},
    {"a2s0", 2, U"Engelsk A -  Spansk Begynder A - Billedkunst C", {Musik}, {Biologi, Naturgeografi}},
    {"a2s1", 2, U"Tysk Fortsætter A - Engelsk A - Psykologi B", {}, {Biologi, Naturgeografi}},
    {"a3s0", 3, U"Engelsk A - Musik A - Retorik C", {Musik}, {Biologi, Naturgeografi}},
};

INSTANTIATE_TEST_SUITE_P(Table, BuiltInDirections, testing::ValuesIn(directionCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct OfferCase {
    const char* name;
    SubjectSet set;
    std::vector<TextView> members;
};

class BuiltInOffers : public testing::TestWithParam<OfferCase> {};

// The names are compared as a list, so each case has to give them in the order that members()
// yields; a missing, extra or swapped name fails.
TEST_P(BuiltInOffers, HoldTheSchoolsSubjects) {
    std::vector<TextView> names;
    for (SubjectIndex s : GetParam().set.members()) names.push_back(SubjectNames[s]);
    EXPECT_EQ(names, GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInOffers,
    testing::Values(
        OfferCase{"ElectivesA",
                  profile.ElectivesA,
                  {U"Biologi", U"Engelsk", U"Fransk Begynder", U"Fransk Fortsætter", U"Fysik", U"Kemi", U"Matematik",
                   U"Musik", U"Samfundsfag", U"Spansk", U"Tysk Fortsætter"}},
        OfferCase{"ElectivesB",
                  profile.ElectivesB,
                  {U"Billedkunst", U"Biologi", U"Fransk Fortsætter", U"Fysik", U"Idræt", U"Kemi", U"Matematik",
                   U"Musik", U"Naturgeografi", U"Religion", U"Samfundsfag", U"Tysk Fortsætter"}},
        OfferCase{"ElectivesC",
                  profile.ElectivesC,
                  {U"Astronomi", U"Billedkunst", U"Biologi", U"Datalogi", U"Design", U"Erhvervsøkonomi", U"Filosofi",
                   U"Kemi", U"Latin", U"Mediefag", U"Musik", U"Naturgeografi", U"Psykologi", U"Retorik"}},
        OfferCase{"ArtisticOffer", profile.ArtisticOffer, {U"Billedkunst", U"Musik"}},
        OfferCase{"LanguageOffer",
                  profile.LanguageOffer,
                  {U"Fransk Begynder", U"Fransk Fortsætter", U"Spansk", U"Tysk Fortsætter"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(BuiltInProfile, ElectivesCount11And12And14) {
    EXPECT_EQ(SubjectCount(profile.ElectivesA), 11);
    EXPECT_EQ(SubjectCount(profile.ElectivesB), 12);
    EXPECT_EQ(SubjectCount(profile.ElectivesC), 14);
}

}  // namespace
}  // namespace fagmosaik
