// The walk's faults as the counsellor reads them: a block error names the row, the
// blocks the direction uses there and how many there are, and what to change; an empty
// step names the offer that fills it, and an offer left empty is told once, at the offer.

#include "../profile/ProfileTestText.h"
#include "check/PathCheck.h"
#include "check/ProfileCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fagmosaik::test {
namespace {

// A small school that checks clean; the tests change one thing in it.
constexpr std::string_view School = R"(skole = "Prøveskolen"
[udbud]
valgfag_a = ["Engelsk", "Fysik"]
valgfag_b = ["Biologi", "Fysik", "Matematik"]
valgfag_c = ["Astronomi", "Psykologi"]
kunstneriske_fag = ["Billedkunst", "Musik"]
sprog = ["Spansk", "Tysk Fortsætter"]
[naturvidenskabeligt]
navn = "naturvidenskabelige"
[[naturvidenskabeligt.plads]]
retning = "Biologi A - Kemi B - Matematik B"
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

std::string changed(std::string_view find, std::string_view replace, std::string text = std::string(School)) {
    const auto at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}

std::vector<Diagnostic> ofKind(const Diagnostics& diagnostics, Problem problem) {
    std::vector<Diagnostic> found;
    std::copy_if(diagnostics.begin(), diagnostics.end(), std::back_inserter(found),
                 [problem](const Diagnostic& d) { return d.problem == problem; });
    return found;
}

TEST(PathCheck, TheSchoolChecksClean) {
    EXPECT_TRUE(checkProfileText(School, "test.toml").read.diagnostics.empty());
}

struct BlockCase {
    const char* name;
    std::string_view direction;  // "retning = ...", with the slot's other keys when it has some
    std::string message;
    std::string hint;  // its first line
    std::string_view path;
};

class BlockError : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockError, NamesTheRowItsNumbersAndWhatToChange) {
    const BlockCase& c = GetParam();
    const std::string content = changed("retning = \"Biologi A - Kemi B - Matematik B\"", c.direction);
    const std::vector<Diagnostic> found =
        ofKind(checkProfileText(content, "test.toml").read.diagnostics, Problem::PathCounterPastRow);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at, positionOf(content, c.direction, std::string_view("retning = ").size()));
    EXPECT_EQ(found[0].message, c.message);
    const auto lineEnd = found[0].hint.find('\n');
    EXPECT_EQ(found[0].hint.substr(0, lineEnd), c.hint);
    EXPECT_EQ(found[0].hint.substr(lineEnd), "\n  vej: " + std::string(c.path));
}

const BlockCase blockCases[] = {
    // Biologi A and Kemi A take a block in each row; Fysik B one in B; Matematik A one in A,
    // which is full, so in B, and one more in B.
    {"rowB", "retning = \"Biologi A - Kemi A - Fysik B - Matematik A\"",
     "retningen \"Biologi A - Kemi A - Fysik B - Matematik A\" bruger flere blokke i en række, end der findes: "
     "5 blokke i række B (\"C til B\"), hvor der kun er 3",
     "retningens fag bruger i alt 9 af de 8 valgblokke (A 2 af 2, B 5 af 3, C 2 af 3). Række B betaler fag på "
     "B-niveau og de fleste fag på A-niveau: sæt et af retningens fag et niveau ned, eller tag et ud; valgblokkene "
     "er forklaret i docs/skoleprofil.md",
     "Naturvidenskabelige › Biologi A - Kemi A - Fysik B - Matematik A"},
    // Psykologi B finds row B full and takes a C block for B as well as its own.
    {"rowC", "retning = \"Biologi A - Kemi B - Fysik B - Psykologi B\"",
     "retningen \"Biologi A - Kemi B - Fysik B - Psykologi B\" bruger flere blokke i en række, end der findes: "
     "4 blokke i række C, hvor der kun er 3",
     "retningens fag bruger i alt 8 af de 8 valgblokke (A 1 af 2, B 3 af 3, C 4 af 3). Række C betaler fag på "
     "C-niveau uden for de fælles C-fag, pladsens naturfag og nye fag på B- og A-niveau: tag et af retningens fag "
     "eller naturfag ud; valgblokkene er forklaret i docs/skoleprofil.md",
     "Naturvidenskabelige › Biologi A - Kemi B - Fysik B - Psykologi B"},
    // The open subject is the direction's own: picked, it is no choice of the pupil's.
    {"rowCWithTheOpenSubject",
     "retning = \"Biologi A - Kemi A - Matematik B - 3. fag B\"\nvalgmuligheder = \"Fysik B - Psykologi B\"",
     "retningen \"Biologi A - Kemi A - Matematik B - 3. fag B\" bruger flere blokke i en række, end der findes: "
     "4 blokke i række C, hvor der kun er 3",
     "retningens fag bruger i alt 9 af de 8 valgblokke (A 2 af 2, B 3 af 3, C 4 af 3). Række C betaler fag på "
     "C-niveau uden for de fælles C-fag, pladsens naturfag og nye fag på B- og A-niveau: tag et af retningens fag "
     "eller naturfag ud; valgblokkene er forklaret i docs/skoleprofil.md",
     "Naturvidenskabelige › Biologi A - Kemi A - Matematik B - 3. fag B › Psykologi B"},
};

