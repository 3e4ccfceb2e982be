// Start state of the main window, instruction texts and the area click.

#include "EngineFixture.h"
#include "SessionTestSeam.h"
#include "engine/Printout.h"
#include "profile/SchoolName.h"

namespace fagmosaik::test {
namespace {

// Lines as the memo shows them: an embedded CR LF splits an entry.
std::vector<Text> shownLines(const std::vector<Text>& entries) {
    std::vector<Text> lines;
    for (const Text& entry : entries) {
        std::size_t start = 0;
        for (std::size_t at; (at = entry.find(U"\r\n", start)) != Text::npos; start = at + 2)
            lines.push_back(entry.substr(start, at - start));
        lines.push_back(entry.substr(start));
    }
    return lines;
}

TEST_F(EngineTest, StartStateShowsTitleStartTextsAndFirstInstruction) {
    EXPECT_EQ(window[Ctl::BasisForm].text, U"Fagmosaik på " + UnscrambleText(BuildScrambledSchoolName()) + U" 2008-11");
    EXPECT_EQ(window[Ctl::BasisForm].left, 0);
    EXPECT_EQ(window[Ctl::BasisForm].top, 111);
    EXPECT_EQ(window[Ctl::BasisForm].width, 1024);
    EXPECT_EQ(window[Ctl::BasisForm].height, 612);
    EXPECT_EQ(window[Ctl::GrundEdit1].text,
              U"Dansk, Engelsk, Historie, Idræt, Kunstnerisk fag, Matematik, Naturvidenskabeligt fag, Samfundsfag,");
    EXPECT_EQ(window[Ctl::GrundEdit2].text,
              U"Almen studieforberedelse, Almen sprogforståelse, Naturvidenskabeligt grundforløb");
    EXPECT_EQ(window[Ctl::Memo].lines,
              std::vector<Text>{U"Vælg først område for din ønskede studieretning øverst til venstre."});
    EXPECT_FALSE(window[Menu::Print1].enabled);
    EXPECT_FALSE(window[Ctl::ComboBox].enabled);
    EXPECT_FALSE(window[Ctl::StudieretningComboBox].enabled);
    EXPECT_FALSE(settings().BlockViewShown);
    EXPECT_FALSE(settings().NameOnPrintout);
}

TEST_F(EngineTest, AppearanceDefaults) {
    EXPECT_EQ(window.effectiveColour(Ctl::BasisForm), clGray);
    for (Ctl id : {Ctl::ObligatoriskeFagGroupBox, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox, Ctl::AfagGroupBox,
                   Ctl::CFagGroupBox})
        EXPECT_EQ(window.effectiveColour(id), clSilver) << toUtf8(window[id].name);
    EXPECT_EQ(window.effectiveColour(Ctl::Label3), clLime);
    EXPECT_EQ(window.effectiveFont(Ctl::Label3), (Font{U"Times New Roman", 14, {.bold = true}, clWindowText}));
    for (Ctl id : {Ctl::Label2, Ctl::Label4, Ctl::Label5}) {
        EXPECT_EQ(window.effectiveColour(id), 0x0066FFFFu);
        EXPECT_EQ(window.effectiveFont(id), (Font{U"Times New Roman", 12, {}, clWindowText}));
    }
    EXPECT_EQ(window.effectiveColour(Ctl::StudEdit), 0x0080FFC8u);
    EXPECT_EQ(window.effectiveColour(Ctl::NaturEdit), clLime);
    EXPECT_EQ(window.effectiveColour(Ctl::ValgfagEdit), 0x00FF8000u);
    // Only name and size were set: the row labels keep their yellow italics, the memo its bold.
    for (Ctl id : {Ctl::Edit10, Ctl::Edit11, Ctl::Edit12})
        EXPECT_EQ(window.effectiveFont(id), (Font{U"Times New Roman", 12, {.italic = true}, clYellow}));
    EXPECT_TRUE(window.effectiveFont(Ctl::Memo).style.bold);
    EXPECT_EQ(window.effectiveFont(Ctl::BasisForm).name, U"Arial");
    EXPECT_EQ(colours().ElectiveTextColour, clRed);
    EXPECT_EQ(colours().ScienceSubjectColour, clLime);
}

TEST_F(EngineTest, LanguageInstructionListsTheSchoolsLanguages) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    const std::vector<Text> lines = shownLines(window[Ctl::Memo].lines);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], U"Du skal vælge enten et fortsættersprog eller et begyndersprog.");
    EXPECT_EQ(lines[4], U"Skolens begyndersprog: Fransk Begynder -Spansk ");
    EXPECT_EQ(lines[5], U"Skolens fortsættersprog: Fransk Fortsætter -Tysk Fortsætter ");
}

TEST(NaturalScienceLine, NamesTheSciencesInCatalogueOrder) {
    using namespace subject;
    const Text head = U"I denne studieretning indgår følgende naturvidenskabelige fag:";
    EXPECT_EQ(NaturalScienceLine({Kemi}), head + U" Kemi");
    EXPECT_EQ(NaturalScienceLine({Biologi, Naturgeografi}), head + U" Biologi og Naturgeografi");
    EXPECT_EQ(NaturalScienceLine({Naturgeografi, Kemi}), head + U" Kemi og Naturgeografi");
    const Text longest = NaturalScienceLine({Biologi, Kemi, Naturgeografi});
    EXPECT_EQ(longest, head + U" Biologi og Kemi og Naturgeografi");
    EXPECT_EQ(longest.size(), 95u);
}

