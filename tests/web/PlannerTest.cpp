// The web page's planner: the same program as the desktop's when it reads the
// built-in school's file at run time, the questions asked without stopping a
// handler, a broken profile refused with the checker's report, and the JSON the
// page draws.

#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "entry/ModelJson.h"
#include "entry/Planner.h"
#include "entry/WishesJson.h"
#include "explore/ClickPath.h"
#include "explore/PathDialogs.h"
#include "profile/CheckStamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace fagmosaik::test {
namespace {

using web::Action;
using web::Answer;
using web::Planner;
using web::Question;

// A file that cannot be opened gives an empty string and no error here, so a wrong directory or
// name first shows in the calling test's own checks.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(FAGMOSAIK_PROFILES_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A school's file as a published site holds it: with the stamp of the whole check, which
// these profiles pass (their tool tests prove it).
std::string publishedFile(const std::string& name) {
    return withCheckStamp(fileText(name));
}

// The index is looked up in AreaPanels, while the desktop side of the step test hands the same
// index straight to AreaPanelClick; both must mean the same panel.
Action area(AreaIndex a) {
    return {.kind = Action::Kind::Control, .control = AreaPanels[a]};
}
// The view is turned into a string the action owns, so the action stays usable after the viewed
// text has changed. Apart from the control it names, this action is built just like a pick.
Action direction(TextView text) {
    return {.kind = Action::Kind::Control, .control = Ctl::StudieretningComboBox, .text = Text(text)};
}
// The owned string matters where the text comes from the session itself, as in the loop that picks
// items.front(): the act that follows may rebuild the very list the view pointed into.
Action pick(TextView text) {
    return {.kind = Action::Kind::Control, .control = Ctl::ComboBox, .text = Text(text)};
}
Action undo() {
    return {.kind = Action::Kind::Control, .control = Ctl::FortrydPanel};
}
// Kind::MenuItem goes with the item member and leaves control at its default, unlike the other
// helpers, which set control.
Action menu(Menu item) {
    return {.kind = Action::Kind::MenuItem, .item = item};
}

TEST(WebPlanner, TheBuiltInSchoolsFileGivesTheDesktopsSessionAtEveryStep) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    ASSERT_TRUE(planner.started()) << planner.report();
    explore::PathDialogs dialogs;
    const ChoiceEngine engine(BuiltInProfile(), dialogs);
    Session desktop;
    engine.FormCreate(desktop);
    // The planner has to be in the freshly created state as soon as it is constructed, whereas the
    // desktop session needs the explicit FormCreate call first.
    EXPECT_TRUE(planner.session() == desktop);

    // Each pair holds one step twice: the action for the planner and the direct engine call for
    // the desktop session. The order matters, since each step works on the session the earlier
    // ones left. The undo stands between the picks of Spansk and Tysk Fortsætter, so that taking a
    // pick back and choosing again is compared too.
    const std::pair<Action, std::function<void(Session&)>> steps[] = {
        {area(0), [&](Session& s) { engine.AreaPanelClick(s, 0); }},
        {direction(U"Biologi A - Kemi B - Matematik B"),
         [&](Session& s) { engine.chooseDirection(s, U"Biologi A - Kemi B - Matematik B"); }},
        {pick(U"Musik"), [&](Session& s) { engine.pick(s, U"Musik"); }},
        {pick(U"Spansk"), [&](Session& s) { engine.pick(s, U"Spansk"); }},
        {undo(), [&](Session& s) { engine.FortrydPanelClick(s); }},
        {pick(U"Tysk Fortsætter"), [&](Session& s) { engine.pick(s, U"Tysk Fortsætter"); }},
        {menu(Menu::Slvalgboksvisningtil1), [&](Session& s) { engine.chooseSetting(s, Menu::Slvalgboksvisningtil1); }},
    };
    // The sessions are compared after each step, not only at the end, so the first step where they
    // part is the one reported. The text printed on failure is empty for the area, undo and menu
    // steps, which carry none.
    for (const auto& [action, onDesktop] : steps) {
        const web::Outcome outcome = planner.act(action, {});
        EXPECT_FALSE(outcome.question);
        onDesktop(desktop);
        EXPECT_TRUE(planner.session() == desktop) << toUtf8(action.text);
    }
}

