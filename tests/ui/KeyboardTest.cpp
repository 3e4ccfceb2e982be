// The main window worked with the keyboard alone: Tab follows the work and
// skips what is out of view, focus shows on every control that takes it, and
// the arrow keys on a closed box open its list instead of picking.

#include "profile/SchoolProfile.h"
#include "ui/Controls.h"
#include "ui/Studieretning.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace fagmosaik;

namespace {

class Keyboard : public ::testing::Test {
protected:
    Keyboard() : form(BuiltInProfile()) {
        form.show();
        activate();
    }

    // The window as the user works in it. A closed drop-down list leaves no
    // window active on the headless platform.
    void activate() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget* widget(Ctl id) const { return form.control(id); }
    TComboBox* combo(Ctl id) const { return static_cast<TComboBox*>(form.control(id)); }

    std::optional<Ctl> focused() const {
        for (std::size_t i = 1; i < ControlCount; ++i)
            if (const QWidget* w = form.control(static_cast<Ctl>(i)); w && w->hasFocus()) return static_cast<Ctl>(i);
        return std::nullopt;
    }

    // From the control, Tab until the focus comes back; the controls passed, in order.
    std::vector<Ctl> tabRound(Ctl from) {
        activate();
        widget(from)->setFocus(Qt::TabFocusReason);
        std::vector<Ctl> round{from};
        for (std::size_t i = 0; i < ControlCount; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const std::optional<Ctl> now = focused();
            if (!now || *now == from) break;
            round.push_back(*now);
        }
        return round;
    }

    void press(Ctl id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        activate();
        widget(id)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget(id), key, modifiers);
    }
    void pressInList(Ctl id, Qt::Key key) { QTest::keyClick(combo(id)->view(), key); }

    // The first area by Space, its first direction by Down and Return: both boxes are then enabled.
    void chooseAreaAndDirectionByKeyboard() {
        ASSERT_EQ(focused(), Ctl::NaturPanel) << "the pupil starts at the areas";
        QTest::keyClick(widget(Ctl::NaturPanel), Qt::Key_Space);
        press(Ctl::StudieretningComboBox, Qt::Key_Down);
        pressInList(Ctl::StudieretningComboBox, Qt::Key_Return);
        ASSERT_TRUE(widget(Ctl::ComboBox)->isEnabled());
    }

    void showBand() {
        form.menuAction(Menu::Slvalgboksvisningtil1)->trigger();
        ASSERT_TRUE(form.session().settings().BlockViewShown);
    }

    TBasisForm form;
};

const std::vector<Ctl> WorkOrder = {
    Ctl::NaturPanel, Ctl::SamfundsPanel, Ctl::SprogligPanel, Ctl::KunstneriskPanel, Ctl::StudieretningComboBox,
    Ctl::ComboBox,   Ctl::FortrydPanel,  Ctl::Afag1Edit,     Ctl::Afag2Edit,        Ctl::Afag3Edit,
    Ctl::Afag4Edit,  Ctl::Afag5Edit,     Ctl::Bfag1Edit,     Ctl::Bfag2Edit,        Ctl::Bfag3Edit,
    Ctl::Bfag4Edit,  Ctl::Bfag5Edit,     Ctl::CFag1Edit,     Ctl::Cfag2Edit,        Ctl::Cfag3Edit,
    Ctl::Cfag4Edit,  Ctl::Cfag5Edit,     Ctl::Cfag6Edit,     Ctl::Cfag7Edit,        Ctl::Cfag8Edit,
    Ctl::Cfag9Edit,  Ctl::Cfag10Edit,    Ctl::GrundEdit1,    Ctl::GrundEdit2,       Ctl::Memo};
const std::vector<Ctl> BandOrder = {Ctl::Memo2,      Ctl::ABlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok1Edit, Ctl::BBlok2Edit,
                                    Ctl::BBlok3Edit, Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit};

