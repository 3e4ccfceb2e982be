// Reading profiles under today's rules: a valid file reads into exactly the profile it
// states, a file that names no rules (or the 2005 ones) is still read as a 2005 profile,
// and each mistake is told once, at its place, with its kind.

#include "ProfileTestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fagmosaik::test {
namespace {

// A small valid profile that the cases below break one piece at a time.
constexpr std::string_view ValidProfile = R"(regler = "2017"
skole = "Testgymnasiet"
startaar = 2027
egne_fag = ["Musik og lydproduktion"]

[udbud]
sprog = ["Fransk begynder A", "Spansk begynder A", "Tysk fortsætter B"]
kunstneriske_fag = ["Billedkunst C", "Musik C", "Design og arkitektur C"]
naturfag = ["Biologi C", "Informatik C", "Kemi C", "Naturgeografi C", "Latin C"]
naturfag_til_b = ["Fysik B", "Kemi B"]

[naturvidenskabeligt]
navn = "Naturvidenskabelige studieretninger"

[[naturvidenskabeligt.retning]]
fag = "Bioteknologi A - Matematik A - Fysik B"
naturfag = ["Informatik C"]

[[naturvidenskabeligt.retning]]
fag = "Matematik A - Fysik A - Kemi B"

[samfundsvidenskabeligt]
[[samfundsvidenskabeligt.retning]]
fag = "Samfundsfag A - Matematik A"

[sprogligt]
[[sprogligt.retning]]
fag = "Engelsk A - Spansk begynder A - Tysk fortsætter B"
matematik_c = true

[kunstnerisk]
[[kunstnerisk.retning]]
fag = "Musik A - Engelsk A"

[[kunstnerisk.retning]]
fag = "Mediefag A eller B - Engelsk A"

[[valgfag]]
navn = "Valgfag i 2.g"
fag = ["Psykologi C", "Fysik B", "Kemi B", "Matematik A", "Musik og lydproduktion C"]

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Filosofi C", "Matematik B"]
fortsaettersprog = true
omraader = ["sprogligt"]
retninger = ["Musik A - Engelsk A"]

[krav]
mindst_a_fag = 4
[[krav.fag]]
mindst = "Matematik B"
medmindre_fremmedsprog = 3
[[krav.et_af]]
fag = ["Fysik", "Biologi", "Kemi"]
mindst = "B"
omraader = ["samfundsvidenskabeligt", "sprogligt"]
)";

// Each call gives a new text and leaves ValidProfile as it is, so no case sees another's change.
// The find text must be long enough to pick out one place: "Fysik B" stands in several lists and
// in a direction, while the same words with "[" and a quote in front stand only in naturfag_til_b.
std::string patched(std::string_view find, std::string_view replace) {
    return patchedText(ValidProfile, find, replace);
}

SourcePosition at(std::string_view marker, std::size_t offset = 0) {
    return positionOf(ValidProfile, marker, offset);
}