TEST(WebPlanner, AMessageIsPassedOnInTheOrderTheEngineShowsIt) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    planner.act(area(0), {});
    // This direction has Idræt B where the step test has Kemi B. Its message comes back in the
    // outcome as plain text and needs no answer, hence the check that no question is open.
    const web::Outcome outcome = planner.act(direction(U"Biologi A - Idræt B - Matematik B"), {});
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_TRUE(outcome.messages[0].starts_with(U"I denne studieretning indgår følgende naturvidenskabelige fag"));
    EXPECT_FALSE(outcome.question);
}

// The three-language question of the second school, answered both ways: the first
// run leaves the session as it was and asks; the answer runs the pick for real.
TEST(WebPlanner, TheThreeLanguageQuestionIsAskedThenAnswered) {
    // Each answer gets its own planner, because the answered pick changes the session and the
    // second round must start from the same place as the first.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Ja" : "Nej");
        Planner planner(publishedFile("vestkyst.toml"), "skoleprofil.toml");
        ASSERT_TRUE(planner.started()) << planner.report();
        // These steps bring the plan to the point where picking Fysik B raises the question;
        // leaving one out or reordering them may mean that it is never asked.
        for (const Action& a : {area(2), direction(U"Engelsk A - Græsk B"), pick(U"Fransk Begynder"),
                                pick(U"Biologi"), pick(U"Latin C")})
            planner.act(a, {});
        const Session before = planner.session();
        const web::Outcome asked = planner.act(pick(U"Fysik B"), {});
        ASSERT_TRUE(asked.question);
        EXPECT_EQ(asked.question->kind, Question::Kind::ThreeLanguage);
        EXPECT_TRUE(planner.session() == before) << "a question leaves the session as it was";

        // The answer is not sent on its own: the same pick is sent again together with the answers
        // so far, which works because the asking run left the session untouched.
        const web::Outcome answered = planner.act(pick(U"Fysik B"), {Answer(yes)});
        EXPECT_FALSE(answered.question);
        // The two answers must lead to different places: no finishes the plan, while yes leaves it
        // unfinished at Step::ReplaceUpgrade.
        EXPECT_EQ(planFinished(planner.session()), !yes);
        EXPECT_EQ(planner.session().plan().ChoiceStep == Step::ReplaceUpgrade, yes);
    }
}

TEST(WebPlanner, TheNameOnThePrintoutIsAskedAtPrintingAndKeptNowhere) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    // Switching the name on asks for the box's caption, its prompt and the name's place.
    std::vector<Answer> answers;
    // The same menu action is sent four times, with zero, one, two and three answers. Each of the
    // first three outcomes must hold a question, and the fourth must hold none. The answers are
    // matched by their order, so the caption comes first, then the prompt, then the yes or no.
    web::Outcome outcome = planner.act(menu(Menu::Slnavnpudskrifttil1), answers);
    for (const Answer& answer : {Answer(Text(U"Navn")), Answer(Text(U"Skriv dit navn")), Answer(true)}) {
        ASSERT_TRUE(outcome.question);
        answers.push_back(answer);
        outcome = planner.act(menu(Menu::Slnavnpudskrifttil1), answers);
    }
    ASSERT_FALSE(outcome.question);
    EXPECT_TRUE(planner.session().settings().NameOnPrintout);

    for (const Action& a : {area(0), direction(U"Biologi A - Kemi B - Matematik B"), pick(U"Musik"),
                            pick(U"Spansk"), pick(U"Astronomi C")})
        planner.act(a, {});
    // The copy is taken before the print action is first sent, so the last check covers both the
    // run that asks and the run that prints.
    const Session finished = planner.session();
    const web::Outcome asked = planner.act(menu(Menu::Print1), {});
    ASSERT_TRUE(asked.question);
    EXPECT_EQ(asked.question->kind, Question::Kind::Input);
    EXPECT_EQ(asked.question->title, U"Navn");
    const web::Outcome printed = planner.act(menu(Menu::Print1), {Answer(Text(U"Ida Holm 1.x"))});
    ASSERT_FALSE(printed.printout.empty());
    // The search compares whole lines: the name must stand alone on its line after exactly eight
    // spaces.
    EXPECT_NE(std::find(printed.printout.begin(), printed.printout.end(), Text(8, U' ') + U"Ida Holm 1.x"),
              printed.printout.end());
    EXPECT_TRUE(planner.session() == finished) << "printing changes nothing";
}

