// What a screen reader says about the plan and the blocks: the slot, its text
// and, in words, what its colour says on screen.

#include "../engine/EngineFixture.h"
#include "ui/AccessibleText.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace fagmosaik;

namespace {

struct Said {
    Ctl id;
    const char* name;
    const char* description;
};

class AccessibleTextTest : public test::EngineTest {
protected:
    void expectSaid(std::initializer_list<Said> cases) {
        for (const Said& c : cases) {
            const AccessibleText said = accessibleTextOf(session, c.id);
            EXPECT_EQ(said.name.toStdString(), c.name);
            EXPECT_EQ(said.description.toStdString(), c.description) << c.name;
        }
    }
};

TEST_F(AccessibleTextTest, FinishedPlanSaysWhatTheColoursSay) {
    finishBiologyDirection();
    expectSaid({
        {Ctl::Afag1Edit, "A-niveau, fag 1: Biologi, studieretningsfag", "studieretningsfag"},
        {Ctl::Afag4Edit, "A-niveau, fag 4: Spansk, eget valg", "eget valg"},
        {Ctl::Afag5Edit, "A-niveau, fag 5: ledig", ""},
        {Ctl::Bfag1Edit, "B-niveau, fag 1: Engelsk", ""},
        {Ctl::ABlok1Edit, "Valgblok A 1: Biologi, studieretningsfag", "studieretningsfag"},
        {Ctl::ABlok2Edit, "Valgblok A 2: Spansk, valgfag", "valgfag"},
        {Ctl::CBlok3Edit, "Valgblok C 3: Astronomi, valgfag", "valgfag"},
        {Ctl::NaturPanel, "Naturvidenskabelige", ""},
        {Ctl::StudieretningComboBox, "Naturvidenskabelige studieretninger", ""},
    });
}

TEST_F(AccessibleTextTest, UndoFreesTheBlockAgain) {
    finishBiologyDirection();
    undo();
    expectSaid({{Ctl::CBlok3Edit, "Valgblok C 3: ledig", "ledig"}});
}

TEST_F(AccessibleTextTest, ABlockReservedForANaturalScienceSaysSo) {
    clickArea(3);
    chooseDirection(U"Engelsk A - Musik A - Retorik C");
    expectSaid({{Ctl::BBlok2Edit, "Valgblok B 2: reserveret til naturvidenskabeligt fag",
                 "reserveret til naturvidenskabeligt fag"},
                {Ctl::BBlok3Edit, "Valgblok B 3: ledig", "ledig"}});
}

TEST_F(AccessibleTextTest, TheWordsFollowWhatTheColourStandsForNotTheColour) {
    // The direction subjects' colour set to the plain field's white: on screen the
    // field looks plain, but it still holds a direction subject.
    dialogs.colourAnswers.push_back(clWhite);
    engine.chooseSetting(session, Menu::Studieretningsfag1);
    finishBiologyDirection();
    expectSaid({{Ctl::Afag1Edit, "A-niveau, fag 1: Biologi, studieretningsfag", "studieretningsfag"}});
}

TEST_F(AccessibleTextTest, ChoiceBoxIsNamedByItsHeadingAndDescribedByTheInstruction) {
    clickArea(0);
    chooseDirection(U"Biologi A - Kemi B - Matematik B");
    const AccessibleText said = accessibleTextOf(session, Ctl::ComboBox);
    EXPECT_EQ(said.name, QStringLiteral("Obligatorisk kunstnerisk fag"));
    EXPECT_EQ(said.description, QStringLiteral("Du skal vælge et kunstnerisk fag på C-niveau."));
}

}  // namespace
