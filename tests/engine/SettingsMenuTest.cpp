// Colours and fonts chosen from the settings menu.

#include "EngineFixture.h"
#include "engine/BlockSlots.h"
#include "engine/Queries.h"

#include <functional>

namespace fagmosaik::test {
namespace {

using namespace subject;

constexpr Colour Teal = 0x00808000;

class SettingsMenu : public EngineTest {};

TEST_F(SettingsMenu, ElectiveTextColourCancelledAtOnceStillRecoloursTheFreeBlocks) {
    engine.chooseSetting(session, Menu::Valgfag1);
    ASSERT_EQ(dialogs.colourPresets, std::vector<Colour>{clRed});
    EXPECT_EQ(colours().ElectiveBlockColour, clRed);
    EXPECT_EQ(window[Ctl::ValgfagEdit].colour, clRed);
    // The redraw from the empty plan removes the placeholders.
    EXPECT_EQ(window[Ctl::Afag1Edit].text, U"");
    EXPECT_EQ(window[Ctl::ObligatoriskeFagGroupBox].text, U"Foreløbig sammensætning af fag");
    // Blocks still white from the design are not in the elective colour, so they stay.
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, clWhite);

    clickArea(0);  // the block view is reset in the elective block colour, now red
    for (const BlockSlot& slot : BlockSlots) EXPECT_EQ(window[slot.edit].colour, clRed);
}

TEST_F(SettingsMenu, ElectiveTextColourPaintsOwnChoicesAndFreeBlocks) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    pick(U"Musik");
    dialogs.colourAnswers = {Teal};
    engine.chooseSetting(session, Menu::Valgfag1);
    EXPECT_EQ(colours().ElectiveTextColour, Teal);
    EXPECT_EQ(colours().ElectiveBlockColour, Teal);
    EXPECT_EQ(window[Ctl::ABlok2Edit].colour, Teal);  // free
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, colours().DirectionSubjectColour);
    const auto musik =
        std::find_if(PlanRowC.begin(), PlanRowC.end(), [&](Ctl id) { return window[id].text == U"Musik"; });
    ASSERT_NE(musik, PlanRowC.end());
    EXPECT_EQ(window.effectiveFont(*musik).colour, Teal);
}

TEST_F(SettingsMenu, ElectiveBlockColourRepaintsOnlyTheLegend) {
    clickArea(0);
    dialogs.colourAnswers = {Teal};
    engine.chooseSetting(session, Menu::Valfagsblok1);
    EXPECT_EQ(window[Ctl::ValgfagEdit].colour, Teal);
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, 0x00FF8000u);
    clickArea(0);
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, Teal);
}

TEST_F(SettingsMenu, BlockKindColoursFollowTheBlocksThatHadTheOldColour) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");
    ASSERT_EQ(window[Ctl::ABlok1Edit].colour, colours().DirectionSubjectColour);
    ASSERT_EQ(window[Ctl::CBlok2Edit].colour, clLime);  // Biologi
    // A direction colour equal to the science colour: the science item then takes both kinds.
    dialogs.colourAnswers = {clLime};
    engine.chooseSetting(session, Menu::Studieretningsfag1);
    EXPECT_EQ(window[Ctl::ABlok1Edit].colour, clLime);
    EXPECT_EQ(window[Ctl::StudEdit].colour, clLime);
    dialogs.colourAnswers = {Teal};
    engine.chooseSetting(session, Menu::Nat1);
    EXPECT_EQ(colours().ScienceSubjectColour, Teal);
    for (Ctl id : {Ctl::ABlok1Edit, Ctl::CBlok2Edit, Ctl::BBlok2Edit}) EXPECT_EQ(window[id].colour, Teal);
    EXPECT_EQ(window[Ctl::NaturEdit].colour, Teal);
    EXPECT_EQ(window[Ctl::StudEdit].colour, clLime);  // the setting itself did not change
    EXPECT_EQ(window[Ctl::Edit10].colour, clBlack);

    dialogs.colourAnswers = {std::nullopt};
    const MainWindowModel before = window;
    engine.chooseSetting(session, Menu::Nat1);  // cancelled: repainted with the unchanged colour
    for (const BlockSlot& slot : BlockSlots) EXPECT_EQ(window[slot.edit].colour, before[slot.edit].colour);
}

TEST_F(SettingsMenu, ChoiceLabelColourOverwritesTheGreenField) {
    dialogs.colourAnswers = {Teal};
    engine.chooseSetting(session, Menu::Valgboksene1);
    for (Ctl label : {Ctl::Label2, Ctl::Label3, Ctl::Label4, Ctl::Label5}) EXPECT_EQ(window[label].colour, Teal);
    clickArea(1);
    EXPECT_EQ(window[Ctl::Label4].colour, clLime);
    EXPECT_EQ(window[Ctl::Label3].colour, Teal);
}

