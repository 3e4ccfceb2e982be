// A panel is a button to the keyboard and to a screen reader: Space, Return and
// the accessible press action report mouse down, click and mouse up in the
// order a mouse click does. A checkable panel's state is its owner's to set.

#include "ui/Controls.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <ostream>

using fagmosaik::TPanel;

namespace {

// Puts one TPanel in a small window and compares the signals it sends for mouse, keyboard and
// accessible input. The Fixture writes each signal as a word into reported, and each Case pairs an
// input with the words expected in order. PanelActivation runs the cases on a checkable panel, so
// it also shows whether an activation changes the checked state. The remaining tests use the same
// Fixture for focus and for what a screen reader is told.
struct Fixture {
    QWidget window;
    TPanel* panel;
    QStringList reported;

    Fixture() : panel(new TPanel(&window)) {
        window.resize(200, 100);
        panel->setGeometry(10, 10, 168, 41);
        panel->setCaption(QStringLiteral("Naturvidenskabelige"));
        // The three lambdas hold this, so the Fixture must stay where it was built. Its QWidget
        // member already rules out copying.
        QObject::connect(panel, &TPanel::mouseDown, [this] { reported << QStringLiteral("down"); });
        QObject::connect(panel, &TPanel::clicked, [this] { reported << QStringLiteral("click"); });
        QObject::connect(panel, &TPanel::mouseUp, [this] { reported << QStringLiteral("up"); });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Qt owns the interface and keeps it with the panel, so callers must not delete it.
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(panel); }
};

struct Case {
    const char* name;
    std::function<void(Fixture&)> act;
    // Words joined by single spaces; an empty string means that no signal may come.
    const char* reported;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case Cases[] = {
    {"MouseClick", [](Fixture& f) { QTest::mouseClick(f.panel, Qt::LeftButton); }, "down click up"},
    {"MouseReleasedOutside",
     [](Fixture& f) {
         QTest::mousePress(f.panel, Qt::LeftButton);
         // The point is relative to the panel's own corner, so (-5, -5) lies outside it: the
         // button comes up, but there is no click.
         QTest::mouseRelease(f.panel, Qt::LeftButton, {}, QPoint(-5, -5));
     },
     "down up"},
    {"Space",
     [](Fixture& f) {
         f.panel->setFocus();
         QTest::keyClick(f.panel, Qt::Key_Space);
     },
     "down click up"},
    {"Return",
     [](Fixture& f) {
         f.panel->setFocus();
         QTest::keyClick(f.panel, Qt::Key_Return);
     },
     "down click up"},
    {"AccessiblePress",
     [](Fixture& f) {
         QAccessibleActionInterface* actions = f.accessible()->actionInterface();
         // An ASSERT in a lambda leaves the lambda only. The comparison in the test still runs and
         // fails for want of signals.
         ASSERT_NE(actions, nullptr);
         ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
         actions->doAction(QAccessibleActionInterface::pressAction());
         // Lets an action that is carried out from the event loop report before the words are
         // compared.
         QCoreApplication::processEvents();
     },
     "down click up"},
    {"OtherKey",
     [](Fixture& f) {
         f.panel->setFocus();
         QTest::keyClick(f.panel, Qt::Key_A);
     },
     ""},
};

class PanelActivation : public ::testing::TestWithParam<Case> {};

TEST_P(PanelActivation, ReportsWhatAClickReports) {
    Fixture f;
    // An ordinary checkable Qt button toggles itself when clicked, so the last check would mean
    // nothing on a panel that could not be checked.
    f.panel->setCheckable(true);
    GetParam().act(f);
    EXPECT_EQ(f.reported.join(QLatin1Char(' ')), QString::fromUtf8(GetParam().reported));
    EXPECT_FALSE(f.panel->isChecked()) << "only the owner checks a panel";
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelActivation, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& tp) { return std::string(tp.param.name); });

TEST(Panel, TakesTheFocusFromTabNotFromAClick) {
    Fixture f;
    // The edit is made after the panel, so it follows the panel in the Tab order, and Tab from it
    // wraps round to the panel.
    auto* other = new QLineEdit(&f.window);
    other->show();
    other->setFocus();
    QTest::mouseClick(f.panel, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(f.panel->hasFocus());
}

TEST(Panel, IsANamedButtonToAScreenReaderCheckedAsItsOwnerSays) {
    Fixture f;
    QAccessibleInterface* accessible = f.accessible();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Naturvidenskabelige"));
    EXPECT_FALSE(accessible->state().checkable);

    // The interface fetched earlier is asked again after each change, so it has to read the
    // panel's present state and not a stored one.
    f.panel->setCheckable(true);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    f.panel->setChecked(true);
    EXPECT_TRUE(accessible->state().checked);
}

}  // namespace
