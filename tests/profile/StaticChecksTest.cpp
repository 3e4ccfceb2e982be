// One small broken profile per kind of problem: each must be reported once, at the
// right place, with the right exit status, and no other problem reported with it.

#include "ProfileTestText.h"
#include "profile/ProfileReport.h"
#include "profile/SubjectKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fagmosaik::test {
namespace {

// A small valid profile that the cases break one piece at a time.
constexpr std::string_view ValidProfile = R"(skole = "Testskolen"

[udbud]
valgfag_a = ["Biologi", "Engelsk"]
valgfag_b = ["Fysik"]
valgfag_c = ["Astronomi"]
kunstneriske_fag = ["Billedkunst", "Musik"]
sprog = ["Spansk", "Tysk Fortsætter"]

[naturvidenskabeligt]
navn = "naturvidenskabelige"
[[naturvidenskabeligt.plads]]
retning = "Biologi A - Kemi B - Matematik B"
[[naturvidenskabeligt.plads]]
retning = "Matematik A - Fysik B"
naturfag = "Bio - Geo"

[samfundsvidenskabeligt]
navn = "samfundsvidenskabelige"
[[samfundsvidenskabeligt.plads]]
retning = "Samfundsfag A - Matematik B"
naturfag = "Geo - Kemi"

[sprogligt]
navn = "sproglige"
[[sprogligt.plads]]
retning = "Engelsk A - Spansk A"
kunstnerisk_fag = "Musik"
naturfag = "Bio"

[kunstnerisk]
navn = "kunstneriske"
[[kunstnerisk.plads]]
retning = "Engelsk A - Musik A"
kunstnerisk_fag = "Musik"
naturfag = "Biologi - Geo"
)";

// Only the first occurrence is replaced, so find has to reach far enough to hit the right place:
// kunstnerisk_fag = "Musik" stands in two slots and the one under [sprogligt] is changed, while
// naturfag = "Bio" with its closing quote passes over "Bio - Geo". If find is not in the profile,
// the result is a text that is no profile, and the case fails.
std::string patched(std::string_view find, std::string_view replace) {
    return patchedText(ValidProfile, find, replace);
}

// The base of the tables below: their cases break one piece and expect exactly one diagnostic, so
// an error or warning here would make them fail together.
TEST(StaticChecks, TheValidProfileIsClean) {
    EXPECT_TRUE(checkText(ValidProfile).empty());
}

struct BrokenCase {
    const char* name;
    // The views point into literals or into constants at namespace scope, which outlive the tests;
    // a view of a temporary string would dangle.
    std::string_view find;
    std::string_view replace;
    Problem problem;
    // Looked up in the patched text, first occurrence again. A marker whose word also stands
    // earlier carries what follows it: Fysik with its quote, line break and naturfag passes over
    // the Fysik in valgfag_b.
    std::string_view marker;  // the reported place is the marker's first character...
    // Zero unless the place lies inside the marker. In threeSciences, 10 characters on from the
    // start of "Bio - Geo - Kemi" is the hyphen before Kemi, the first item too many.
    std::size_t offset;       // ...moved on by this many characters; no marker: the file as a whole
    // 0 where the one problem is a warning, 1 for an error in a profile that could be read, 2
    // where the file cannot be used as a profile at all.
    int exitStatus;
};

class BrokenProfile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenProfile, IsReportedOnceAtItsPlace) {
    const BrokenCase& c = GetParam();
    const std::string content = patched(c.find, c.replace);
    const Diagnostics diagnostics = checkText(content);

    // The kinds are compared before the count, and with EXPECT, so a failure lists the codes of
    // what was reported. The ASSERT after it keeps diagnostics[0] from being read when the list is
    // empty.
    std::set<std::string> kinds;
    for (const Diagnostic& d : diagnostics) kinds.insert(problemCode(d.problem));
    EXPECT_EQ(kinds, std::set<std::string>{problemCode(c.problem)});
    ASSERT_EQ(diagnostics.size(), 1u);
    // An empty marker means the default position, that of the file as a whole. A marker that is
    // not in the content gives -1, -1 from positionOf, so a mistyped one fails the case.
    const SourcePosition expected = c.marker.empty() ? SourcePosition{} : positionOf(content, c.marker, c.offset);
    EXPECT_EQ(diagnostics[0].at.line, expected.line);
    EXPECT_EQ(diagnostics[0].at.column, expected.column);
    EXPECT_FALSE(diagnostics[0].message.empty());
    EXPECT_FALSE(diagnostics[0].hint.empty());
    EXPECT_EQ(exitStatus(diagnostics), c.exitStatus);
}