INSTANTIATE_TEST_SUITE_P(Table, BlockError, testing::ValuesIn(blockCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A walk's report made by hand: rows past their blocks after choices of the pupil's own.
TEST(PathCheck, ABlockErrorAfterThePupilsChoicesSaysSo) {
    const ProfileReadResult read = readProfile(School, "test.toml");
    ASSERT_TRUE(read.document);
    explore::DirectionReport direction;
    direction.area = 0;
    direction.direction = U"Biologi A - Kemi B - Matematik B";
    const explore::Path path{{explore::Action::Kind::Area, U"Naturvidenskabelige", {}},
                             {explore::Action::Kind::Direction, direction.direction, {}},
                             {explore::Action::Kind::Pick, U"Billedkunst", {}}};
    direction.faults.push_back({explore::FaultKind::CounterPastRow, path, {Step::Elective, {2, 4, 4}, true}});
    Diagnostics diagnostics;
    addPathDiagnostics(*read.document, {{direction}, {}}, diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].message,
              "med valgene på vejen herunder bruger retningen \"Biologi A - Kemi B - Matematik B\" flere blokke i en "
              "række, end der findes: 4 blokke i række B (\"C til B\"), hvor der kun er 3 og 4 blokke i række C, hvor "
              "der kun er 3");
    EXPECT_TRUE(diagnostics[0].hint.starts_with(
        "med valgene bruges i alt 10 af de 8 valgblokke (A 2 af 2, B 4 af 3, C 4 af 3). Række B betaler"))
        << diagnostics[0].hint;
    EXPECT_NE(diagnostics[0].hint.find(". Række C betaler"), std::string::npos) << diagnostics[0].hint;
}

struct EmptyOfferCase {
    const char* name;
    std::string_view find, replace;
    std::string_view offerKey;  // where the one message stands: the key's value
    std::string message;
    std::string_view hint;  // its first line
};

class EmptyOffer : public testing::TestWithParam<EmptyOfferCase> {};

TEST_P(EmptyOffer, IsToldOnceAtTheOfferWithEveryDirection) {
    const EmptyOfferCase& c = GetParam();
    const std::string content = changed(c.find, c.replace);
    const Diagnostics diagnostics = checkProfileText(content, "test.toml").read.diagnostics;
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].problem, Problem::PathEmptyStep);
    EXPECT_EQ(diagnostics[0].at, positionOf(content, std::string(c.offerKey) + " = ", c.offerKey.size() + 3));
    EXPECT_EQ(diagnostics[0].message, c.message);
    EXPECT_EQ(diagnostics[0].hint.substr(0, diagnostics[0].hint.find('\n')), c.hint);
}

