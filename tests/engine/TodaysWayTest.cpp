// The pupil's way under today's rules through the engine's verbs: one scenario per kind
// of step on a small school: what each step asks, what each pick did, what is left out
// and why, undo, and the printout.

#include "EngineFixture.h"
#include "engine/Printout.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <string>

namespace fagmosaik::test {
namespace {

// Two directions, an open level, every step of the way and two slots, one only for
// pupils with a continuation language.
constexpr const char* SmallSchool = R"(regler = "2017"
skole = "Lille Gymnasium"
startaar = 2027

[udbud]
sprog = ["Tysk fortsætter B", "Spansk begynder A"]
kunstneriske_fag = ["Musik C", "Billedkunst C"]
naturfag = ["Biologi C", "Kemi C", "Naturgeografi C"]
naturfag_til_b = ["Biologi B"]

[samfundsvidenskabeligt]
[[samfundsvidenskabeligt.retning]]
fag = "Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B"

[naturvidenskabeligt]
[[naturvidenskabeligt.retning]]
fag = "Biologi A - Kemi B"

[[valgfag]]
navn = "Valgfag i 2.g"
fag = ["Psykologi C", "Kemi B", "Matematik A"]

[[valgfag]]
navn = "Valgfag i 3.g"
fag = ["Filosofi C", "Tysk fortsætter A"]
fortsaettersprog = true
)";

// Uses EXPECT, not ASSERT, because googletest's fatal assertions can only stand in functions that
// return void. If the text can't be read as a profile of today's rules, the failure is recorded
// under the given name and an empty profile comes back, so the fixture's constructor can still run
// to its end.
TodaysProfile readSchool(const std::string& text, const std::string& name) {
    ProfileReadResult read = readProfile(text, name);
    EXPECT_TRUE(read.todays) << name;
    return read.todays ? std::move(*read.todays) : TodaysProfile{};
}

// Turned into UTF-8 so the engine's texts can be compared with the plain string literals in the
// tests.
std::vector<std::string> lines(const std::vector<Text>& texts) {
    std::vector<std::string> out;
    for (const Text& t : texts) out.push_back(toUtf8(t));
    return out;
}

// Keeps only fields that are visible and hold text, in the order the ids are given. A gap between
// two filled fields therefore doesn't show in the result.
std::vector<std::string> row(const Session& s, std::initializer_list<Ctl> fields) {
    std::vector<std::string> out;
    for (Ctl id : fields)
        if (s.window()[id].visible && !s.window()[id].text.empty()) out.push_back(toUtf8(s.window()[id].text));
    return out;
}

std::vector<std::string> rowA(const Session& s) {
    return row(s, {Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit, Ctl::Afag5Edit, Ctl::Afag6Edit,
                   Ctl::Afag7Edit, Ctl::Afag8Edit});
}

// Reads the text whether or not the field is visible; a test that cares about visibility has to
// check that flag itself.
std::string text(const Session& s, Ctl id) {
    return toUtf8(s.window()[id].text);
}

// Every scenario starts from a fresh session on SmallSchool. Members are initialised in the order
// they are declared: the engine is built from the profile and the dialogs, and the session comes
// from the engine, so that order must stay. FormCreate runs last, in the constructor body, when
// all four exist.
class SmallSchoolWay : public ::testing::Test {
protected:
    SmallSchoolWay() : profile(readSchool(SmallSchool, "lille.toml")), engine(profile, dialogs) {
        engine.FormCreate(session);
    }
    // Checks that the line is on offer before handing it to the engine. The engine leaves the
    // session unchanged for a line it doesn't offer, so a misspelt item would otherwise pass
    // unnoticed here and fail at some later step. The ASSERT leaves only this helper; the calling
    // test goes on.
    void pick(const char* item) {
        const Text line = fromUtf8(item);
        const std::vector<Text>& items = session.window()[Ctl::ComboBox].items;
        ASSERT_NE(std::find(items.begin(), items.end(), line), items.end()) << item << " is not offered";
        engine.pick(session, line);
    }
    std::vector<std::string> offered() const { return lines(session.window()[Ctl::ComboBox].items); }