// 106 characters in eight subjects: past the limit of 100 characters but below the eleven items
// that are too many, so only TextTooLong is reported. Its place is offset 100, the first character
// beyond the limit.
constexpr std::string_view LongDirection =
    "Engelsk A - Spansk A - Billedkunst C - Psykologi C - Astronomi C - Filosofi C - Religion C - Samfundsfag C";

// Defined above brokenCases, which keeps a view of it: constants initialized at run time in one
// source file are set up in order of definition, so the other way round the view would be taken of
// a string not yet built. One character over the limit is the shortest text that is refused.
const std::string HugeName(MaxReadTextLength + 1, 'x');
// From the header to the end of the profile, as [kunstnerisk] is the last area. Taking all of it
// out makes a missing area, reported for the file as a whole; taking out just the retning line
// leaves an area without a direction, reported at the header.
constexpr std::string_view KunstneriskArea = ValidProfile.substr(ValidProfile.find("[kunstnerisk]"));

// The candidates in valgmuligheder take one row each, starting at the row of their own slot, and
// an area has five rows. In candidatePastTheLastSlot the slot is the second, so its five
// candidates fall on rows 2 to 6, and Idræt B on row 6 is past the end. In
// candidateRowHoldsADirection the slot is the first, so Fysik B falls on row 2, which has a
// direction of its own: a warning. In directionSubjectAmongACandidatesRowsSciences, Idræt B falls
// on row 3, whose Fys repeats the direction's Fysik A.
const BrokenCase brokenCases[] = {
    {"unknownSubjectInDirection", "Biologi A - Kemi B", "Biolgi A - Kemi B", Problem::UnknownSubject, "Biolgi", 0, 1},
    {"unknownSubjectInSciences", "Bio - Geo", "Bio - Ge", Problem::UnknownSubject, "Ge\"", 0, 1},
    {"unknownArtSubject", "kunstnerisk_fag = \"Musik\"", "kunstnerisk_fag = \"Musikk\"", Problem::UnknownSubject,
     "Musikk", 0, 1},
    {"unknownSubjectInOffer", "\"Astronomi\"", "\"Astronomy\"", Problem::UnknownSubject, "\"Astronomy", 0, 1},
    {"shortFormInOffer", "\"Astronomi\"", "\"Ast\"", Problem::UnknownSubject, "\"Ast\"", 0, 1},
    {"itemWithoutLevel", "Matematik A - Fysik B", "Matematik A - Fysik", Problem::MissingLevel, "Fysik\"\nnaturfag", 0,
     1},
    // Only the missing level: the open subject still has its candidates.
    {"openSubjectWithoutLevel", "retning = \"Matematik A - Fysik B\"",
     "retning = \"Matematik A - 3. fag\"\nvalgmuligheder = \"Kemi B - Fysik B\"", Problem::MissingLevel, "3. fag\"", 0,
     1},
    {"lowerCaseLevel", "Matematik A - Fysik B", "Matematik A - Fysik b", Problem::MissingLevel, "Fysik b", 0, 1},
    {"emptyItem", "Matematik A - Fysik B", "Matematik A - - Fysik B", Problem::EmptyItem, "- Fysik B", 0, 1},
    {"subjectTheParserMisreads", "Samfundsfag A - Matematik B", "Samfundsfag A - Dansk B", Problem::MisreadSubject,
     "Dansk", 0, 1},
    {"levelTheParserMisreads", "Samfundsfag A - Matematik B", "Samfundsfag A - Tyrkisk B", Problem::MisreadSubject,
     "Tyrkisk", 0, 1},
    {"elevenItems", "Engelsk A - Spansk A", "Mat A-Filosofi B-Kem C-Fys C-Mus C-Lat C-Ret C-Geo C-Ast C-Des C-Psy C",
     Problem::TooManyItems, "Psy C", 0, 1},
    {"threeSciences", "naturfag = \"Bio\"", "naturfag = \"Bio - Geo - Kemi\"", Problem::TooManyItems,
     "Bio - Geo - Kemi", 10, 1},
    {"twoArtSubjects", "kunstnerisk_fag = \"Musik\"", "kunstnerisk_fag = \"Musik - Billedkunst\"",
     Problem::TooManyItems, "- Billedkunst", 0, 1},
    {"textOver100Characters", "Engelsk A - Spansk A", LongDirection, Problem::TextTooLong, LongDirection, 100, 1},
    {"characterOutsideCodePage", "Testskolen", "Testskolen Ω", Problem::BadCharacter, "Ω", 0, 1},
    {"controlCharacterByEscape", "Testskolen", "Test\\tskolen", Problem::BadCharacter, "\\t", 0, 1},
    {"candidatePastTheLastSlot", "retning = \"Matematik A - Fysik B\"",
     "retning = \"Matematik A - 3. fag B\"\nvalgmuligheder = \"Kemi B - Fysik B - Musik B - Biologi B - Idræt B\"",
     Problem::RowOffsetPastEnd, "Idræt B", 0, 1},
    {"candidateNotAsShown", "retning = \"Matematik A - Fysik B\"",
     "retning = \"Matematik A - 3. fag B\"\nvalgmuligheder = \"Kemi B - Fys B\"", Problem::CandidateNotFound, "Fys B",
     0, 1},
    {"openSubjectWithoutCandidates", "retning = \"Matematik A - Fysik B\"", "retning = \"Matematik A - 3. fag B\"",
     Problem::MissingEntry, "\"Matematik A - 3", 0, 1},
    {"candidateRowHoldsADirection", "retning = \"Biologi A - Kemi B - Matematik B\"",
     "retning = \"Samfundsfag A - 3. fag B - Matematik B\"\nvalgmuligheder = \"Kemi B - Fysik B\"", Problem::SharedRow,
     "Fysik B\"", 0, 0},
    {"candidatesWithoutOpenSubject", "naturfag = \"Geo - Kemi\"",
     "naturfag = \"Geo - Kemi\"\nvalgmuligheder = \"Kemi B\"", Problem::UnusedEntry, "\"Kemi B\"", 0, 0},
    {"directionAfterEmptySlot", "naturfag = \"Geo - Kemi\"",
     "naturfag = \"Geo - Kemi\"\n[[samfundsvidenskabeligt.plads]]\n[[samfundsvidenskabeligt.plads]]\n"
     "retning = \"Engelsk A - Samfundsfag A\"",
     Problem::DirectionAfterEmptySlot, "\"Engelsk A - Samfundsfag A", 0, 1},
    {"areaWithoutDirection", "retning = \"Engelsk A - Musik A\"\n", "", Problem::AreaWithoutDirection, "[kunstnerisk]",
     0, 1},
    {"missingOffer", "valgfag_c = [\"Astronomi\"]\n", "", Problem::MissingEntry, "[udbud]", 0, 1},
    {"missingAreaName", "navn = \"sproglige\"\n", "", Problem::MissingEntry, "[sprogligt]", 0, 1},
    {"missingSchoolName", "skole = \"Testskolen\"\n", "", Problem::MissingEntry, "", 0, 1},
    {"missingArea", KunstneriskArea, "", Problem::MissingEntry, "", 0, 1},
    {"duplicateInOffer", "[\"Biologi\", \"Engelsk\"]", "[\"Biologi\", \"Engelsk\", \"Biologi\"]",
     Problem::DuplicateEntry, "\"Biologi\"]", 0, 1},
    {"duplicateInDirection", "Samfundsfag A - Matematik B", "Samfundsfag A - Matematik B - Matematik C",
     Problem::DuplicateEntry, "Matematik C", 0, 1},
    {"duplicateDirection", "naturfag = \"Geo - Kemi\"",
     "naturfag = \"Geo - Kemi\"\n[[samfundsvidenskabeligt.plads]]\nretning = \"Samfundsfag A - Matematik B\"",
     Problem::DuplicateEntry, "\"Samfundsfag A - Matematik B\"\n\n", 0, 1},
    // Subjects the profile's own rows put into the plan twice before any pick.
    {"englishBelowTheLevelOfEveryPlan", "Samfundsfag A - Matematik B", "Samfundsfag A - Engelsk C", Problem::BadLevel,
     "Engelsk C", 0, 1},
    {"candidateIsADirectionSubject", "retning = \"Matematik A - Fysik B\"",
     "retning = \"Matematik A - 3. fag B\"\nvalgmuligheder = \"Kemi B - Matematik B\"", Problem::DuplicateEntry,
     "Matematik B\"\nnaturfag", 0, 1},
    {"candidateAmongItsRowsSciences", "retning = \"Matematik A - Fysik B\"",
     "retning = \"Matematik A - 3. fag B\"\nvalgmuligheder = \"Biologi B - Kemi B\"", Problem::DuplicateEntry,
     "\"Bio - Geo\"\n\n[samf", 0, 1},
    {"directionSubjectAmongACandidatesRowsSciences", "retning = \"Matematik A - Fysik B\"\nnaturfag = \"Bio - Geo\"",
     "retning = \"Fysik A - 3. fag B\"\nvalgmuligheder = \"Kemi B - Idræt B\"\nnaturfag = \"Bio - Geo\"\n"
     "[[naturvidenskabeligt.plads]]\nnaturfag = \"Fys - Geo\"",
     Problem::DuplicateEntry, "\"Fys - Geo\"", 0, 1},
    {"artSubjectNotArtistic", "kunstnerisk_fag = \"Musik\"", "kunstnerisk_fag = \"Kemi\"", Problem::WrongKindOfSubject,
     "\"Kemi\"", 0, 1},
    {"scienceNotNatural", "naturfag = \"Bio\"", "naturfag = \"Latin\"", Problem::WrongKindOfSubject, "Latin", 0, 1},
    {"offerNotALanguage", "[\"Spansk\", \"Tysk Fortsætter\"]", "[\"Spansk\", \"Kemi\"]", Problem::WrongKindOfSubject,
     "\"Kemi\"", 0, 1},
    {"unknownKey", "naturfag = \"Geo - Kemi\"", "naturfga = \"Geo - Kemi\"", Problem::UnknownKey, "naturfga", 0, 1},
    {"textOfWrongType", "navn = \"kunstneriske\"", "navn = 4", Problem::WrongType, "4\n", 0, 1},
    {"sixSlots", "naturfag = \"Biologi - Geo\"",
     "naturfag = \"Biologi - Geo\"\n[[kunstnerisk.plads]]\n[[kunstnerisk.plads]]\n[[kunstnerisk.plads]]\n"
     "[[kunstnerisk.plads]]\n[[kunstnerisk.plads]] # 6\n",
     Problem::TooManyEntries, "[[kunstnerisk.plads]] # 6", 0, 1},
    {"notToml", "skole = \"Testskolen\"", "skole = \"Testskolen", Problem::Syntax, "\n\n[udbud]", 0, 2},
    {"textOver1000Characters", "Testskolen", HugeName, Problem::TooLarge, "\"", 0, 2},
};