const EmptyOfferCase emptyOfferCases[] = {
    // The language and the artistic direction have their own artistic subject.
    {"artistic", "kunstneriske_fag = [\"Billedkunst\", \"Musik\"]", "kunstneriske_fag = []", "kunstneriske_fag",
     "udbuddet kunstneriske_fag er tomt, men eleven skal vælge kunstnerisk fag i 2 retninger",
     "tilføj fag til kunstneriske_fag, eller giv retningerne et kunstnerisk_fag"},
    {"electives",
     "valgfag_a = [\"Engelsk\", \"Fysik\"]\nvalgfag_b = [\"Biologi\", \"Fysik\", \"Matematik\"]\n"
     "valgfag_c = [\"Astronomi\", \"Psykologi\"]",
     "valgfag_a = []\nvalgfag_b = []\nvalgfag_c = []", "valgfag_a",
     "udbuddene valgfag_a, valgfag_b og valgfag_c er tomme, men eleven skal vælge valgfag i 4 retninger",
     "tilføj fag til valgfag_a, valgfag_b og valgfag_c"},
};

INSTANTIATE_TEST_SUITE_P(Table, EmptyOffer, testing::ValuesIn(emptyOfferCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PathCheck, TheEmptyOfferListsEveryDirectionAndAShortestPath) {
    const Diagnostics d =
        checkProfileText(changed("kunstneriske_fag = [\"Billedkunst\", \"Musik\"]", "kunstneriske_fag = []"), "t")
            .read.diagnostics;
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].hint,
              "tilføj fag til kunstneriske_fag, eller giv retningerne et kunstnerisk_fag\n"
              "  retninger: \"Biologi A - Kemi B - Matematik B\", \"Samfundsfag A - Matematik B\"\n"
              "  vej: Naturvidenskabelige › Biologi A - Kemi B - Matematik B");
}

// The offer holds a subject, but not one this direction can take: told at the direction,
// where the warning that its own Musik does not count comes first.
TEST(PathCheck, AnEmptyStepNamesTheOfferThatFillsIt) {
    const std::string content = changed(
        "kunstneriske_fag = [\"Billedkunst\", \"Musik\"]", "kunstneriske_fag = [\"Musik\"]",
        changed("retning = \"Engelsk A - Musik A\"\nkunstnerisk_fag = \"Musik\"", "retning = \"Engelsk A - Musik A\""));
    Diagnostics d = checkProfileText(content, "test.toml").read.diagnostics;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].problem, Problem::SecondArtSubject);
    EXPECT_EQ(d[0].at, positionOf(content, "\"Engelsk A - Musik A\""));
    d.erase(d.begin());
    EXPECT_EQ(d[0].problem, Problem::PathEmptyStep);
    EXPECT_EQ(d[0].at, positionOf(content, "\"Engelsk A - Musik A\""));
    EXPECT_EQ(d[0].message, "valget af kunstnerisk fag åbner med en tom liste i retningen \"Engelsk A - Musik A\"");
    EXPECT_EQ(
        d[0].hint,
        "eleven kan ikke komme videre: listen er udbuddet kunstneriske_fag uden retningens egne fag. Det hjælper, "
        "billigst først: skriv kunstnerisk_fag = \"Musik\" på pladsen; eller tilføj fag til kunstneriske_fag\n"
        "  vej: Kunstneriske › Engelsk A - Musik A");
}

// The faults the generated profiles' test stops on (isEngineFault) are exactly those the
// counsellor is told to report to the program's developers: every kind of fault, ended at
// every step.
TEST(PathCheck, AnEngineFaultIsWhatTheCounsellorIsToldToReport) {
    const CheckedProfile checked = checkProfileText(School, "test.toml");
    ASSERT_TRUE(checked.read.document);
    for (int kind = 0; kind <= static_cast<int>(explore::FaultKind::PickWithoutBlock); ++kind) {
        for (std::size_t step = 0; step < StepCount; ++step) {
            explore::Fault fault{static_cast<explore::FaultKind>(kind), {}, {}};
            fault.end.step = static_cast<Step>(step);
            explore::Report report;
            report.directions.push_back(checked.walk.directions.front());
            report.directions.front().faults = {fault};
            Diagnostics d;
            addPathDiagnostics(*checked.read.document, report, d);
            ASSERT_EQ(d.size(), 1u);
            EXPECT_EQ(isEngineFault(fault), d[0].hint.find("meld det til programmets udviklere") != std::string::npos)
                << "kind " << kind << ", step " << step << ": " << d[0].hint;
            EXPECT_EQ(d[0].problem, problemOf(fault.kind));
        }
    }
}

}  // namespace
}  // namespace fagmosaik::test