TEST(WebPlanner, ABrokenProfileGivesTheCheckersLocatedReportAndNoPlanner) {
    // Neither text carries a check stamp, yet the report must still point at the fault in the
    // profile. The first case leaves a string open at the end of its line, which TOML does not
    // allow.
    const std::pair<const char*, std::string> cases[] = {
        {"syntax", "skole = \"Nordskov\n"},
        {"unknown subject", [] {
             // The seven characters of "Biologi" are replaced by a misspelling, only at the first
             // place the phrase occurs. If the phrase is not found the text goes through
             // unchanged, so this case depends on the profile still naming that direction.
             std::string text = fileText("nordskov.toml");
             const auto at = text.find("Biologi A - Kemi B");
             return at == std::string::npos ? text : text.replace(at, 7, "Biolgi");
         }()},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const Planner planner(text, "skoleprofil.toml");
        // A refused profile does not stop the construction: the object exists, started() is false
        // and report() holds the reason.
        EXPECT_FALSE(planner.started());
        EXPECT_NE(planner.report().find("skoleprofil.toml:"), std::string::npos) << planner.report();
        EXPECT_NE(planner.report().find(": fejl: "), std::string::npos) << planner.report();
    }
}

// Only a profile the whole check passed reaches pupils: one without the check's stamp,
// or edited after it, starts no planner, and the report says what the school must do.
TEST(WebPlanner, AProfileWithoutTheChecksStampGivesNoPlanner) {
    const std::string clean = fileText("nordskov.toml");
    // The line is added after stamping, so this text carries a stamp that no longer fits it. It is
    // only a TOML comment and changes no setting, which shows that the stamp covers the text and
    // not just the values read from it.
    const std::string edited = withCheckStamp(clean) + "# ændret bagefter\n";
    for (const std::string& text : {clean, edited}) {
        const Planner planner(text, "skoleprofil.toml");
        EXPECT_FALSE(planner.started());
        EXPECT_NE(planner.report().find("skoleprofil.toml: profilen er ikke tjekket"), std::string::npos)
            << planner.report();
    }
    // The edited text already holds the outdated stamp, so stamping it again must give one that
    // fits the text as it now stands.
    EXPECT_TRUE(Planner(withCheckStamp(edited), "skoleprofil.toml").started());
    // A stamp taken out and put back is the same stamp.
    EXPECT_EQ(withCheckStamp(withoutCheckStamp(withCheckStamp(clean))), withCheckStamp(clean));
    EXPECT_TRUE(carriesCheckStamp(withCheckStamp(clean)));
}