// ValuesIn makes one test per row, named by the row's name, which therefore must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BrokenProfile, testing::ValuesIn(brokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

// What the checker says about a name, exactly; the hint may go on past hintStart.
struct SaidCase {
    const char* name;
    std::string_view find;
    std::string_view replace;
    std::string_view marker;  // the reported place is its first character
    Problem problem;
    std::string_view message;
    std::string_view hintStart;
};

class Said : public testing::TestWithParam<SaidCase> {};

TEST_P(Said, IsReportedOnceWithItsMessageAndHint) {
    const SaidCase& c = GetParam();
    const std::string content = patched(c.find, c.replace);
    const Diagnostics d = checkText(content);
    // Collected first so that a wrong count shows the messages themselves, not just the number.
    std::string said;
    for (const Diagnostic& each : d) said += each.message + "\n";
    ASSERT_EQ(d.size(), 1u) << said;
    EXPECT_EQ(d[0].problem, c.problem);
    EXPECT_EQ(d[0].at, positionOf(content, c.marker));
    EXPECT_EQ(d[0].message, c.message);
    EXPECT_TRUE(d[0].hint.starts_with(c.hintStart)) << d[0].hint;
}

// Stops right before the key name, so that one constant serves cases under retning, valgfag_b and
// valgfag_c; which key the hint then names is not checked in them.
constexpr std::string_view NotInCatalogue = "programmet kan ikke regne med faget; fagene, der kan stå i ";