struct AreaCase {
    AreaIndex area;
    Ctl panel;
    TextView heading;
    TextView areaName;
    std::size_t directions;
};

TEST_F(EngineTest, AreaClickListsTheAreasDirectionsAndMovesTheGreenField) {
    const AreaCase cases[] = {
        {0, Ctl::NaturPanel, U"Naturvidenskabelige studieretninger", U"naturvidenskabelige", 5},
        {1, Ctl::SamfundsPanel, U"Samfundsvidenskabelige studieretninger", U"samfundsvidenskabelige", 3},
        {2, Ctl::SprogligPanel, U"Sproglige studieretninger", U"sproglige", 2},
        {3, Ctl::KunstneriskPanel, U"Kunstneriske studieretninger", U"kunstneriske", 1},
    };
    for (const AreaCase& c : cases) {
        clickArea(c.area);
        SCOPED_TRACE(toUtf8(c.heading));
        EXPECT_EQ(window[Ctl::Label4].text, c.heading);
        EXPECT_EQ(window[Ctl::Label4].colour, clLime);
        EXPECT_EQ(window[Ctl::Label3].text, U"Der kan altid vælges et andet område ");
        for (Ctl label : {Ctl::Label2, Ctl::Label3, Ctl::Label5})
            EXPECT_EQ(window[label].colour, colours().ChoiceLabelColour);
        EXPECT_EQ(window[Ctl::Memo].lines,
                  std::vector<Text>{U"Under det grønne felt øverst kan du nu vælge blandt skolens udbud af " +
                                    Text(c.areaName) + U" studieretninger."});
        const Control& box = window[Ctl::StudieretningComboBox];
        EXPECT_TRUE(box.enabled);
        EXPECT_EQ(box.text, U"Vælg her");
        EXPECT_EQ(box.items.size(), c.directions);
        EXPECT_FALSE(window[Ctl::ComboBox].enabled);
        for (Ctl panel : AreaPanels) {
            const bool marked = panel == c.panel;
            EXPECT_EQ(window[panel].lowered, marked) << toUtf8(window[panel].name);
            EXPECT_EQ(window.effectiveFont(panel).style, (FontStyle{.bold = marked})) << toUtf8(window[panel].name);
        }
    }
    EXPECT_EQ(window[Ctl::StudieretningComboBox].items, std::vector<Text>{U"Engelsk A - Musik A - Retorik C"});
}

TEST_F(EngineTest, AreaClickClearsEveryPanelStyle) {
    Font styled = window.effectiveFont(Ctl::SprogligPanel);
    styled.style = {.italic = true, .underline = true, .strikeout = true};
    dialogs.fontAnswers = {styled};
    engine.chooseSetting(session, Menu::Valgbokse1);  // the panels take the choice boxes' font
    ASSERT_EQ(window.effectiveFont(Ctl::SprogligPanel).style, styled.style);
    clickArea(0);
    EXPECT_EQ(window.effectiveFont(Ctl::SprogligPanel).style, FontStyle{});
    EXPECT_EQ(window.effectiveFont(Ctl::NaturPanel).style, FontStyle{.bold = true});
}

TEST_F(EngineTest, FortrydPanelLooksPressedWhileTheButtonIsDown) {
    engine.FortrydPanelMouseDown(session);
    EXPECT_TRUE(window[Ctl::FortrydPanel].lowered);
    EXPECT_TRUE(window.effectiveFont(Ctl::FortrydPanel).style.bold);
    engine.FortrydPanelMouseUp(session);
    EXPECT_FALSE(window[Ctl::FortrydPanel].lowered);
    EXPECT_EQ(window.effectiveFont(Ctl::FortrydPanel).style, FontStyle{});
}

TEST_F(EngineTest, BlockViewSwitchMovesTheWindowAndRenamesTheItem) {
    SessionTestSeam::window(session)[Ctl::BasisForm].top = 300;  // wherever the user had moved it
    engine.chooseSetting(session, Menu::Slvalgboksvisningtil1);
    EXPECT_EQ(window[Ctl::BasisForm].top, 0);
    EXPECT_EQ(window[Ctl::BasisForm].height, 738);
    EXPECT_EQ(window[Menu::Slvalgboksvisningtil1].caption, U"Slå valgboksvisning fra");
    EXPECT_TRUE(settings().BlockViewShown);
    engine.chooseSetting(session, Menu::Slvalgboksvisningtil1);
    EXPECT_EQ(window[Ctl::BasisForm].top, 111);
    EXPECT_EQ(window[Ctl::BasisForm].height, 612);
    EXPECT_EQ(window[Menu::Slvalgboksvisningtil1].caption, U"Slå valgboksvisning til");
    EXPECT_FALSE(settings().BlockViewShown);
}

TEST_F(EngineTest, UndoBeforeAnyDirectionIsRefused) {
    undo();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning");
    EXPECT_EQ(window[Ctl::Afag1Edit].text, U"Dansk");  // the plan was not redrawn
}

}  // namespace
}  // namespace fagmosaik::test
