// Start state of the main window, instruction texts and the area click.

#include "EngineFixture.h"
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
    EXPECT_FALSE(engine.BlockViewShown);
    EXPECT_FALSE(engine.NameOnPrintout);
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
    EXPECT_EQ(engine.colours.ElectiveTextColour, clRed);
    EXPECT_EQ(engine.colours.ScienceSubjectColour, clLime);
}

struct InstructionCase {
    InstructionCode code;
    std::size_t lines;
    TextView firstLine;
};

TEST_F(EngineTest, InstructionTextsHaveTheirLines) {
    const InstructionCase cases[] = {
        {0, 1, U"Vælg først område for din ønskede studieretning øverst til venstre."},
        {3, 1, U"Du skal vælge det 3. studieretningsfag."},
        {4, 1, U"Du skal vælge et kunstnerisk fag på C-niveau."},
        {5, 1, U"Du skal vælge et fortsættersprog."},
        {6, 6, U"Du skal vælge enten et fortsættersprog eller et begyndersprog."},
        {7, 1, U"Du skal vælge det første af to naturvidenskabelige fag på C-niveau."},
        {8, 1, U"Du skal vælge et naturvidenskabeligt fag på C-niveau."},
        {9, 1, U"Du skal opgradere et naturvidenskabeligt fag til B-niveau."},
        {10, 8, U"Du skal vælge et fag på mindst C-niveau."},
        {11, 7, U"Du skal vælge et fag på mindst B-niveau."},
        {12, 1, U"Du skal vælge et fag på A-niveau."},
        {13, 1, U"Hvilket fag på B-niveau vil du erstatte?"},
        {14, 3, U"Der er ikke flere valg tilbage i denne studieretnings sammensætning af fag."},
        {15, 1, U"Du skal vælge yderligere et fag på C-niveau."},
    };
    for (const InstructionCase& c : cases) {
        engine.ShowInstruction(c.code);
        const std::vector<Text> lines = shownLines(window[Ctl::Memo].lines);
        ASSERT_EQ(lines.size(), c.lines) << "code " << int(c.code);
        EXPECT_EQ(lines.front(), c.firstLine) << "code " << int(c.code);
    }
    for (InstructionCode unassigned : {2, 16, 255}) {
        engine.ShowInstruction(unassigned);
        EXPECT_TRUE(window[Ctl::Memo].lines.empty()) << int(unassigned);
    }
}

TEST_F(EngineTest, LanguageInstructionListsTheSchoolsLanguages) {
    engine.ShowInstruction(InstrChooseLanguage);
    const std::vector<Text> lines = shownLines(window[Ctl::Memo].lines);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], U"");
    EXPECT_EQ(lines[2],
              U"Bemærk, at begyndersprog er på A-niveau, mens fortsættersprog er på B-niveau, men kan "
              U"eventuelt hæves til A-niveau senere.");
    EXPECT_EQ(lines[3], U"");
    EXPECT_EQ(lines[4], U"Skolens begyndersprog: Fransk Begynder -Spansk ");
    EXPECT_EQ(lines[5], U"Skolens fortsættersprog: Fransk Fortsætter -Tysk Fortsætter ");
}

TEST_F(EngineTest, TenAndFourteenReadAsDesigned) {
    engine.ShowInstruction(InstrElectiveFromC);
    EXPECT_EQ(shownLines(window[Ctl::Memo].lines),
              (std::vector<Text>{U"Du skal vælge et fag på mindst C-niveau.", U"",
                                 U"Din valgmulighed kan altså bruges til:", U"Enten: At få et nyt fag på C-niveau",
                                 U"Eller: At hæve et fag til B-niveau", U"Eller: At hæve et fag til A-niveau", U"",
                                 U"Brug scrollbaren i valgboksens højre side for at se alle mulighederne."}));
    engine.ShowInstruction(InstrNoMoreChoices);
    EXPECT_EQ(shownLines(window[Ctl::Memo].lines),
              (std::vector<Text>{U"Der er ikke flere valg tilbage i denne studieretnings sammensætning af fag.", U"",
                                 U"Prøv en anden studieretning eller vend tilbage til hjemmesiden."}));
}

TEST(NaturalScienceLine, NamesTheSciencesInCatalogueOrder) {
    using namespace subject;
    const Text head = U"I denne studieretning indgår følgende naturvidenskabelige fag:";
    EXPECT_EQ(head.size(), 62u);
    EXPECT_EQ(ChoiceEngine::NaturalScienceLine({Kemi}), head + U" Kemi");
    EXPECT_EQ(ChoiceEngine::NaturalScienceLine({Biologi, Naturgeografi}), head + U" Biologi og Naturgeografi");
    EXPECT_EQ(ChoiceEngine::NaturalScienceLine({Naturgeografi, Kemi}), head + U" Kemi og Naturgeografi");
    const Text longest = ChoiceEngine::NaturalScienceLine({Biologi, Kemi, Naturgeografi});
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
            EXPECT_EQ(window[label].colour, engine.colours.ChoiceLabelColour);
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
    window.setFont(Ctl::SprogligPanel, styled);
    clickArea(0);
    EXPECT_EQ(window.effectiveFont(Ctl::SprogligPanel).style, FontStyle{});
    EXPECT_EQ(window.effectiveFont(Ctl::NaturPanel).style, FontStyle{.bold = true});
}

TEST_F(EngineTest, FortrydPanelLooksPressedWhileTheButtonIsDown) {
    engine.FortrydPanelMouseDown();
    EXPECT_TRUE(window[Ctl::FortrydPanel].lowered);
    EXPECT_TRUE(window.effectiveFont(Ctl::FortrydPanel).style.bold);
    engine.FortrydPanelMouseUp();
    EXPECT_FALSE(window[Ctl::FortrydPanel].lowered);
    EXPECT_EQ(window.effectiveFont(Ctl::FortrydPanel).style, FontStyle{});
}

TEST_F(EngineTest, BlockViewSwitchMovesTheWindowAndRenamesTheItem) {
    window[Ctl::BasisForm].top = 300;  // wherever the user had moved it
    engine.Slvalgboksvisningtil1Click();
    EXPECT_EQ(window[Ctl::BasisForm].top, 0);
    EXPECT_EQ(window[Ctl::BasisForm].height, 738);
    EXPECT_EQ(window[Menu::Slvalgboksvisningtil1].caption, U"Slå valgboksvisning fra");
    EXPECT_TRUE(engine.BlockViewShown);
    engine.Slvalgboksvisningtil1Click();
    EXPECT_EQ(window[Ctl::BasisForm].top, 111);
    EXPECT_EQ(window[Ctl::BasisForm].height, 612);
    EXPECT_EQ(window[Menu::Slvalgboksvisningtil1].caption, U"Slå valgboksvisning til");
    EXPECT_FALSE(engine.BlockViewShown);
}

TEST_F(EngineTest, UndoBeforeAnyDirectionIsRefused) {
    undo();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], U"Det er ikke muligt at fortryde på dette sted. Vælg evt. en anden studieretning");
    EXPECT_EQ(window[Ctl::Afag1Edit].text, U"Dansk");  // the plan was not redrawn
}

}  // namespace
}  // namespace fagmosaik::test