// Names that once got a misleading "mente du" (Dramatik for Informatik, Dansk for
// Fransk): a hint now only to a near miss or to what a short form stands for.
const SaidCase misleadingNames[] = {
    {"informatik", "Kemi B - Matematik B", "Informatik B - Matematik B", "Informatik", Problem::UnknownSubject,
     "\"Informatik\" findes ikke i programmets fagkatalog",
     "programmet kan ikke regne med faget; fagene, der kan stå i retning, står sidst i rapporten"},
    {"innovation", "valgfag_c = [\"Astronomi\"]", "valgfag_c = [\"Innovation\"]", "\"Innovation",
     Problem::UnknownSubject, "\"Innovation\" findes ikke i programmets fagkatalog", NotInCatalogue},
    {"bioteknologi", "retning = \"Biologi A", "retning = \"Bioteknologi A", "Bioteknologi", Problem::UnknownSubject,
     "\"Bioteknologi\" findes ikke i programmets fagkatalog", NotInCatalogue},
    {"designOgArkitektur", "valgfag_b = [\"Fysik\"]", "valgfag_b = [\"Design og arkitektur\"]", "\"Design og",
     Problem::UnknownSubject, "\"Design og arkitektur\" findes ikke i programmets fagkatalog", NotInCatalogue},
    {"teknologiInLowerCase", "Kemi B - Matematik B", "Kemi B - teknologi C", "teknologi", Problem::UnknownSubject,
     "\"teknologi\" findes ikke i programmets fagkatalog", NotInCatalogue},
    {"franskInADirection", "Engelsk A - Spansk A", "Engelsk A - Fransk A", "Fransk", Problem::UnknownSubject,
     "ukendt fag \"Fransk\"", "mente du \"Fransk Begynder\" eller \"Fransk Fortsætter\"?"},
    {"tyskInADirection", "Engelsk A - Spansk A", "Engelsk A - Tysk A", "Tysk A", Problem::UnknownSubject,
     "ukendt fag \"Tysk\"", "mente du \"Tysk Begynder\" eller \"Tysk Fortsætter\"?"},
    {"franskInLanguages", "[\"Spansk\", \"Tysk Fortsætter\"]", "[\"Spansk\", \"Fransk\"]", "\"Fransk",
     Problem::UnknownSubject, "ukendt fag \"Fransk\"", "mente du \"Fransk Begynder\" eller \"Fransk Fortsætter\"?"},
    {"nameFarFromEveryName", "[\"Spansk\", \"Tysk Fortsætter\"]", "[\"Spansk\", \"Esperanto\"]", "\"Esperanto",
     Problem::UnknownSubject, "ukendt fag \"Esperanto\": det findes ikke i programmets fagkatalog",
     "fagene, der kan stå i sprog, står sidst i rapporten"},
    // An offer list gives the level itself: the name is written without it.
    {"levelInValgfagA", "valgfag_a = [\"Biologi\", \"Engelsk\"]", "valgfag_a = [\"Biologi\", \"Tysk A\"]", "\"Tysk A",
     Problem::UnknownSubject, "\"Tysk A\" har et niveau, men i valgfag_a skrives fagene uden niveau",
     "listen giver selv niveauet; skriv \"Tysk Begynder\" eller \"Tysk Fortsætter\""},
    {"levelInValgfagB", "valgfag_b = [\"Fysik\"]", "valgfag_b = [\"Fysik\", \"Kemi B\"]", "\"Kemi B",
     Problem::UnknownSubject, "\"Kemi B\" har et niveau, men i valgfag_b skrives fagene uden niveau",
     "listen giver selv niveauet; skriv \"Kemi\""},
    {"levelAfterANameOutsideTheCatalogue", "valgfag_c = [\"Astronomi\"]", "valgfag_c = [\"Informatik C\"]",
     "\"Informatik", Problem::UnknownSubject, "\"Informatik\" findes ikke i programmets fagkatalog", NotInCatalogue},
    // Near misses keep their hint.
    {"nearMiss", "Biologi A - Kemi B", "Biolgi A - Kemi B", "Biolgi", Problem::UnknownSubject, "ukendt fag \"Biolgi\"",
     "mente du \"Biologi\"?"},
    {"nearMissWithoutDanishLetters", "valgfag_b = [\"Fysik\"]", "valgfag_b = [\"Idraet\"]", "\"Idraet",
     Problem::UnknownSubject, "ukendt fag \"Idraet\"", "mente du \"Idræt\"?"},
    // Subjects written apart by anything but " - " read as one unknown subject.
    {"commaBetweenSubjects", "Samfundsfag A - Matematik B", "Samfundsfag A, Matematik B", ", Matematik",
     Problem::UnknownSubject, "ukendt fag \"Samfundsfag A, Matematik B\"",
     "skriv \" - \" (bindestreg med mellemrum) mellem fagene, ikke \",\""},
    {"enDashBetweenSubjects", "Samfundsfag A - Matematik B", "Samfundsfag A – Matematik B", "– Matematik",
     Problem::UnknownSubject, "ukendt fag \"Samfundsfag A – Matematik B\"",
     "skriv \" - \" (bindestreg med mellemrum) mellem fagene, ikke \"–\""},
    {"commaBetweenSciences", "naturfag = \"Bio\"", "naturfag = \"Bio, Geo\"", ", Geo", Problem::UnknownSubject,
     "ukendt fag \"Bio, Geo\"", "skriv \" - \" (bindestreg med mellemrum) mellem fagene, ikke \",\""},
};

