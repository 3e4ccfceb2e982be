/*
 * Checks the lookups that go from a direction's name to its slot in a school profile, and from
 * there to the texts and subjects tied to it. Some tests run on the built-in profile, others on a
 * small hand-made one whose natural science rows all differ, so that a read from the wrong row
 * shows. The parts build on one another: a chosen candidate's number in its list, counted the way
 * ListItemNumber counts, moves the row on from the direction's slot. Both profiles stay unchanged,
 * and a test that needs another setting works on its own copy.
 */
#include "profile/Lookups.h"
#include "profile/SchoolName.h"

#include <gtest/gtest.h>

namespace fagmosaik {
namespace {

using namespace subject;

// GoogleTest makes the returned text part of the test's name. A case name must therefore be unique
// in its table and hold only letters, digits and underscores; a blank or a dash in it aborts the
// run when the tests are registered.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// --- ListItemNumber ---

struct ItemNumberCase {
    const char* name;
    Text text;
    Text list;
    // One more than the number of dashes up to and including the match's first character, or 1
    // when there is no match.
    int number;
};

class ListItemNumberTable : public testing::TestWithParam<ItemNumberCase> {};

TEST_P(ListItemNumberTable, CountsTheDashesBeforeTheFirstOccurrence) {
    EXPECT_EQ(ListItemNumber(GetParam().text, GetParam().list), GetParam().number);
}

// The first 100 characters end with the y's; "Musik B" lies beyond them.
const Text longList = U"Kemi B - " + Text(91, U'y') + U" - Musik B";

// "Fysik B" has one dash before it, which gives 2. "- Kemi" starts on the second dash, which
// counts too, so it gives 3. An empty text taken as found at the start of "- Kemi B" would give 2;
// the expected 1 shows it is not found. In longList the first item and its dash take 9 characters
// and the y's 91, so "Musik B" gives 1 where a search without the limit would give 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ListItemNumberTable,
    testing::Values(ItemNumberCase{"thirdItem", U"Kemi B", U"Matematik A - Fysik B - Kemi B", 3},
                    ItemNumberCase{"secondItem", U"Fysik B", U"Matematik A - Fysik B - Kemi B", 2},
                    ItemNumberCase{"firstItem", U"Matematik A", U"Matematik A - Fysik B - Kemi B", 1},
                    ItemNumberCase{"absent", U"Musik", U"Biologi A - Kemi B - Matematik B", 1},
                    ItemNumberCase{"firstOccurrenceWins", U"Kemi", U"Kemi A - Kemi B", 1},
                    ItemNumberCase{"partOfAnItem", U"emi", U"Fysik A - Kemi B", 2},
                    ItemNumberCase{"matchStartingAtADash", U"- Kemi", U"Matematik A - Fysik B - Kemi B", 3},
                    ItemNumberCase{"emptyTextOccursNowhere", U"", U"- Kemi B", 1},
                    ItemNumberCase{"emptyList", U"Kemi B", U"", 1},
                    ItemNumberCase{"caseSensitive", U"kemi B", U"Fysik A - Kemi B", 1},
                    ItemNumberCase{"beyondCharacter100", U"Musik B", longList, 1},
                    ItemNumberCase{"withinCharacter100", U"yyy", longList, 2}),
    caseName<ItemNumberCase>);

// --- FindDirectionSlot on the built-in profile ---

TEST(FindDirectionSlot, FindsEveryBuiltInDirectionInItsArea) {
    const SchoolProfile& profile = BuiltInProfile();
    for (AreaIndex area = 0; area < AreaCount; ++area)
        for (int slot = 0; slot < DirectionSlots; ++slot) {
            const TextView name = profile.DirectionNames[area][static_cast<std::size_t>(slot)];
            // An empty name marks an unused slot, and looking it up finds no slot, so it cannot be
            // expected to lead back to its own.
            if (!name.empty()) {
                // This also requires the names within an area to differ: of two equal names, at
                // least one would be found in the other's slot.
                EXPECT_EQ(FindDirectionSlot(profile, area, name), slot) << toUtf8(name);
            }
        }
}

struct SlotCase {
    const char* name;
    AreaIndex area;
    Text direction;
};

class FindDirectionSlotMisses : public testing::TestWithParam<SlotCase> {};

TEST_P(FindDirectionSlotMisses, FindsNoSlot) {
    EXPECT_EQ(FindDirectionSlot(BuiltInProfile(), GetParam().area, GetParam().direction), std::nullopt);
}

// Names must match character for character: case, a trailing blank and the number of blanks after
// a dash all count. A name from another area is a miss, and so is an area index past the last,
// which must give no slot and not read outside the tables.
INSTANTIATE_TEST_SUITE_P(Table, FindDirectionSlotMisses,
                         testing::Values(SlotCase{"differentCase", 0, U"biologi A - Kemi B - Matematik B"},
                                         SlotCase{"trailingBlank", 0, U"Biologi A - Kemi B - Matematik B "},
                                         SlotCase{"singleBlankWhereTheTableHasTwo", 2,
                                                  U"Engelsk A - Spansk Begynder A - Billedkunst C"},
                                         SlotCase{"otherArea", 0, U"Samfundsfag A - Kemi B - Matematik B"},
                                         SlotCase{"emptyNameIsNoDirection", 1, U""},
                                         SlotCase{"areaOutOfRange", 4, U"Biologi A - Kemi B - Matematik B"}),
                         caseName<SlotCase>);

// --- The school rule, on the built-in profile ---

struct SchoolRuleCase {
    const char* name;
    AreaIndex area;
    Text direction;
    // Goes into the profile's MusikWithFirstLanguageDirection, the switch for the rule.
    bool ownSchool;
    SubjectSet result;
    // Tells whether the call also puts Musik into the plan's C subjects, which is separate from
    // the set it returns.
    bool addsMusik;
};

class SchoolRule : public testing::TestWithParam<SchoolRuleCase> {};

TEST_P(SchoolRule, AddsMusikOnlyForTheFirstLanguageDirectionWhenTheProfileHasTheRule) {
    const auto& c = GetParam();
    // The switch is set on a local copy, so one case cannot change the profile that the next one
    // reads.
    SchoolProfile profile = BuiltInProfile();
    profile.MusikWithFirstLanguageDirection = c.ownSchool;
    // The last argument is read and written by the call, so each case starts from a fresh set.
    SubjectSet planC = rules::MandatoryC;
    EXPECT_EQ(DirectionArtSubjectSet(profile, c.area, c.direction, U"", planC), c.result);
    EXPECT_EQ(planC, c.addsMusik ? rules::MandatoryC | SubjectSet{Musik} : rules::MandatoryC);
}

// The first two rows differ only in the switch: both return Musik, but only the first adds it to
// the plan. "ownFirstArtistic" returns Musik as well and adds nothing, so the returned subject
// alone does not trigger the rule; the area must be 2 and the direction its first.
INSTANTIATE_TEST_SUITE_P(
    Table, SchoolRule,
    testing::Values(
        SchoolRuleCase{"ownFirstLanguage", 2, U"Engelsk A -  Spansk Begynder A - Billedkunst C", true, {Musik}, true},
        SchoolRuleCase{
            "otherFirstLanguage", 2, U"Engelsk A -  Spansk Begynder A - Billedkunst C", false, {Musik}, false},
        SchoolRuleCase{"ownSecondLanguage", 2, U"Tysk Fortsætter A - Engelsk A - Psykologi B", true, {}, false},
        SchoolRuleCase{"ownUnknownLanguage", 2, U"Engelsk A", true, {}, false},
        SchoolRuleCase{"ownFirstArtistic", 3, U"Engelsk A - Musik A - Retorik C", true, {Musik}, false},
        SchoolRuleCase{"ownFirstNatural", 0, U"Biologi A - Kemi B - Matematik B", true, {}, false},
        SchoolRuleCase{"ownFirstSocial", 1, U"Engelsk A - Mediefag B - Samfundsfag B", true, {Mediefag}, false}),
    caseName<SchoolRuleCase>);

// Musik is in the plan before the first call, so both calls meet a subject that is already there,
// and the set must keep its two members.
TEST(SchoolRule, AddingMusikTwiceChangesNothing) {
    SubjectSet planC{Musik, Fysik};
    const TextView direction = U"Engelsk A -  Spansk Begynder A - Billedkunst C";
    for (int call = 0; call < 2; ++call)
        DirectionArtSubjectSet(BuiltInProfile(), 2, direction, U"", planC);
    EXPECT_EQ(planC, (SubjectSet{Musik, Fysik}));
}

// --- A profile with open third subjects ---

const Text hundredCharacterDirection = U"Engelsk A - Musik A - " + Text(78, U'x');

// Area 0 has open directions in slots 0 and 3. A candidate's data stand in row slot + number - 1,
// so slot 0 uses rows 0 to 2 and slot 3 uses rows 3 to 5, of which row 5 does not exist. Entries
// not set here stay empty, and the Musik rule stays off.
SchoolProfile makeOpenSubjectProfile() {
    SchoolProfile p{};
    p.scrambledName = U"Anden skole";
    p.DirectionNames[0] = {U"Biologi A - Valg - Matematik B", U"Kemi A - Fysik B - Matematik B", U"",
                           U"Valg - Engelsk A", U""};
    p.DirectionArtSubject[0] = {U"Historie", U"Valg", U"", U"", U""};
    p.ThirdSubjectOptions[0] = {U"Kemi B - Fysik A - Musik B", U"", U"", U"Kemi B - Fysik A - Musik B", U""};
    p.ThirdChoiceArtSubject[0] = {U"", U"Billedkunst", U"Musik", U"Dramatik", U"Mediefag"};
    p.DirectionNaturalSciences[0] = {U"Bio", U"Geo", U"Bio - Geo", U"Kemi", U"Geo - Kemi"};
    // Tied data of the next area, which a row beyond area 0 must not reach.
    p.DirectionNaturalSciences[1][0] = U"Bio";
    p.ThirdChoiceArtSubject[1][0] = U"Musik";
    // The text is 22 characters followed by 78 x's, exactly the length that name comparison looks
    // at.
    p.DirectionNames[2][0] = hundredCharacterDirection;
    p.DirectionArtSubject[2][0] = U"Musik";
    return p;
}

// Objects at namespace scope in one source file are initialised in the order they are defined, so
// this must stay below hundredCharacterDirection, which the function copies.
const SchoolProfile openSubjectProfile = makeOpenSubjectProfile();
const TextView openFirst = U"Biologi A - Valg - Matematik B";
const TextView openLast = U"Valg - Engelsk A";

struct ChosenCase {
    const char* name;
    TextView direction;
    TextView chosen;
    TextView sciences;
    SubjectSet artSubject;
};

class ChosenCandidate : public testing::TestWithParam<ChosenCase> {};

// "Fysik A" is the second candidate of slot 0, so row 0 + 2 - 1 = 1 gives "Geo" and Billedkunst.
// Both lookups must use the same row, which is why one case checks the two together.
TEST_P(ChosenCandidate, ReadsTheRowOfTheCandidate) {
    const auto& c = GetParam();
    SubjectSet planC;
    EXPECT_EQ(DirectionNaturalScienceText(openSubjectProfile, 0, c.direction, c.chosen), c.sciences);
    EXPECT_EQ(
        DirectionArtSubjectSet(openSubjectProfile, 0, c.direction, c.chosen, planC),
        c.artSubject);
    EXPECT_TRUE(planC.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenCandidate,
                         testing::Values(
                             // Without a chosen subject the direction's own row; "Historie" decides no subject.
                             ChosenCase{"noneChosen", openFirst, U"", U"Bio", {}},
                             ChosenCase{"firstCandidate", openFirst, U"Kemi B", U"Bio", {}},
                             ChosenCase{"secondCandidate", openFirst, U"Fysik A", U"Geo", {Billedkunst}},
                             ChosenCase{"thirdCandidate", openFirst, U"Musik B", U"Bio - Geo", {Musik}},
                             ChosenCase{"unknownCandidateCountsAsFirst", openFirst, U"Dansk A", U"Bio", {}},
                             ChosenCase{"placeholderArtSubject", U"Kemi A - Fysik B - Matematik B", U"", U"Geo", {}},
                             ChosenCase{"lastSlotFirstCandidate", openLast, U"Kemi B", U"Kemi", {Dramatik}},
                             ChosenCase{"lastSlotSecondCandidate", openLast, U"Fysik A", U"Geo - Kemi", {Mediefag}},
                             // Row 3 + 3 - 1 lies beyond the area's five slots.
                             ChosenCase{"rowBeyondTheArea", openLast, U"Musik B", U"", {}},
                             ChosenCase{"unknownDirection", U"Fysik A - Kemi B", U"Kemi B", U"", {}}),
                         caseName<ChosenCase>);

// A direction without candidates and an unknown direction both give an empty text, so the result
// does not tell them apart.
TEST(OpenSubjectProfile, ThirdSubjectOptionsOfADirection) {
    EXPECT_EQ(ThirdSubjectOptionsText(openSubjectProfile, 0, openFirst), U"Kemi B - Fysik A - Musik B");
    EXPECT_EQ(ThirdSubjectOptionsText(openSubjectProfile, 0, U"Kemi A - Fysik B - Matematik B"), U"");
    EXPECT_EQ(ThirdSubjectOptionsText(openSubjectProfile, 0, U"Ukendt"), U"");
}

// Text after character 100 is ignored, but a name one character shorter than the stored one is a
// miss, so this is no prefix search.
TEST(OpenSubjectProfile, NamesAreComparedInTheirFirst100Characters) {
    ASSERT_EQ(hundredCharacterDirection.size(), 100u);
    EXPECT_EQ(FindDirectionSlot(openSubjectProfile, 2, hundredCharacterDirection + U" og mere"), 0);
    EXPECT_EQ(FindDirectionSlot(openSubjectProfile, 2, hundredCharacterDirection.substr(0, 99)), std::nullopt);
}

// The direction returns Musik with and without the rule; only the setting decides whether the plan
// gets it too.
TEST(OpenSubjectProfile, SchoolRuleFollowsTheProfilesSetting) {
    SubjectSet planC;
    EXPECT_EQ(DirectionArtSubjectSet(openSubjectProfile, 2, hundredCharacterDirection, U"", planC), SubjectSet{Musik});
    EXPECT_TRUE(planC.empty()) << "a profile without the rule never triggers it";

    SchoolProfile withRule = openSubjectProfile;
    withRule.MusikWithFirstLanguageDirection = true;
    DirectionArtSubjectSet(withRule, 2, hundredCharacterDirection, U"", planC);
    EXPECT_EQ(planC, SubjectSet{Musik});
}

}  // namespace
}  // namespace fagmosaik