TEST_F(SettingsMenu, BackgroundColours) {
    dialogs.colourAnswers = {Teal, clWhite};
    engine.chooseSetting(session, Menu::Baggrund1);
    EXPECT_EQ(window.effectiveColour(Ctl::BasisForm), Teal);
    EXPECT_EQ(window.effectiveColour(Ctl::GroupBox1), Teal);
    engine.chooseSetting(session, Menu::Fagenesbaggrund1);
    EXPECT_EQ(dialogs.colourPresets.back(), clSilver);
    for (Ctl id : {Ctl::ObligatoriskeFagGroupBox, Ctl::AfagGroupBox, Ctl::GrundGroupBox, Ctl::ValgboksGroupBox,
                   Ctl::KodeGroupBox, Ctl::NaturPanel, Ctl::KunstneriskPanel, Ctl::FortrydPanel})
        EXPECT_EQ(window.effectiveColour(id), clWhite) << toUtf8(window[id].name);
}

TEST_F(SettingsMenu, HeadingFontReachesAllFourLabels) {
    const Font chosen{U"Arial", 16, {.italic = true}, clBlue};
    const Font label4Before = window.effectiveFont(Ctl::Label4);
    dialogs.fontAnswers = {chosen};
    engine.chooseSetting(session, Menu::OverskriftValgbokse1);
    EXPECT_EQ(dialogs.fontPresets.at(0), label4Before);
    for (Ctl label : {Ctl::Label2, Ctl::Label3, Ctl::Label4, Ctl::Label5})
        EXPECT_EQ(window.effectiveFont(label), chosen);
    dialogs.fontAnswers = {std::nullopt};
    engine.chooseSetting(session, Menu::Instruksfeltet1);  // cancelled
    EXPECT_TRUE(window.effectiveFont(Ctl::Memo).style.bold);
}

TEST_F(SettingsMenu, PanelFontLosesItsStyleOnTheNextAreaClick) {
    dialogs.fontAnswers = {Font{U"Arial", 10, {.italic = true, .underline = true}, clBlack}};
    engine.chooseSetting(session, Menu::Valgbokse1);
    EXPECT_EQ(window.effectiveFont(Ctl::ComboBox).name, U"Arial");
    EXPECT_TRUE(window.effectiveFont(Ctl::SamfundsPanel).style.italic);
    clickArea(1);
    EXPECT_EQ(window.effectiveFont(Ctl::SamfundsPanel), (Font{U"Arial", 10, {.bold = true}, clBlack}));
    EXPECT_EQ(window.effectiveFont(Ctl::NaturPanel), (Font{U"Arial", 10, {}, clBlack}));
}

TEST_F(SettingsMenu, SubjectFontSkipsYellowTextedBlocks) {
    const Font yellow{U"Arial", 11, {}, clYellow};
    dialogs.fontAnswers = {yellow};
    engine.chooseSetting(session, Menu::Fag1);
    for (Ctl id : {Ctl::Afag1Edit, Ctl::Edit1, Ctl::ABlok1Edit, Ctl::StudEdit, Ctl::GrundEdit2})
        EXPECT_EQ(window.effectiveFont(id), yellow) << toUtf8(window[id].name);
    EXPECT_TRUE(window.effectiveFont(Ctl::Edit10).style.italic);  // row labels skipped

    const Font plain{U"Times New Roman", 10, {}, clBlack};
    dialogs.fontAnswers = {plain};
    engine.chooseSetting(session, Menu::Fag1);
    EXPECT_EQ(window.effectiveFont(Ctl::Afag1Edit), plain);
    EXPECT_EQ(window.effectiveFont(Ctl::ABlok1Edit), yellow);  // now taken for a row label
    EXPECT_EQ(window.effectiveFont(Ctl::StudEdit), plain);
}

TEST_F(SettingsMenu, TheSubjectFontKeepsTheColourOfThePupilsOwnChoices) {
    finishBiologyDirection();
    const Colour own = session.colours().ElectiveTextColour;
    std::vector<Ctl> ownFields;
    for (Ctl group : {Ctl::AfagGroupBox, Ctl::BfagGroupBox, Ctl::CFagGroupBox})
        for (Ctl id : window.children(group))
            if (window[id].ownChoiceInk) ownFields.push_back(id);
    ASSERT_FALSE(ownFields.empty());
    dialogs.fontAnswers = {Font{U"Arial", 11, {}, clBlack}};
    engine.chooseSetting(session, Menu::Fag1);
    for (Ctl id : ownFields) {
        EXPECT_EQ(window.effectiveFont(id).colour, own) << toUtf8(window[id].name);
        EXPECT_EQ(window.effectiveFont(id).name, U"Arial");
    }
    EXPECT_EQ(window.effectiveFont(Ctl::Afag1Edit).colour, clBlack);
}