// Said is instantiated several times in this file, so each instantiation needs a prefix of its
// own; gtest puts it in front of the test name.
INSTANTIATE_TEST_SUITE_P(MisleadingNames, Said, testing::ValuesIn(misleadingNames),
                         [](const auto& test) { return std::string(test.param.name); });

// The subjects a key takes are listed once, at the end of the report, however many
// unknown names there point to them.
TEST(StaticChecks, TheSubjectsAKeyTakesAreListedOnceAtTheEnd) {
    // Two unknown names under one key, since a single one could not show that the list is given
    // once and not once for each error.
    const std::string content = patched("[\"Spansk\", \"Tysk Fortsætter\"]", "[\"Esperanto\", \"Klingon\"]");
    const std::string report = textReport("test.toml", checkText(content));
    const std::string list = "I sprog kan stå: Fransk Begynder, Fransk Fortsætter, Italiensk, Kinesisk, Russisk, "
                             "Spansk, Tysk Begynder, Tysk Fortsætter (alle fag: fagmosaik-profile fag)\n";
    ASSERT_NE(report.find(list), std::string::npos) << report;
    EXPECT_EQ(report.find(list), report.rfind(list)) << report;
    EXPECT_TRUE(report.ends_with(list)) << report;
    // Each error takes a message line and a hint line: 1 + 2 * 2 + 1 + 1 = 7.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 7) << report;  // summary, two errors, blank, list
}