// One reading is checked field by field, in the order of the file. The expected values are written
// out by hand from ValidProfile, so a change to that text, even a new direction or slot, must be
// followed here: indexes such as directions[5] and slots[1] depend on it.
TEST(TodaysProfileFile, AValidFileReadsIntoTheProfileItStates) {
    const ProfileReadResult read = readProfile(ValidProfile, "test.toml");
    // ADD_FAILURE does not end the test, so every unexpected diagnostic is printed with its place
    // before the ASSERT on read.todays can stop the run.
    for (const Diagnostic& d : read.diagnostics) ADD_FAILURE() << d.at.line << ":" << d.at.column << ": " << d.message;
    EXPECT_EQ(read.rules, RuleSet::Law2017);
    // The two readings exclude each other: a 2017 file fills todays and leaves document empty, and
    // a 2005 file does the reverse, as the nordskov test below checks.
    EXPECT_FALSE(read.document);
    // ASSERT rather than EXPECT, because the next line dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(read.todays);
    const TodaysProfile& p = *read.todays;

    EXPECT_EQ(p.fileName, "test.toml");
    EXPECT_EQ(p.schoolName, U"Testgymnasiet");
    // A value's position is its opening quote, not the key in front of it.
    EXPECT_EQ(p.schoolNameAt, at("\"Testgymnasiet"));
    EXPECT_EQ(p.startYear, 2027);
    // The school's own subjects are numbered from this index, so the single entry in egne_fag gets
    // it. The first slot below must turn "Musik og lydproduktion C" into this same index at level
    // C.
    const SubjectIndex own = FirstOwnSubject;
    EXPECT_EQ(p.catalogue.ownSubjects(), std::vector<Text>{U"Musik og lydproduktion"});
    // Only the first area has a navn in the file; the other three must come out with their
    // built-in names. The order here is also the area numbering used further down: 0
    // naturvidenskabeligt, 1 samfundsvidenskabeligt, 2 sprogligt, 3 kunstnerisk. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(p.areaNames, (std::array<Text, AreaCount>{U"Naturvidenskabelige studieretninger", U"Samfundsvidenskab",
                                                        U"Sprog", U"Kunst"}));

    using namespace today;
    EXPECT_EQ(p.offersAt, at("[udbud]"));
    // Leaves the source position out of each entry, so a whole list compares in one line with what
    // the file says. Positions are checked on their own where they matter, as for languages[1].
    const auto subjects = [](const std::vector<SubjectAtLevel>& items) {
        std::vector<std::pair<SubjectIndex, Level>> pairs;
        for (const SubjectAtLevel& s : items) pairs.emplace_back(s.subject, s.level);
        return pairs;
    };
    using Pairs = std::vector<std::pair<SubjectIndex, Level>>;
    // A language's form is part of the subject, not a property beside it: "Spansk begynder" and
    // "Spansk fortsætter" are two subjects, and the level follows after the form. A bare "Spansk
    // A" is refused in the languageWithoutForm case.
    EXPECT_EQ(subjects(p.languages),
              (Pairs{{FranskBegynder, LevelA}, {SpanskBegynder, LevelA}, {TyskFortsaetter, LevelB}}));
    EXPECT_EQ(p.languages[1].at, at("\"Spansk begynder A\", \"Tysk"));
    EXPECT_EQ(subjects(p.artistic), (Pairs{{Billedkunst, LevelC}, {Musik, LevelC}, {DesignOgArkitektur, LevelC}}));
    // Latin C is accepted in this list, though the cases below refuse Latin as an offered language
    // and as a direction's own science. Which subjects fit thus depends on the list they stand in.
    EXPECT_EQ(
        subjects(p.sciences),
        (Pairs{{Biologi, LevelC}, {Informatik, LevelC}, {Kemi, LevelC}, {Naturgeografi, LevelC}, {Latin, LevelC}}));
    // The subjects that may be raised to B need not be offered at C: Fysik stands here but not in
    // naturfag, where the scienceThatIsNone case even refuses it.
    EXPECT_EQ(subjects(p.scienceRaise), (Pairs{{Fysik, LevelB}, {Kemi, LevelB}}));

    // By area, then as the file lists them.
    ASSERT_EQ(p.directions.size(), 6u);
    // Two directions in area 0, one each in 1 and 2, and two in 3. The fixed size of six is why
    // the count is asserted first: with more directions the loop would read past the end of this
    // array.
    const std::array<AreaIndex, 6> areas = {0, 0, 1, 2, 3, 3};
    for (std::size_t d = 0; d < p.directions.size(); ++d) EXPECT_EQ(p.directions[d].area, areas[d]) << d;
    const TodaysDirection& biotech = p.directions[0];
    // The name is the direction's whole text from the file. Slots refer to a direction by that
    // text in retninger, so it serves as its key too.
    EXPECT_EQ(biotech.name, U"Bioteknologi A - Matematik A - Fysik B");
    EXPECT_EQ(biotech.at, at("\"Bioteknologi A"));
    ASSERT_EQ(biotech.subjects.size(), 3u);
    EXPECT_EQ(biotech.subjects[0].subject, Bioteknologi);
    EXPECT_EQ(biotech.subjects[2].subject, Fysik);
    EXPECT_EQ(biotech.subjects[2].levels, std::vector<Level>{LevelB});
    // The direction as a whole is placed at its opening quote, but a subject in it at its own
    // first letter inside the text. The marker runs on into the next line because "Fysik B" stands
    // earlier in the file as well, in naturfag_til_b.
    EXPECT_EQ(biotech.subjects[2].at, at("Fysik B\"\nnaturfag"));
    // Comes from the direction's own naturfag key, which may be left out: the second direction has
    // none and is still valid.
    EXPECT_EQ(subjects(biotech.fixedSciences), (Pairs{{Informatik, LevelC}}));
    // Without matematik_c the flag is false; only the language direction, number 3, sets it.
    EXPECT_FALSE(biotech.mathematicsAtC);
    EXPECT_TRUE(p.directions[3].mathematicsAtC);
    EXPECT_EQ(p.directions[3].subjects[1].subject, SpanskBegynder);

    const TodaysDirection& media = p.directions[5];
    EXPECT_EQ(media.name, U"Mediefag A eller B - Engelsk A");
    ASSERT_EQ(media.subjects.size(), 2u);
    EXPECT_EQ(media.subjects[0].subject, Mediefag);
    // "A eller B" gives both levels, in the order written. A plain level gives a list of one, as
    // Fysik B does above, so the size of the list tells an open subject from a settled one.
    EXPECT_EQ(media.subjects[0].levels, (std::vector<Level>{LevelA, LevelB}));
    EXPECT_TRUE(media.subjects[0].open());
    EXPECT_FALSE(media.subjects[1].open());

    ASSERT_EQ(p.slots.size(), 2u);
    EXPECT_EQ(p.slots[0].name, U"Valgfag i 2.g");
    // The header text occurs twice in the profile; the position expected here is that of the
    // first.
    EXPECT_EQ(p.slots[0].at, at("[[valgfag]]"));
    EXPECT_EQ(subjects(p.slots[0].items),
              (Pairs{{Psykologi, LevelC}, {Fysik, LevelB}, {Kemi, LevelB}, {Matematik, LevelA}, {own, LevelC}}));
    // This slot has none of the keys fortsaettersprog, omraader and retninger, which makes it open
    // to everyone. The second slot has all three, so its flag must be false and each of them is
    // checked below.
    EXPECT_TRUE(p.slots[0].audience.everyone);
    const SlotAudience& third = p.slots[1].audience;
    EXPECT_FALSE(third.everyone);
    EXPECT_TRUE(third.continuationLanguage);
    // Indexed by area number: "sprogligt" is area 2, so only the third flag is set.
    EXPECT_EQ(third.areas, (std::array<bool, AreaCount>{false, false, true, false}));
    // The text in retninger becomes an index into p.directions. Counting by area, 0 and 1 are the
    // science directions, 2 is Samfundsfag A, 3 the language direction, and "Musik A - Engelsk A"
    // is 4. The areas must therefore be in their final order before the index is settled.
    EXPECT_EQ(third.directions, std::vector<std::size_t>{4});

    // In the file's order.
    ASSERT_EQ(p.requirements.size(), 3u);
    // The plain number mindst_a_fag becomes a requirement like the tables after it, so all three
    // kinds share one list and kind tells which fields count.
    const TodaysRequirement& atA = p.requirements[0];
    EXPECT_EQ(atA.kind, TodaysRequirement::Kind::SubjectsAtA);
    EXPECT_EQ(atA.subjectsAtA, 4);
    const TodaysRequirement& mathematics = p.requirements[1];
    EXPECT_EQ(mathematics.kind, TodaysRequirement::Kind::Subject);
    // A requirement on one subject uses the same list of subjects as OneOf, here with a single
    // entry. The text "Matematik B" is split into that subject and the level.
    EXPECT_EQ(mathematics.subjects, std::vector<SubjectIndex>{Matematik});
    EXPECT_EQ(mathematics.level, LevelB);
    EXPECT_EQ(mathematics.exemptingLanguages, 3);
    // "Matematik B" is also offered in the second slot; the start of the next line in the marker
    // makes sure the requirement is the place meant.
    EXPECT_EQ(mathematics.at, at("\"Matematik B\"\nmedmindre"));
    const TodaysRequirement& science = p.requirements[2];
    EXPECT_EQ(science.kind, TodaysRequirement::Kind::OneOf);
    // Kept in the file's order, Fysik first. The subjects are named without a level, since the
    // single mindst = "B" holds for them all; a level in the list is refused in the
    // oneOfWithLevels case.
    EXPECT_EQ(science.subjects, (std::vector<SubjectIndex>{Fysik, Biologi, Kemi}));
    EXPECT_EQ(science.level, LevelB);
    // Areas 1 and 2, the two listed in omraader.
    EXPECT_EQ(science.areas, (std::array<bool, AreaCount>{false, true, true, false}));
}