namespace fagmosaik::test {
namespace {

// A walk past its bound on states, time or memory stops, and the check says so at the
// direction, with the figures and the way to where it stopped: a profile, or a fault of the
// program, that keeps making states ends the check with exit status 1.
struct BoundCase {
    const char* name;
    explore::WalkBound bound;
    std::string limit;  // how the message names the bound
};

class WalkPastItsBound : public testing::TestWithParam<BoundCase> {};

TEST_P(WalkPastItsBound, StopsWithTheDirectionAndTheFigures) {
    const ProfileReadResult read = readProfile(School, "test.toml");
    ASSERT_TRUE(read.document);
    const explore::Report report = explore::exploreProfile(profileToWalk(*read.document), {}, GetParam().bound);
    Diagnostics diagnostics;
    addPathDiagnostics(*read.document, report, diagnostics);
    const std::vector<Diagnostic> found = ofKind(diagnostics, Problem::PathTooLarge);
    ASSERT_EQ(found.size(), report.directions.size());
    const std::string& message = found[0].message;
    EXPECT_TRUE(
        message.starts_with("retningen \"Biologi A - Kemi B - Matematik B\" har flere veje, end tjekket går "
                            "igennem: det stopper efter "))
        << message;
    EXPECT_TRUE(
        message.ends_with(", ved grænsen på " + GetParam().limit + ", og resten af retningens veje er ikke prøvet"))
        << message;
    EXPECT_NE(found[0].hint.find("vej: Naturvidenskabelige › Biologi A - Kemi B - Matematik B"), std::string::npos)
        << found[0].hint;
    EXPECT_EQ(exitStatus(diagnostics), 1);
    for (const explore::DirectionReport& d : report.directions) EXPECT_LE(d.states, 5u);
}

const BoundCase boundCases[] = {
    {"states", {.states = 5}, "5 tilstande"},
    {"time", {.seconds = 0}, "0,0 s"},
    {"memory", {.bytes = 1}, "0 MB"},
};

INSTANTIATE_TEST_SUITE_P(Table, WalkPastItsBound, testing::ValuesIn(boundCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A fault planted in the program's verbs ends the walk of the direction with the fault
// and its way, reported as the program's own, instead of a walk that never ends or reads
// past a list: undo that gives nothing back, and a pick that the same click does not repeat.
class NoUndo : public explore::WalkVerbs {
    void undo(const ChoiceEngine&, Session&) const override {}
};

class ForgetfulPick : public explore::WalkVerbs {
public:
    void pick(const ChoiceEngine& engine, Session& session, const Text& item) const override {
        if (++m_calls % 2 == 1) engine.pick(session, item);
    }

private:
    mutable int m_calls = 0;
};

struct PlantedCase {
    const char* name;
    const explore::WalkVerbs* verbs;
    Problem problem;
    std::string message;
};

class PlantedFault : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedFault, EndsTheWalkWithTheFaultAndItsWay) {
    const ProfileReadResult read = readProfile(School, "test.toml");
    ASSERT_TRUE(read.document);
    const explore::Report report = explore::exploreProfile(profileToWalk(*read.document), {}, {}, *GetParam().verbs);
    Diagnostics diagnostics;
    addPathDiagnostics(*read.document, report, diagnostics);
    const std::vector<Diagnostic> found = ofKind(diagnostics, GetParam().problem);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].message, GetParam().message);
    EXPECT_TRUE(found[0].hint.starts_with(std::string(ReportToDevelopers) + "\n  vej: Naturvidenskabelige › "))
        << found[0].hint;
    EXPECT_EQ(exitStatus(diagnostics), 1);
}

const NoUndo noUndo;
const ForgetfulPick forgetfulPick;
const PlantedCase plantedCases[] = {
    {"undoGivesNothingBack", &noUndo, Problem::PathUndoNotBack,
     "\"Fortryd valg\" giver ikke planen tilbage, som den var i retningen \"Biologi A - Kemi B - Matematik B\""},
    {"pickNotRepeated", &forgetfulPick, Problem::PathNotRepeatable,
     "de samme klik giver ikke den samme plan to gange i retningen \"Biologi A - Kemi B - Matematik B\""},
};

INSTANTIATE_TEST_SUITE_P(Table, PlantedFault, testing::ValuesIn(plantedCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fagmosaik::test

namespace fagmosaik::test {
namespace {

// The science step opens empty because the direction's own Musik B, without the slot's
// kunstnerisk_fag, costs a C block more. The hint names what helps, cheapest first, and each
// change it names does help: the file with it checks without an error.
TEST(PathCheck, AnEmptyStepNamesEveryChangeThatHelpsCheapestFirst) {
    const std::string direction = "retning = \"Biologi A - Matematik A - Musik B\"";
    const std::string content = changed("retning = \"Biologi A - Kemi B - Matematik B\"", direction);
    const std::vector<Diagnostic> found =
        ofKind(checkProfileText(content, "test.toml").read.diagnostics, Problem::PathEmptyStep);
    ASSERT_EQ(found.size(), 1u);
    const std::string hint = found[0].hint.substr(0, found[0].hint.find('\n'));
    EXPECT_EQ(hint.substr(hint.find(". Det hjælper")),
              ". Det hjælper, billigst først: skriv kunstnerisk_fag = \"Musik\" på pladsen; skriv \"Biologi B\" for "
              "\"Biologi A\" i retningen; skriv \"Matematik B\" for \"Matematik A\" i retningen; skriv \"Musik C\" for "
              "\"Musik B\" i retningen; tag \"Biologi A\" ud af retningen; tag \"Matematik A\" ud af retningen; tag "
              "\"Musik B\" ud af retningen");
    for (const std::string& mended :
         {direction + "\nkunstnerisk_fag = \"Musik\"", std::string("retning = \"Biologi A - Matematik B - Musik B\""),
          std::string("retning = \"Biologi A - Musik B\"")}) {
        const Diagnostics after = checkProfileText(changed(direction, mended, content), "test.toml").read.diagnostics;
        EXPECT_EQ(exitStatus(after), 0) << mended << ": " << (after.empty() ? "" : after[0].message);
    }
}

// Where no one change helps, the hint says what to change in general.
TEST(PathCheck, AnEmptyStepThatNoOneChangeMendsKeepsTheGeneralHint) {
    const std::string content =
        changed("retning = \"Biologi A - Kemi B - Matematik B\"", "retning = \"Psykologi B - Musik B\"");
    const std::vector<Diagnostic> found =
        ofKind(checkProfileText(content, "test.toml").read.diagnostics, Problem::PathEmptyStep);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].message,
              "valget af naturvidenskabeligt fag åbner med en tom liste i retningen \"Psykologi B - Musik B\"");
    // The third B block is free but kept for raising a natural science: the numbers say so.
    EXPECT_EQ(
        found[0].hint.substr(0, found[0].hint.find('\n')),
        "eleven kan ikke komme videre: listen er Biologi, Kemi og Naturgeografi uden dem, planen har, og kun når "
        "en blok i række C er ledig; planen bruger 6 af de 8 valgblokke (A 1 af 2, B 2 af 3 og 1 reserveret, C 3 "
        "af 3; en reserveret blok holdes fri til et naturvidenskabeligt fag, der endnu skal vælges eller hæves til "
        "B): giv retningen færre fag, der bruger blokke i række C");
}

}  // namespace
}  // namespace fagmosaik::test