// Without the slot's kunstnerisk_fag, the direction's own artistic subject does not
// count: the pupil is asked for another one, and the subject may cost more blocks.
constexpr std::string_view OwnArtSubject = "retning = \"Engelsk A - Musik A\"\nkunstnerisk_fag = \"Musik\"";

// OwnArtSubject spans two lines to hit the slot under [kunstnerisk]; its second line alone would
// match the slot under [sprogligt] first. The replacements leave out kunstnerisk_fag. The cost in
// the hint follows the level: Musik at A costs a B block and a C block more, Mediefag at B only a
// C block. For Billedkunst the expected text ends before any cost, and being a prefix it does not
// say that there is none.
const SaidCase artSubjectsNotFixed[] = {
    {"musikAtA", OwnArtSubject, "retning = \"Engelsk A - Musik A\"", "\"Engelsk A - Musik A", Problem::SecondArtSubject,
     "retningen har \"Musik\", men pladsen har intet kunstnerisk_fag, så eleven skal vælge endnu et kunstnerisk fag "
     "fra kunstneriske_fag",
     "skriv kunstnerisk_fag = \"Musik\" på pladsen, hvis retningens Musik A skal være elevens kunstneriske fag; uden "
     "det koster Musik A også en B-blok og en C-blok mere"},
    {"mediefagAtB", OwnArtSubject, "retning = \"Engelsk A - Mediefag B\"", "\"Engelsk A - Mediefag B",
     Problem::SecondArtSubject,
     "retningen har \"Mediefag\", men pladsen har intet kunstnerisk_fag, så eleven skal vælge endnu et kunstnerisk "
     "fag fra kunstneriske_fag",
     "skriv kunstnerisk_fag = \"Mediefag\" på pladsen, hvis retningens Mediefag B skal være elevens kunstneriske fag; "
     "uden det koster Mediefag B også en C-blok mere"},
    {"billedkunstAtA", OwnArtSubject, "retning = \"Billedkunst A - Engelsk A\"", "\"Billedkunst A",
     Problem::SecondArtSubject,
     "retningen har \"Billedkunst\", men pladsen har intet kunstnerisk_fag, så eleven skal vælge endnu et kunstnerisk "
     "fag fra kunstneriske_fag",
     "skriv kunstnerisk_fag = \"Billedkunst\" på pladsen, hvis retningens Billedkunst A skal være elevens kunstneriske "
     "fag"},
};

INSTANTIATE_TEST_SUITE_P(ArtSubjectsNotFixed, Said, testing::ValuesIn(artSubjectsNotFixed),
                         [](const auto& test) { return std::string(test.param.name); });