    TodaysProfile profile;
    ScriptedDialogs dialogs;
    ChoiceEngine engine;
    Session session = engine.newSession();
};

TEST_F(SmallSchoolWay, StartShowsTheSchoolItsYearsAndTodaysGrundforloeb) {
    // The years come from startaar: 2027 gives 2027-30, three school years.
    EXPECT_EQ(text(session, Ctl::BasisForm), "Fagmosaik på Lille Gymnasium 2027-30");
    EXPECT_EQ(text(session, Ctl::GrundEdit1), "Almen sprogforståelse og naturvidenskabeligt grundforløb");
    EXPECT_FALSE(session.window()[Ctl::GrundEdit2].visible);
    EXPECT_EQ(rowA(session), (std::vector<std::string>{"Dansk", "Historie"}));
    EXPECT_EQ(text(session, Ctl::Edit10), "Valgfag i 2.g");
    EXPECT_EQ(text(session, Ctl::Edit11), "Valgfag i 3.g");
    // The school has two elective slots, so the third heading stays hidden.
    EXPECT_FALSE(session.window()[Ctl::Edit12].visible);
    EXPECT_FALSE(session.window()[Ctl::ComboBox].enabled);
    EXPECT_FALSE(session.window()[Menu::Print1].enabled);
    EXPECT_EQ(session.schoolName(), U"Lille Gymnasium");
}

TEST_F(SmallSchoolWay, AreaListsItsDirectionsAndADirectionOpensItsFirstStep) {
    // Areas are counted from 0, so 1 is the second one. The click only fills the list of
    // directions; the way begins with chooseDirection.
    engine.AreaPanelClick(session, 1);  // samfundsvidenskabeligt
    EXPECT_EQ(lines(session.window()[Ctl::StudieretningComboBox].items),
              (std::vector<std::string>{"Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B"}));
    EXPECT_FALSE(session.way());
    engine.chooseDirection(session, U"Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B");
    ASSERT_TRUE(session.way());
    // "A eller B" in the direction leaves one level open, and that is settled before the other
    // steps.
    EXPECT_EQ(text(session, Ctl::Label2), "Niveau for Erhvervsøkonomi");
    EXPECT_EQ(offered(), (std::vector<std::string>{"Erhvervsøkonomi A", "Erhvervsøkonomi B"}));
    EXPECT_EQ(lines(session.window()[Ctl::Memo].lines),
              (std::vector<std::string>{
                  "Du skal vælge, på hvilket niveau du vil have studieretningsfaget Erhvervsøkonomi."}));
    EXPECT_EQ(text(session, Ctl::ABlok1Edit), "Vælges senere");
    EXPECT_EQ(text(session, Ctl::BBlok1Edit), "Kun med et fortsættersprog");
}

// After a pick the window speaks of two steps at once: Memo2 explains the pick just made, while
// Label2, Memo and the combo box already ask for the next. The picks must follow the order of the
// steps, since each item is looked up in what is offered at that moment.
TEST_F(SmallSchoolWay, EachKindOfStepAsksInItsOrderAndExplainsThePick) {
    engine.AreaPanelClick(session, 1);
    engine.chooseDirection(session, U"Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B");

    pick("Erhvervsøkonomi B");
    EXPECT_EQ(lines(session.window()[Ctl::Memo2].lines).front(), "Du har valgt Erhvervsøkonomi B som studieretningsfag.");
    EXPECT_EQ(text(session, Ctl::Label2), "Andet fremmedsprog");
    EXPECT_EQ(offered(), (std::vector<std::string>{"Tysk fortsætter B", "Spansk begynder A"}));

    pick("Tysk fortsætter B");
    EXPECT_EQ(lines(session.window()[Ctl::Memo2].lines).front(),
              "Du har valgt Tysk fortsætter B som dit andet fremmedsprog, som gymnasieloven § 25, stk. 1, nr. 10 "
              "kræver.");
    EXPECT_EQ(text(session, Ctl::Label2), "Kunstnerisk fag");
    EXPECT_EQ(text(session, Ctl::BBlok1Edit), "Vælges senere");  // the continuation language gives the slot

    pick("Musik C");
    EXPECT_EQ(text(session, Ctl::Label2), "Naturvidenskabeligt fag");
    pick("Biologi C");
    // The second science question differs from the first in its memo text, so that is what is
    // checked here.
    EXPECT_EQ(lines(session.window()[Ctl::Memo].lines).front(),
              "Du skal vælge endnu et naturvidenskabeligt fag på C-niveau.");
    pick("Kemi C");
    EXPECT_EQ(text(session, Ctl::Label2), "Naturvidenskabeligt fag til B-niveau");
    EXPECT_EQ(offered(), (std::vector<std::string>{"Biologi B"}));

    pick("Biologi B");
    EXPECT_EQ(text(session, Ctl::Label2), "Valgfag i 2.g");
    EXPECT_EQ(text(session, Ctl::ABlok1Edit), "Vælges nu i valgboksen");
    pick("Psykologi C");
    EXPECT_EQ(text(session, Ctl::ABlok1Edit), "Psykologi C");
    EXPECT_EQ(session.window()[Ctl::ABlok1Edit].fillMeaning, FillMeaning::Elective);
    EXPECT_EQ(text(session, Ctl::Label2), "Valgfag i 3.g");
    pick("Tysk fortsætter A");
    // Tysk fortsætter B was picked as the second language, so the A-level in this slot counts as a
    // lift from B to A, not as a new subject.
    EXPECT_EQ(lines(session.window()[Ctl::Memo2].lines).front(),
              "Valgfag i 3.g: du har løftet Tysk fortsætter fra B- til A-niveau. Et valgfag følger "
              "bekendtgørelsens §§ 8, 12 og 13.");

    EXPECT_TRUE(planFinished(session));
    EXPECT_TRUE(session.window()[Menu::Print1].enabled);
    EXPECT_FALSE(session.window()[Ctl::ComboBox].enabled);
    EXPECT_EQ(text(session, Ctl::ObligatoriskeFagGroupBox), "Endelig sammensætning af fag i studieretningsforløbet");
    // Dansk and Historie were there from the start, Engelsk and Samfundsfag come from the
    // direction, and Tysk fortsætter moved up with the last pick. Erhvervsøkonomi was taken at B
    // and so is missing.
    EXPECT_EQ(rowA(session), (std::vector<std::string>{"Dansk", "Engelsk", "Historie", "Samfundsfag", "Tysk fortsætter"}));
    // The direction's subjects are marked as such, the pupil's own choices in their colour.
    const MainWindowModel& w = session.window();
    for (Ctl id : {Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit, Ctl::Afag5Edit}) {
        const std::string name = toUtf8(w[id].text);
        // Comparing the two truth values tests both ways: the direction's subjects must carry the
        // mark and the other three must not.
        EXPECT_EQ(w[id].fillMeaning == FillMeaning::DirectionSubject, name == "Engelsk" || name == "Samfundsfag")
            << name;
        EXPECT_EQ(w[id].ownChoiceInk, name == "Tysk fortsætter") << name;
    }

    const std::vector<Text> printout = PrintoutLines(session, std::nullopt);
    std::string printed;
    // Joined into one string so that each search finds its words wherever they stand in the
    // printout; the layout is not tested.
    for (const Text& t : printout) printed += toUtf8(t) + "\n";
    EXPECT_NE(printed.find("Lille Gymnasium"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B"), std::string::npos) << printed;
    EXPECT_NE(printed.find("A-niveau: Dansk - Engelsk - Historie - Samfundsfag - Tysk fortsætter"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Valgfag i 3.g: Tysk fortsætter A"), std::string::npos) << printed;
}

TEST_F(SmallSchoolWay, AnItemTheLawKeepsOutIsNamedWithItsReason) {
    engine.AreaPanelClick(session, 1);
    engine.chooseDirection(session, U"Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B");
    // Naturgeografi C takes the second science place instead of Kemi C, so the plan has no Kemi C
    // when the 2.g slot lists Kemi B.
    for (const char* item : {"Erhvervsøkonomi A", "Spansk begynder A", "Musik C", "Biologi C", "Naturgeografi C",
                             "Biologi B"})
        pick(item);
    ASSERT_EQ(text(session, Ctl::Label2), "Valgfag i 2.g");
    EXPECT_EQ(offered(), (std::vector<std::string>{"Psykologi C", "Matematik A"}));
    const std::vector<std::string> explanation = lines(session.window()[Ctl::Memo2].lines);
    // Must be an ASSERT, as the next check reads index 1. The first line belongs to the pick, the
    // second to the item left out.
    ASSERT_EQ(explanation.size(), 2u);
    EXPECT_EQ(explanation[1],
              "Kemi B er ikke med: Kemi B som valgfag kræver, at planen først har Kemi C "
              "(bekendtgørelsens § 13, stk. 2–3)");
    EXPECT_NE(lines(session.window()[Ctl::Memo].lines).back().find("grunden"), std::string::npos);
    // Without a continuation language the 3.g slot is not the pupil's.
    EXPECT_EQ(text(session, Ctl::BBlok1Edit), "Kun med et fortsættersprog");
    // This one pick finishes the plan, because the 3.g slot is passed over without a question.
    pick("Psykologi C");
    EXPECT_TRUE(planFinished(session));
    EXPECT_EQ(text(session, Ctl::BBlok1Edit), "Ikke med i din plan");
}

TEST_F(SmallSchoolWay, UndoTakesBackOnePickAndAnotherAreaStartsAgain) {
    engine.AreaPanelClick(session, 1);
    engine.chooseDirection(session, U"Samfundsfag A - Engelsk A - Erhvervsøkonomi A eller B");
    // Taken after the direction is chosen, since undo goes back no further than that: the third
    // click below still leaves this state.
    const Session atStart = session;
    pick("Erhvervsøkonomi A");
    const Session afterOne = session;
    pick("Spansk begynder A");
    engine.FortrydPanelClick(session);
    EXPECT_TRUE(undoGaveBack(afterOne, session));
    engine.FortrydPanelClick(session);
    EXPECT_TRUE(undoGaveBack(atStart, session));
    engine.FortrydPanelClick(session);  // nothing left to take back
    EXPECT_TRUE(undoGaveBack(atStart, session));

    pick("Erhvervsøkonomi A");
    // Clicking an area drops the way already begun, picks included, and the A row returns to what
    // it held at the start.
    engine.AreaPanelClick(session, 0);
    EXPECT_FALSE(session.way());
    engine.FortrydPanelClick(session);  // no plan on screen: nothing happens
    EXPECT_FALSE(session.way());
    EXPECT_EQ(rowA(session), (std::vector<std::string>{"Dansk", "Historie"}));
}

TEST_F(SmallSchoolWay, ALineThatIsNoOfferIsNoPick) {
    engine.AreaPanelClick(session, 0);
    engine.chooseDirection(session, U"Biologi A - Kemi B");
    const Session before = session;
    // Calls the engine directly, because the fixture's pick would fail on an item that isn't
    // offered. The whole session is compared, so an explanation or an undo step left behind in it
    // would count as a change too.
    engine.pick(session, U"Kinesisk A");
    EXPECT_EQ(session, before);
}

}  // namespace
}  // namespace fagmosaik::test