// A profile under today's rules plans as the desktop does: the first offer at every step
// leads to a finished plan, whose printout names the school, the direction and the slots.
TEST(WebPlanner, AProfileUnderTodaysRulesPlansToAPrintout) {
    Planner planner(publishedFile("odense-katedralskole.toml"), "skoleprofil.toml");
    ASSERT_TRUE(planner.started()) << planner.report();
    EXPECT_EQ(planner.rules(), RuleSet::Law2017);
    EXPECT_EQ(planner.session().window()[Ctl::BasisForm].text, U"Fagmosaik på Odense Katedralskole 2027-30");
    planner.act(area(0), {});
    planner.act(direction(U"Matematik A - Fysik A - Kemi B"), {});
    // The limit of 20 picks keeps a plan that never finishes from looping forever; the assertion
    // after the loop then fails instead.
    for (int picks = 0; !planFinished(planner.session()) && picks < 20; ++picks) {
        // The list is fetched anew in each round because every pick changes what is offered. It
        // must be checked for being empty before front() is called on it.
        const std::vector<Text>& items = planner.session().window()[Ctl::ComboBox].items;
        ASSERT_FALSE(items.empty());
        planner.act(pick(items.front()), {});
    }
    ASSERT_TRUE(planFinished(planner.session()));
    std::string printed;
    for (const Text& line : planner.printout()) printed += toUtf8(line) + "\n";
    // The lines are joined with line breaks so that a part ending in one also fixes where its line
    // ends: one more subject at A-niveau after Matematik would fail the test. The part for 2.g
    // stops after the colon, as the subjects there depend on which offers came first.
    for (const char* part : {"        Odense Katedralskole\n", "        Matematik A - Fysik A - Kemi B\n",
                             "        Valgfag i 2.g: ", "        A-niveau: Dansk - Fransk begynder - Fysik - Historie - Matematik\n"})
        EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
    // The electives overview lists the slots' subjects by level.
    EXPECT_NE(web::windowTextsJson(planner.electiveLists()).find(R"("lists": [[")"), std::string::npos);
    // Find studieretning: a wish, and the found way shown in the plan as the page asks for it.
    const wishes::Finder finder(planner.schoolPlans());
    // The braces clear the whole list, so Kemi is the only subject given a wish. The direction
    // clicked above has Kemi at B, so a wish for A asks for more than its name promises.
    wishes::WishList wanted{};
    wanted[today::Kemi] = wishes::Wish::A;
    const wishes::Answer answer = finder.answer(wanted);
    ASSERT_FALSE(answer.matches.empty());
    const wishes::Match& m = answer.matches.front();
    // The path is shown on a planner whose plan is already finished, so showPath has to replace
    // that plan, not add to it. The picks go through the token and back as they would by way of
    // the page; the dereference relies on the token being readable.
    planner.showPath(m.area, m.direction, *web::pathOfToken(web::pathToken(m.shortest->picks)));
    ASSERT_TRUE(planFinished(planner.session()));
    EXPECT_TRUE(planner.session().way()->plan().levels().holdsAtLeast(today::Kemi, LevelA));
}

TEST(WebPlanner, TheModelSaysWhatThePageDraws) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    for (const Action& a : {area(0), direction(U"Biologi A - Kemi B - Matematik B")}) planner.act(a, {});
    const std::string json = web::modelJson(planner.session());
    // The parts are compared as raw text, so they also fix the order of the members and the
    // spacing. Only an area and a direction have been chosen, which is why the plan is unfinished
    // and Print1 is disabled.
    for (const char* part : {
             R"("finished": false)",
             R"("name": "ABlok1Edit", "kind": "edit", "parent": "ValgboksGroupBox")",
             R"("accessibleName": "Valgblok A 1: Biologi, studieretningsfag")",
             R"("block": {"use": "direction", "holder": "Biologi"})",
             R"("block": {"use": "free", "holder": null})",
             R"("name": "Print1", "caption": "Print", "parent": null, "mnemonic": "p", "enabled": false)",
             R"("tabOrder": ["NaturPanel", "SamfundsPanel", "SprogligPanel", "KunstneriskPanel", "StudieretningComboBox")",
         })
        EXPECT_NE(json.find(part), std::string::npos) << part;
}

TEST(WebPlanner, TheSecondaryWindowsTextsComeWithTheSchoolsElectives) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    const std::string json = web::windowTextsJson(planner.electiveLists());
    for (const char* part : {R"("about": {"caption": "Fagmosaik 2.9", "lines": ["Lavet for Vesterå Amt 2004-05")",
                             R"("headings": ["Valgfag på A-niveau", "Valgfag på B-niveau", "Valgfag på C-niveau"])",
                             R"("yes": "JA", "no": "NEJ")"})
        EXPECT_NE(json.find(part), std::string::npos) << part;
    // The quote after the two brackets is the point: an empty first list would be written with a
    // closing bracket there and would not match.
    EXPECT_NE(json.find(R"("lists": [[")"), std::string::npos) << "the school offers electives at A";
}