// The slot's natural sciences come in beside the direction's own subjects before
// any pick: one that is also the direction's stands twice, which the counsellor mends.
const SaidCase sciencesInDirection[] = {
    {"kemi", "retning = \"Samfundsfag A - Matematik B\"", "retning = \"Samfundsfag A - Kemi B\"",
     "Kemi\"\n\n[sprogligt]", Problem::DuplicateEntry,
     "\"Kemi\" er både naturfag og et af retningens fag, så faget står to gange i planen",
     "naturfag er de naturvidenskabelige fag, eleven får på C-niveau ud over retningens egne; fjern \"Kemi\" fra "
     "naturfag eller fra retningen \"Samfundsfag A - Kemi B\""},
    {"fysikShortForm", "naturfag = \"Bio - Geo\"", "naturfag = \"Bio - Fys\"", "Fys\"", Problem::DuplicateEntry,
     "\"Fysik\" er både naturfag og et af retningens fag, så faget står to gange i planen", "naturfag er"},
};

// The marker of the kemi case takes in the next header, because the direction now holds a Kemi
// earlier in the text and the place wanted is the one in naturfag. In fysikShortForm the file says
// Fys, while the message gives the full name Fysik: the two entries are compared as subjects, not
// as text.
INSTANTIATE_TEST_SUITE_P(SciencesInDirection, Said, testing::ValuesIn(sciencesInDirection),
                         [](const auto& test) { return std::string(test.param.name); });

// The choice box shows an offered subject as "Name L" or "Name", and the pick reads the
// subject from that line's first letters: an offer the program reads as another
// subject, or as none, is an error at the offer's name.
const SaidCase misreadOffers[] = {
    {"tyrkiskAtB", "valgfag_b = [\"Fysik\"]", "valgfag_b = [\"Fysik\", \"Tyrkisk\"]", "\"Tyrkisk",
     Problem::MisreadSubject, "eleven kan vælge \"Tyrkisk B\", men programmet læser valget som \"Tysk Begynder\"",
     "programmet kender fagene på de første bogstaver og kan ikke tilbyde \"Tyrkisk\" i valgfag_b"},
    {"teknikfagAtC", "valgfag_c = [\"Astronomi\"]", "valgfag_c = [\"Astronomi\", \"Teknikfag\"]", "\"Teknikfag",
     Problem::MisreadSubject,
     "eleven kan vælge \"Teknikfag C\", men programmet læser valget som intet fag, så det gør intet",
     "programmet kender fagene på de første bogstaver og kan ikke tilbyde \"Teknikfag\" i valgfag_c"},
    {"oldtidskundskabAtA", "valgfag_a = [\"Biologi\", \"Engelsk\"]", "valgfag_a = [\"Oldtidskundskab\"]",
     "\"Oldtidskundskab", Problem::MisreadSubject,
     "eleven kan vælge \"Oldtidskundskab A\", men programmet læser valget som \"Organisation\"",
     "programmet kender fagene på de første bogstaver og kan ikke tilbyde \"Oldtidskundskab\" i valgfag_a"},
};

// The level in each message comes from the list the offer stands in, not from the name: Tyrkisk
// under valgfag_b is shown to the pupil as "Tyrkisk B", and that line is what gets misread.
INSTANTIATE_TEST_SUITE_P(MisreadOffers, Said, testing::ValuesIn(misreadOffers),
                         [](const auto& test) { return std::string(test.param.name); });

// The list of subjects (fagmosaik-profile fag, docs/skoleprofil.md) tells the truth:
// a profile with a subject under a key is clean exactly when the list says the key takes it.
constexpr std::string_view OwnArtSubjectSlot =
    "\"Engelsk A - Musik A\"\nkunstnerisk_fag = \"Musik\"\nnaturfag = \"Biologi - Geo\"";