TEST_F(Keyboard, TabFollowsTheWorkAndLeavesOutTheHiddenBand) {
    chooseAreaAndDirectionByKeyboard();
    EXPECT_EQ(tabRound(Ctl::NaturPanel), WorkOrder);

    showBand();
    std::vector<Ctl> withBand = WorkOrder;
    withBand.insert(withBand.end(), BandOrder.begin(), BandOrder.end());
    EXPECT_EQ(tabRound(Ctl::NaturPanel), withBand);
}

TEST_F(Keyboard, FocusLeavesTheBandWhenItHides) {
    showBand();
    widget(Ctl::CBlok2Edit)->setFocus(Qt::TabFocusReason);
    form.menuAction(Menu::Slvalgboksvisningtil1)->trigger();
    EXPECT_EQ(focused(), Ctl::NaturPanel);
    EXPECT_EQ(widget(Ctl::CBlok2Edit)->focusPolicy(), Qt::NoFocus);
}

TEST_F(Keyboard, FocusShowsOnEveryKindOfControlThatTakesIt) {
    chooseAreaAndDirectionByKeyboard();
    showBand();
    activate();
    // An empty plan field, an empty block and the memos included.
    for (Ctl id : {Ctl::NaturPanel, Ctl::FortrydPanel, Ctl::StudieretningComboBox, Ctl::ComboBox, Ctl::Afag5Edit,
                   Ctl::Bfag4Edit, Ctl::CBlok3Edit, Ctl::Memo, Ctl::Memo2}) {
        const std::string name = toUtf8(form.model()[id].name);
        widget(Ctl::GrundEdit1)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage unfocused = widget(id)->grab().toImage();
        widget(id)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget(id)->hasFocus()) << name;
        EXPECT_NE(widget(id)->grab().toImage(), unfocused) << name;
        widget(Ctl::GrundEdit1)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(widget(id)->grab().toImage(), unfocused) << name << " keeps no trace of the focus";
    }
}

class ClosedBox : public Keyboard, public ::testing::WithParamInterface<Ctl> {};

TEST_P(ClosedBox, ArrowKeysOpenTheListAndEscapeClosesItWithoutAPick) {
    chooseAreaAndDirectionByKeyboard();
    const Session before = form.session();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        press(GetParam(), key);
        EXPECT_TRUE(combo(GetParam())->view()->isVisible());
        pressInList(GetParam(), Qt::Key_Down);
        pressInList(GetParam(), Qt::Key_Escape);
        EXPECT_FALSE(combo(GetParam())->view()->isVisible());
        EXPECT_TRUE(form.session() == before) << "no handler ran";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClosedBox, ::testing::Values(Ctl::StudieretningComboBox, Ctl::ComboBox),
                         [](const ::testing::TestParamInfo<Ctl>& tp) {
                             return tp.param == Ctl::ComboBox ? "ComboBox" : "StudieretningComboBox";
                         });

TEST_F(Keyboard, PickInTheOpenListAndCtrlZTakesItBack) {
    chooseAreaAndDirectionByKeyboard();
    const Session before = form.session();
    press(Ctl::ComboBox, Qt::Key_Down);
    pressInList(Ctl::ComboBox, Qt::Key_Down);
    pressInList(Ctl::ComboBox, Qt::Key_Return);
    EXPECT_EQ(form.session().plan().UndoCount, 1);
    EXPECT_NE(form.model()[Ctl::Label2].text, before.window()[Ctl::Label2].text);

    press(Ctl::ComboBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.session().plan().UndoCount, 0);
    EXPECT_EQ(form.model()[Ctl::Label2].text, before.window()[Ctl::Label2].text);
    EXPECT_EQ(form.model()[Ctl::ComboBox].items, before.window()[Ctl::ComboBox].items);
}

TEST_F(Keyboard, F10TakesTheKeyboardToTheMenuBar) {
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(form.menuBar()->activeAction(), form.menuAction(Menu::Luk1));
    // Right moves on to the next menu, as the arrow keys do in any menu bar.
    QTest::keyClick(form.menuBar(), Qt::Key_Right);
    EXPECT_EQ(form.menuBar()->activeAction(), form.menuAction(Menu::Filer1));
}

}  // namespace