// The wishes window's answer with the path "Vis i planen" clicks, the three-language answer included.
TEST(WebPlanner, WishesGiveTheDirectionsWithThePicksToClick) {
    Planner planner(publishedFile("vestkyst.toml"), "skoleprofil.toml");
    const wishes::Finder finder(planner.schoolPlans());
    const std::string subjects = web::wishSubjectsJson(finder);
    EXPECT_NE(subjects.find(R"("levels": ["–", "C", "B", "A"])"), std::string::npos) << subjects;
    EXPECT_NE(subjects.find(R"({"name": "Græsk", "choices": ["Græsk: intet ønske", "Græsk: mindst C-niveau")"), std::string::npos) << subjects;

    // The list is reused below: Græsk is raised from B to A and two more subjects are added at A,
    // so the second answer is for all three wishes together.
    wishes::WishList wishes{};
    wishes[subject::Graesk] = wishes::Wish::B;
    const std::string answer = web::wishAnswerJson(finder, wishes, 0);
    EXPECT_NE(answer.find(R"("direction": "Engelsk A - Græsk B")"), std::string::npos) << answer;
    EXPECT_NE(answer.find(R"("lines": ["Dine valg: )"), std::string::npos) << answer;
    wishes[subject::Graesk] = wishes::Wish::A;
    wishes[subject::Fysik] = wishes::Wish::A;
    wishes[subject::Musik] = wishes::Wish::A;
    // With no direction to choose there is no index to give, so nullopt is passed where the first
    // call gave 0. The answer must then hold both an empty list and the sentence that says so.
    const std::string none = web::wishAnswerJson(finder, wishes, std::nullopt);
    EXPECT_NE(none.find(R"("matches": [])"), std::string::npos) << none;
    EXPECT_NE(none.find("Ingen studieretning kan give dig alle dine ønsker."), std::string::npos) << none;
}

// "Vis i planen" hands the path back as the token the answer gave, and the
// planner clicks it in as the desktop does.
TEST(WebPlanner, AFoundPathComesBackWholeAndIsClickedInAsOnTheDesktop) {
    Planner planner(publishedFile("vestkyst.toml"), "skoleprofil.toml");
    const wishes::Finder finder(planner.schoolPlans());
    wishes::WishList wishes{};
    wishes[subject::Graesk] = wishes::Wish::B;
    const wishes::Answer answer = finder.answer(wishes);
    ASSERT_FALSE(answer.matches.empty());
    // The flag gathers over the picks of all matches. Without it the round trip could pass on
    // paths that hold no three-language answer, and that part of the token would go untested.
    bool asked = false;
    for (const wishes::Match& match : answer.matches) {
        const explore::Path& picks = match.shortest->picks;
        EXPECT_EQ(web::pathOfToken(web::pathToken(picks)), picks) << toUtf8(match.direction);
        for (const explore::Action& a : picks) asked = asked || a.threeLanguageAnswer.has_value();
    }
    EXPECT_TRUE(asked) << "a path with the three-language answer";
    // A token that cannot be read gives an empty optional, so a caller has to check before
    // dereferencing; the dereferences in these tests use tokens just made by pathToken.
    EXPECT_FALSE(web::pathOfToken("x:noget"));
    EXPECT_FALSE(web::pathOfToken("p:Musik\tMusik"));

    const wishes::Match& match = answer.matches.front();
    // The copy must be made before showPath changes the planner's session, so that both ways of
    // clicking start from the same state.
    Session desktop = planner.session();
    explore::clickPath(planner.profile(), desktop, match.area, match.direction, match.shortest->picks);
    planner.showPath(match.area, match.direction, *web::pathOfToken(web::pathToken(match.shortest->picks)));
    EXPECT_TRUE(planner.session() == desktop);
}

TEST(WebPlanner, TypingReachesTheSessionOnlyWhereAPersonCanType) {
    Planner planner(publishedFile("nordskov.toml"), "skoleprofil.toml");
    EXPECT_TRUE(planner.type(Ctl::Bfag4Edit, U"Filosofi"));
    EXPECT_EQ(planner.session().window()[Ctl::Bfag4Edit].text, U"Filosofi");
    // Taken after the accepted typing, so the comparison below concerns the refused field alone:
    // type() must both return false and leave the session as it was.
    const Session before = planner.session();
    EXPECT_FALSE(planner.type(Ctl::Afag1Edit, U"Filosofi"));
    EXPECT_TRUE(planner.session() == before);
}

TEST(WebPlanner, ColoursAreWrittenTheWayCssReadsThem) {
    // Worked through: 0x0080FFC8 has C8 in the low byte, FF in the next and 80 in the third, so
    // red, green and blue come out as c8, ff and 80.
    EXPECT_EQ(web::cssColour(0x0080FFC8), "#c8ff80");  // $00BBGGRR: red is the low byte
    EXPECT_EQ(web::cssColour(clRed), "#ff0000");
    EXPECT_EQ(web::cssColour(clBlue), "#0000ff");
    // Black and white test both ends of the range. Black also needs its leading zeros written out,
    // since the reader refuses anything but six digits.
    for (const Colour colour : {Colour(0x0080FFC8), clRed, clBlue, clBlack, Colour(0x00FFFFFF)})
        EXPECT_EQ(web::colourOfCss(web::cssColour(colour)), colour);
    // Colours are written with small letters, but capitals must be read as well.
    EXPECT_EQ(web::colourOfCss("#C8FF80"), Colour(0x0080FFC8));
    // In turn: nothing at all, five digits, seven digits, no leading hash, and a last character
    // that is not a hexadecimal digit.
    for (const char* notOne : {"", "#12345", "#1234567", "c8ff80", "#c8ff8g"}) EXPECT_FALSE(web::colourOfCss(notOne)) << notOne;
}

}  // namespace
}  // namespace fagmosaik::test