// Two passes over the same subjects: the first writes each one under a key that takes bare names,
// the second into a direction at each level. A clean check has to mean the same as a yes from
// accepts or directionLevels, so a subject wrongly refused fails the test as well as one wrongly
// taken.
TEST(StaticChecks, AKeyTakesExactlyTheSubjectsTheListGivesIt) {
    struct Place {
        SubjectKey key;
        // The whole entry goes, not just a name in it, so the subject tried stands alone: Engelsk
        // added beside the Engelsk already in valgfag_a would be refused as a duplicate, whatever
        // the list says.
        std::string_view find;
        std::string before, after;
    };
    // naturfag and kunstnerisk_fag are tried in the slot under [sprogligt], whose direction
    // Engelsk A - Spansk A holds no natural science that the one tried could repeat. Direction is
    // left out of this table because it needs a level with each subject; the second pass covers
    // it.
    const Place places[] = {
        {SubjectKey::ElectivesA, "valgfag_a = [\"Biologi\", \"Engelsk\"]", "valgfag_a = [\"", "\"]"},
        {SubjectKey::ElectivesB, "valgfag_b = [\"Fysik\"]", "valgfag_b = [\"", "\"]"},
        {SubjectKey::ElectivesC, "valgfag_c = [\"Astronomi\"]", "valgfag_c = [\"", "\"]"},
        {SubjectKey::ArtisticOffer, "kunstneriske_fag = [\"Billedkunst\", \"Musik\"]", "kunstneriske_fag = [\"", "\"]"},
        {SubjectKey::Languages, "sprog = [\"Spansk\", \"Tysk Fortsætter\"]", "sprog = [\"", "\"]"},
        {SubjectKey::Sciences, "naturfag = \"Bio\"", "naturfag = \"", "\""},
        {SubjectKey::ArtSubject, "kunstnerisk_fag = \"Musik\"", "kunstnerisk_fag = \"", "\""},
    };
    for (const Place& place : places) {
        for (SubjectIndex s : AllListedSubjects.members()) {
            const std::string name = toUtf8(SubjectNames[s]);
            EXPECT_EQ(checkText(patched(place.find, place.before + name + place.after)).empty(), accepts(place.key, s))
                << keyName(place.key) << ": " << name;
        }
    }
    for (SubjectIndex s : AllListedSubjects.members()) {
        const std::vector<Level> levels = directionLevels(s);
        // LevelA to LevelC have to be 0, 1 and 2 in this order, as the letter is computed from the
        // number: 'A' + 1 is B.
        for (Level level = LevelA; level <= LevelC; ++level) {
            const std::string item = toUtf8(SubjectNames[s]) + " " + static_cast<char>('A' + level);
            // A level can be refused for a subject that is taken at others: Engelsk C in a
            // direction is a BadLevel, so C must be missing from the levels listed for Engelsk.
            const bool listed = std::find(levels.begin(), levels.end(), level) != levels.end();
            // Without the slot's natural sciences, which a science in the direction would repeat.
            const std::string slot = "\"" + item + "\"\nkunstnerisk_fag = \"Musik\"";
            // kunstnerisk_fag stays in the slot, or an artistic subject in the direction would be
            // reported as SecondArtSubject and look refused.
            EXPECT_EQ(checkText(patched(OwnArtSubjectSlot, slot)).empty(), listed) << item;
        }
        EXPECT_EQ(!levels.empty(), accepts(SubjectKey::Direction, s)) << toUtf8(SubjectNames[s]);
    }
}

// The hint is compared in full here, so nothing may follow the question mark; the table cases look
// only at its beginning.
TEST(StaticChecks, UnknownSubjectHintsAtTheNearestCatalogueName) {
    const Diagnostics d = checkText(patched("Biologi A - Kemi B", "Biolgi A - Kemi B"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].message, "ukendt fag \"Biolgi\"");
    EXPECT_EQ(d[0].hint, "mente du \"Biologi\"?");
}

TEST(StaticChecks, ColumnsCountCharactersAndEscapes) {
    // "\u00e6" is six characters in the file and one in the text.
    const std::string content = patched("Testskolen", "T\\u00e6stskolen Ω");
    // The school name starts at column 10, the escape takes columns 11 to 16, and Ω stands at
    // column 26. Counted in the decoded text it would come out at 21, five too few.
    const Diagnostics d = checkText(content);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at, positionOf(content, "Ω"));
}

// Whether a short form passes depends on the key: Eng and Mat are taken in a direction and Fys in
// naturfag, while valgfag_c refuses Ast. The leading "1." and the Begynder after Spansk, which the
// list for sprog has as plain Spansk, are no errors either.
TEST(StaticChecks, ShortFormsTheParserReadsRightAreAccepted) {
    EXPECT_TRUE(checkText(patched("Engelsk A - Spansk A", "1. Eng A - Spansk Begynder A - Mat B")).empty());
    EXPECT_TRUE(checkText(patched("naturfag = \"Bio\"", "naturfag = \"Fys - Kemi\"")).empty());
}

}  // namespace
}  // namespace fagmosaik::test