TEST_F(SettingsMenu, GroupHeadingFontLeavesTheEditsAlone) {
    const Font chosen{U"Arial", 14, {.bold = true}, clBlack};
    dialogs.fontAnswers = {chosen};
    engine.chooseSetting(session, Menu::OverskriftGruppebokse1);
    EXPECT_EQ(window.effectiveFont(Ctl::CFagGroupBox), chosen);
    EXPECT_EQ(window.effectiveFont(Ctl::KodeGroupBox), chosen);
    EXPECT_EQ(window.effectiveFont(Ctl::CFag1Edit).name, U"Times New Roman");
    EXPECT_EQ(window.effectiveFont(Ctl::GrundEdit1).size, 12);
}

// What a screen reader hears never follows a colour or font setting: every item
// of the settings menu, answered with colours that merge two meanings or with a
// yellow font, and cancelled, from states before, during and after a plan.
struct SettingsItem {
    const char* name;
    Menu item;
    bool font;
};

TEST_F(SettingsMenu, NoColourOrFontSettingChangesWhatAScreenReaderHears) {
    const SettingsItem items[] = {
        {"Baggrund", Menu::Baggrund1, false},
        {"Fagenes baggrund", Menu::Fagenesbaggrund1, false},
        {"Studieretningsfag", Menu::Studieretningsfag1, false},
        {"Valgfag", Menu::Valgfag1, false},
        {"Valgboksene", Menu::Valgboksene1, false},
        {"Naturvidenskabeligt fag", Menu::Nat1, false},
        {"Valgfagsblok", Menu::Valfagsblok1, false},
        {"Overskrift valgbokse", Menu::OverskriftValgbokse1, true},
        {"Valgbokse", Menu::Valgbokse1, true},
        {"Instruksfeltet", Menu::Instruksfeltet1, true},
        {"Overskrift gruppebokse", Menu::OverskriftGruppebokse1, true},
        {"Fag", Menu::Fag1, true},
    };
    // Each state with whether it shows a plan: then a setting leaves every text as it is.
    const std::pair<const char*, std::function<void()>> states[] = {
        {"at start", [] {}},
        {"area chosen", [this] { clickArea(3); }},
        {"direction with a reserved block",
         [this] {
             clickArea(3);
             chooseDirection(U"Engelsk A - Musik A - Retorik C");
         }},
        {"own choices on the way",
         [this] {
             clickArea(0);
             chooseDirection(U"Biologi A - Kemi B - Matematik B");
             pick(U"Musik");
             pick(U"Spansk");
         }},
        {"finished", [this] { finishBiologyDirection(); }},
    };
    const Session started = session;
    for (const auto& [stateName, reach] : states) {
        session = started;
        reach();
        const Session reached = session;
        const bool planShown = reached.settings().PlanOnScreen;
        for (const SettingsItem& item : items) {
            // Cancelled; a colour another meaning already has; yellow, the grid labels' ink.
            const std::vector<std::optional<Colour>> colourAnswers{std::nullopt, reached.colours().ScienceSubjectColour,
                                                                   reached.colours().DirectionSubjectColour, clYellow};
            const std::size_t answers = item.font ? 2 : colourAnswers.size();
            for (std::size_t a = 0; a < answers; ++a) {
                SCOPED_TRACE(std::string(stateName) + ", " + item.name + ", answer " + std::to_string(a));
                session = reached;
                if (item.font) {
                    Font yellow = window.effectiveFont(Ctl::Afag1Edit);
                    yellow.name = U"Arial";
                    yellow.colour = clYellow;
                    dialogs.fontAnswers = {a == 0 ? std::nullopt : std::optional(yellow)};
                } else {
                    dialogs.colourAnswers = {colourAnswers[a]};
                }
                engine.chooseSetting(session, item.item);
                for (std::size_t i = 1; i < ControlCount; ++i) {
                    const Ctl id = static_cast<Ctl>(i);
                    const bool textKept = window[id].text == reached.window()[id].text;
                    // With a plan on screen nothing is redrawn differently; before one, a redraw
                    // from the empty plan empties the placeholders, and only their words follow.
                    if (planShown) {
                        EXPECT_TRUE(textKept) << toUtf8(window[id].name);
                    }
                    if (textKept) {
                        EXPECT_EQ(accessibleWords(session, id), accessibleWords(reached, id))
                            << toUtf8(window[id].name);
                    }
                }
                for (const BlockSlot& slot : BlockSlots)
                    EXPECT_EQ(blockMeaning(session, slot), blockMeaning(reached, slot))
                        << toUtf8(window[slot.edit].name);
            }
        }
    }
}

}  // namespace
}  // namespace fagmosaik::test