TEST(TodaysProfileFile, NamesCompareIgnoringCase) {
    // The patch changes the case of two letters, "spansk Begynder A", and the entry must still be
    // found as the same subject without a diagnostic. Where texts are compared for duplicates,
    // case is ignored too, as sameDirectionTwice below shows.
    const ProfileReadResult read =
        readProfile(patched("\"Spansk begynder A\", \"Tysk", "\"spansk Begynder A\", \"Tysk"), "x");
    EXPECT_TRUE(read.diagnostics.empty());
    ASSERT_TRUE(read.todays);
    EXPECT_EQ(read.todays->languages[1].subject, today::SpanskBegynder);
}

// Every file written before today's rules, and one that names the 2005 rules, reads as it did.
TEST(TodaysProfileFile, AFileWithoutRulesReadsUnderThe2005Rules) {
    const ProfileReadResult before = readProfileFile(FAGMOSAIK_PROFILES_DIR "/nordskov.toml");
    EXPECT_EQ(before.rules, RuleSet::Reform2005);
    ASSERT_TRUE(before.document);
    EXPECT_FALSE(before.todays);
    EXPECT_TRUE(before.diagnostics.empty());

    // Binary mode hands over the bytes unchanged, so no line ending is converted on the way in and
    // the named copy differs from the file only by the line put in front.
    std::ifstream in(FAGMOSAIK_PROFILES_DIR "/nordskov.toml", std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    // The line has to come first: after a table header, TOML would make regler a key of that table
    // instead of the file. It moves everything else down one line, so the comparison below looks
    // at content, not at positions.
    const ProfileReadResult named = readProfile("regler = \"2005\"\n" + content, "nordskov.toml");
    EXPECT_EQ(named.rules, RuleSet::Reform2005);
    ASSERT_TRUE(named.document);
    EXPECT_FALSE(named.todays);
    EXPECT_TRUE(named.diagnostics.empty());
    // Compares what the two readings lead to: naming the 2005 rules must not change the directions
    // read from the same file.
    EXPECT_EQ(schoolProfileOf(*named.document, U"").DirectionNames,
              schoolProfileOf(*before.document, U"").DirectionNames);
}

// The limits that keep any input from hanging or crashing the reader hold whatever rules a file names.
TEST(TodaysProfileFile, FarBeyondAnyProfileIsRefused) {
    // One character over the limit is enough. The text also has no directions, which alone is told
    // as a missing entry in the noDirection case; the single diagnostic expected here shows that
    // reading stops at the limit.
    const ProfileReadResult read =
        readProfile("regler = \"2017\"\nskole = \"" + std::string(MaxReadTextLength + 1, 'x') + "\"\n", "x");
    ASSERT_EQ(read.diagnostics.size(), 1u);
    EXPECT_EQ(read.diagnostics[0].problem, Problem::TooLarge);
    EXPECT_FALSE(read.todays);
    // Status 2 stands for input that could not be read as a profile at all, as with broken TOML.
    // Mistakes in a readable profile give 1, as the table test below expects.
    EXPECT_EQ(exitStatus(read.diagnostics), 2);
}

// One row of the table test. The content is an owned string because it is put together at run
// time; name and told only point at their text, so they must be given literals or something else
// that outlives the tests.
struct BrokenCase {
    const char* name;
    std::string content;
    Problem problem;
    SourcePosition at;           // where the one error is told; 0/0 for the file as a whole
    std::string_view told = {};  // a piece of its message or hint
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// The error stands at marker (moved on by offset) in content; no marker: the file as a whole.
BrokenCase brokenText(const char* name, std::string content, Problem problem, std::string_view marker,
                      std::size_t offset = 0, std::string_view told = {}) {
    // The place is looked up in the text that is actually read, after any patch. It has to be
    // worked out before the next line moves content away.
    const SourcePosition where = marker.empty() ? SourcePosition{} : positionOf(content, marker, offset);
    return {name, std::move(content), problem, where, told};
}

// A case that patches the valid profile.
BrokenCase broken(const char* name, std::string_view find, std::string_view replace, Problem problem,
                  std::string_view marker, std::size_t offset = 0, std::string_view told = {}) {
    // The marker is searched for in the patched text, so it may be something only the patch brings
    // in, such as "2016" in quotes for unknownRules. For an entry that was taken out, the marker
    // is the header that should have held it, or empty when the file itself lacks it.
    return brokenText(name, patched(find, replace), problem, marker, offset, told);
}

// The valid profile with `count` own subjects instead of its one, which its slot then no longer offers.
std::string withOwnSubjects(int count) {
    // Builds the list item by item, with a comma before each one but the first: a count of 2 gives
    // egne_fag = ["Eget fag 1", "Eget fag 2"].
    std::string list = "egne_fag = [";
    for (int n = 1; n <= count; ++n) list += (n == 1 ? "\"Eget fag " : ", \"Eget fag ") + std::to_string(n) + "\"";
    std::string text = patched("egne_fag = [\"Musik og lydproduktion\"]", list + "]");
    // The slot must lose its item along with the own subject it names; left in, it would be an
    // unknown subject and add a second diagnostic, where the table test allows one. The comma in
    // front goes too, so the list still ends properly after "Matematik A".
    constexpr std::string_view item = ", \"Musik og lydproduktion C\"";
    return text.erase(text.find(item), item.size());
}

class BrokenTodaysProfile : public testing::TestWithParam<BrokenCase> {};

// Runs once for each row. The count is as much the point as the kind: one mistake must not set off
// further diagnostics, for instance when a subject that could not be read is needed again later in
// the file.
TEST_P(BrokenTodaysProfile, IsToldOnceAtItsPlace) {
    const BrokenCase& c = GetParam();
    const ProfileReadResult read = readProfile(c.content, "test.toml");
    // Collected for the message of the count check below, so that a failure shows every diagnostic
    // and not only how many there were.
    std::string all;
    for (const Diagnostic& d : read.diagnostics)
        all += std::to_string(d.at.line) + ":" + std::to_string(d.at.column) + ": " + d.message + "\n";
    ASSERT_EQ(read.diagnostics.size(), 1u) << all;
    const Diagnostic& d = read.diagnostics.front();
    // Compares the codes as text, so a failure names the two kinds in words a reader can look up.
    EXPECT_EQ(problemCode(d.problem), std::string(problemCode(c.problem))) << d.message;
    EXPECT_EQ(d.at.line, c.at.line) << d.message;
    EXPECT_EQ(d.at.column, c.at.column) << d.message;
    EXPECT_EQ(d.severity, Severity::Error);
    EXPECT_FALSE(d.message.empty());
    EXPECT_FALSE(d.hint.empty());
    // The told text may stand in either the message or the hint. A row that leaves it out passes
    // here, since an empty text is found in every string.
    EXPECT_NE((d.message + "\n" + d.hint).find(c.told), std::string::npos) << d.message << "\n" << d.hint;
    // An error leaves no half-read profile behind, under either set of rules. For unknownRules
    // this also means that a file with rules nobody knows does not fall back to the 2005 reading.
    EXPECT_FALSE(read.todays);
    EXPECT_FALSE(read.document);
    EXPECT_EQ(exitStatus(read.diagnostics), 1);
}

// One more than the 100 characters allowed for a name. In its case the offset is 9 for the text up
// to and including the opening quote, plus 100, which lands on the 101st x, the first one too
// many.
const std::string LongName(101, 'x');

// Each row should break one thing only and keep the rest valid, or the count of one fails. An
// offset moves the place on from the start of the marker: in "Robotter C" 9 lands on the level C,
// and in the twice-listed Psykologi C 15 skips the first item with its quotes, the comma and the
// blank. The lambda at the end names the tests, and GoogleTest demands names that are unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTodaysProfile,
    testing::Values(
        // The rules and the file's own entries.
        broken("unknownRules", "regler = \"2017\"", "regler = \"2016\"", Problem::UnknownRuleSet, "\"2016\"", 0,
               "regler = \"2005\""),
        broken("rulesWithoutQuotes", "regler = \"2017\"", "regler = 2017", Problem::UnknownRuleSet, "2017", 0,
               "regler = \"2017\""),
        broken("rulesNotText", "regler = \"2017\"", "regler = true", Problem::UnknownRuleSet, "true", 0,
               "regler = \"2005\""),
        broken("unknownKey", "startaar = 2027", "startaar = 2027\nstart = 2027", Problem::UnknownKey, "start =", 0,
               "mente du \"startaar\"?"),
        broken("missingSchool", "skole = \"Testgymnasiet\"\n", "", Problem::MissingEntry, ""),
        broken("startYearAsText", "startaar = 2027", "startaar = \"2027\"", Problem::WrongType, "\"2027\""),
        broken("startYearBeforeTodaysRules", "startaar = 2027", "startaar = 2016", Problem::NumberOutOfRange, "2016", 0,
               "fra 2017 til 2100"),
        broken("schoolNameTooLong", "Testgymnasiet", LongName, Problem::TextTooLong, "skole = \"", 9 + 100),
        broken("characterNotShown", "Testgymnasiet", "Testgymnasiet Ω", Problem::BadCharacter, "Ω"),
        // The school's own subjects.
        broken("ownSubjectNamedNationally", "\"Musik og lydproduktion\"]", "\"Musik og lydproduktion\", \"biologi\"]",
               Problem::DuplicateEntry, "\"biologi\""),
        broken("ownSubjectTwice", "\"Musik og lydproduktion\"]",
               "\"Musik og lydproduktion\", \"Musik og Lydproduktion\"]", Problem::DuplicateEntry,
               "\"Musik og Lydproduktion\""),
        broken("ownSubjectAsBareLanguage", "\"Musik og lydproduktion\"]", "\"Musik og lydproduktion\", \"Tysk\"]",
               Problem::LanguageWithoutForm, "\"Tysk\""),
        broken("ownSubjectWithLevel", "\"Musik og lydproduktion\"]", "\"Musik og lydproduktion\", \"Robotter C\"]",
               Problem::BadLevel, "Robotter C", 9),
        broken("ownSubjectWithDash", "\"Musik og lydproduktion\"]", "\"Musik og lydproduktion\", \"Natur-teknik\"]",
               Problem::BadCharacter, "-teknik"),
        brokenText("twentyOneOwnSubjects", withOwnSubjects(21), Problem::TooManyItems, "\"Eget fag 21\""),
        // Subject texts.
        broken("unknownSubject", "\"Psykologi C\"", "\"Psykolgi C\"", Problem::UnknownSubject, "\"Psykolgi C\"", 0,
               "mente du \"Psykologi C\"?"),
        broken("shortForm", "\"Psykologi C\"", "\"Psyk C\"", Problem::UnknownSubject, "\"Psyk C\"", 0,
               "mente du \"Psykologi C\"?"),
        broken("unknownSubjectInDirection", "Samfundsfag A - Matematik A", "Samfundsfag A - Matamatik A",
               Problem::UnknownSubject, "Matamatik A", 0, "mente du \"Matematik A\"?"),
        broken("commaBetweenDirectionSubjects", "Matematik A - Fysik A - Kemi B", "Matematik A - Fysik A, Kemi B",
               Problem::UnknownSubject, ", Kemi B", 0, "\" - \""),
        broken("languageWithoutForm", "\"Spansk begynder A\", \"Tysk", "\"Spansk A\", \"Tysk",
               Problem::LanguageWithoutForm, "\"Spansk A\"", 0, "\"Spansk begynder A\" eller \"Spansk fortsætter B\""),
        broken("languageWithoutFormInDirection", "Engelsk A - Spansk begynder A", "Engelsk A - Spansk A",
               Problem::LanguageWithoutForm, "Spansk A"),
        broken("missingLevel", "\"Psykologi C\"", "\"Psykologi\"", Problem::MissingLevel, "\"Psykologi\""),
        broken("notALevel", "\"Psykologi C\"", "\"Psykologi D\"", Problem::BadLevel, "Psykologi D", 10),
        broken("openLevelInSlot", "\"Psykologi C\"", "\"Psykologi C eller B\"", Problem::BadLevel, "C eller B", 2),
        broken("openLevelWithASlash", "\"Mediefag A eller B - Engelsk A\"", "\"Mediefag A/B - Engelsk A\"",
               Problem::UnknownSubject, "Mediefag A/B", 0,
               "to niveauer, som eleven vælger imellem, skrives \"Mediefag A eller B\"; ét niveau skrives "
               "\"Mediefag A\""),
        broken("openLevelTwice", "Mediefag A eller B", "Mediefag A eller A", Problem::DuplicateEntry, "eller A", 6),
        broken("emptyDirectionItem", "Samfundsfag A - Matematik A", "Samfundsfag A - - Matematik A", Problem::EmptyItem,
               "- - Matematik", 2),
        broken("subjectTwiceInSlot", "\"Psykologi C\", \"Fysik B\"", "\"Psykologi C\", \"Psykologi C\"",
               Problem::DuplicateEntry, "\"Psykologi C\", \"Psykologi C\"", 15),
        // The offers.
        broken("beginnerLanguageAtB", "\"Spansk begynder A\", \"Tysk", "\"Spansk begynder B\", \"Tysk",
               Problem::BadLevel, "Spansk begynder B", 16, "§ 25, stk. 1, nr. 10"),
        broken("continuationLanguageAtA", "\"Tysk fortsætter B\"]", "\"Tysk fortsætter A\"]", Problem::BadLevel,
               "Tysk fortsætter A", 16, "§ 25, stk. 1, nr. 10"),
        broken("languageThatIsNone", "\"Fransk begynder A\"", "\"Latin A\"", Problem::WrongKindOfSubject,
               "\"Latin A\""),
        broken("artisticSubjectThatIsNone", "\"Billedkunst C\"", "\"Psykologi C\"", Problem::WrongKindOfSubject,
               "\"Psykologi C\""),
        broken("artisticSubjectAtB", "\"Musik C\"", "\"Musik B\"", Problem::BadLevel, "\"Musik B", 7),
        broken("scienceThatIsNone", "\"Biologi C\"", "\"Fysik C\"", Problem::WrongKindOfSubject, "\"Fysik C\""),
        broken("scienceAtB", "\"Kemi C\"", "\"Kemi B\"", Problem::BadLevel, "\"Kemi B", 6),
        broken("raiseThatIsNoScience", "[\"Fysik B\"", "[\"Psykologi B\"", Problem::WrongKindOfSubject,
               "\"Psykologi B\""),
        broken("raiseToA", "[\"Fysik B\"", "[\"Fysik A\"", Problem::BadLevel, "\"Fysik A", 7),
        broken("missingArtisticOffer",
               "kunstneriske_fag = [\"Billedkunst C\", \"Musik C\", \"Design og arkitektur C\"]\n", "",
               Problem::MissingEntry, "[udbud]"),
        // The directions.
        broken("oneDirectionSubject", "fag = \"Samfundsfag A - Matematik A\"", "fag = \"Samfundsfag A\"",
               Problem::DirectionSubjectCount, "\"Samfundsfag A\""),
        broken("fiveDirectionSubjects", "Bioteknologi A - Matematik A - Fysik B",
               "Bioteknologi A - Matematik A - Fysik B - Psykologi C - Filosofi C", Problem::DirectionSubjectCount,
               "Filosofi C"),
        broken("directionWithoutA", "Samfundsfag A - Matematik A", "Samfundsfag B - Psykologi B",
               Problem::DirectionWithoutA, "\"Samfundsfag B"),
        broken("mandatoryDanskA", "Samfundsfag A - Matematik A", "Samfundsfag A - Dansk A", Problem::WrongKindOfSubject,
               "Dansk A"),
        broken("mandatoryEngelskB", "Mediefag A eller B - Engelsk A", "Mediefag A eller B - Engelsk B",
               Problem::WrongKindOfSubject, "Engelsk B"),
        broken("mathematicsAtCWhereMandatory", "Tysk fortsætter B\"\nmatematik_c",
               "Tysk fortsætter B - Matematik C\"\nmatematik_c", Problem::WrongKindOfSubject, "Matematik C"),
        broken("subjectTwiceInDirection", "Matematik A - Fysik A - Kemi B", "Matematik A - Fysik A - Fysik B",
               Problem::DuplicateEntry, "Fysik A - Fysik B", 10),
        broken("bothFormsInDirection", "Spansk begynder A - Tysk fortsætter B",
               "Spansk begynder A - Spansk fortsætter B", Problem::DuplicateEntry, "Spansk fortsætter B"),
        broken("directionScienceThatIsNone", "naturfag = [\"Informatik C\"]", "naturfag = [\"Latin C\"]",
               Problem::WrongKindOfSubject, "[\"Latin C\"]", 1),
        broken("directionScienceInDirection",
               "naturfag = [\"Informatik C\"]\n\n[[naturvidenskabeligt.retning]]\nfag = \"Matematik A - Fysik A - Kemi "
               "B\"",
               "naturfag = [\"Informatik C\"]\n\n[[naturvidenskabeligt.retning]]\nfag = \"Matematik A - Fysik A - Kemi "
               "B\"\nnaturfag = [\"Kemi C\"]",
               Problem::DuplicateEntry, "[\"Kemi C\"]", 1),
        broken("sameDirectionTwice", "Matematik A - Fysik A - Kemi B", "bioteknologi A - Matematik A - Fysik B",
               Problem::DuplicateEntry, "\"bioteknologi"),
        broken("mathematicsAtCAsText", "matematik_c = true", "matematik_c = \"ja\"", Problem::WrongType, "\"ja\""),
        broken("unknownKeyInDirection", "matematik_c = true", "matematik_C = true", Problem::UnknownKey, "matematik_C",
               0, "mente du \"matematik_c\"?"),
        broken("areaWithoutDirection",
               "[samfundsvidenskabeligt]\n[[samfundsvidenskabeligt.retning]]\nfag = \"Samfundsfag A - Matematik A\"\n",
               "[samfundsvidenskabeligt]\n", Problem::AreaWithoutDirection, "[samfundsvidenskabeligt]"),
        brokenText("noDirection", std::string(ValidProfile.substr(0, ValidProfile.find("[naturvidenskabeligt]"))),
                   Problem::MissingEntry, ""),
        // The elective slots.
        broken("forbiddenElective", "\"Psykologi C\"", "\"Bioteknologi A\"", Problem::ForbiddenElective,
               "\"Bioteknologi A\"", 0, "§ 8, stk. 3, nr. 3"),
        broken("emptySlot", "fag = [\"Filosofi C\", \"Matematik B\"]", "fag = []", Problem::EmptySlot, "[]"),
        broken("slotWithoutName", "navn = \"Valgfag i 2.g\"\n", "", Problem::MissingEntry, "[[valgfag]]"),
        broken("unknownArea", "omraader = [\"sprogligt\"]", "omraader = [\"sproglig\"]", Problem::UnknownArea,
               "\"sproglig\"", 0, "mente du \"sprogligt\"?"),
        broken("unknownDirection", "retninger = [\"Musik A - Engelsk A\"]", "retninger = [\"Musik A - Engelsk B\"]",
               Problem::UnknownDirection, "\"Musik A - Engelsk B\"", 0, "mente du \"Musik A - Engelsk A\"?"),
        // The school's requirements.
        broken("requirementWithoutLevel", "mindst = \"Matematik B\"", "mindst = \"Matematik\"", Problem::MissingLevel,
               "\"Matematik\"\n"),
        broken("oneOfAtNoLevel", "mindst = \"B\"", "mindst = \"D\"", Problem::BadLevel, "\"D\""),
        broken("oneOfWithLevels", "[\"Fysik\", \"Biologi\"", "[\"Fysik B\", \"Biologi\"", Problem::BadLevel,
               "Fysik B\", \"Biologi", 6),
        broken("oneOfInUnknownArea", "omraader = [\"samfundsvidenskabeligt\", \"sprogligt\"]",
               "omraader = [\"samfund\", \"sprogligt\"]", Problem::UnknownArea, "\"samfund\"", 0,
               "mente du \"samfundsvidenskabeligt\"?"),
        broken("exemptionOutOfRange", "medmindre_fremmedsprog = 3", "medmindre_fremmedsprog = 0",
               Problem::NumberOutOfRange, "0\n[[krav.et_af]]")),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fagmosaik::test
