// Only a pick from the open list runs a combo box's handler; typing never
// does, even typing that equals an item followed by Return or leaving the
// field, and neither do the arrow keys on the closed box: they open the list.

#include "ui/Controls.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <ostream>

using fagmosaik::TComboBox;

namespace {

// A shown, active window with the combo box under test and a second field to move the focus to.
// Both are children of window and are deleted with it. The signal handler holds this, so a Fixture
// must stay where it was built.
struct Fixture {
    QWidget window;
    TComboBox* combo;
    QLineEdit* other;
    int picks = 0;

    Fixture() {
        auto* layout = new QVBoxLayout(&window);
        combo = new TComboBox(&window);
        other = new QLineEdit(&window);
        layout->addWidget(combo);
        layout->addWidget(other);
        combo->addItems({QStringLiteral("Billedkunst C"), QStringLiteral("Musik C"), QStringLiteral("Dramatik C")});
        // Adding items to an empty box selects the first one, so the selection is cleared. The
        // text is set afterwards because clearing the selection also empties the field.
        combo->setCurrentIndex(-1);
        combo->setEditText(QStringLiteral("Vælg her"));
        // Connected after the box is filled, so that picks counts nothing from the set-up.
        QObject::connect(combo, &TComboBox::picked, [this] { ++picks; });
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. GoogleTest's ASSERT macros cannot be used in a
        // constructor, so this is an EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        combo->setFocus();
    }

    void typeText(const QString& text) {
        // Selects the whole text, so that what is typed replaces it instead of being added to it.
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo, text);
    }

    void pickFromOpenList(int row) {
        // The list has to be open before the row's rectangle is asked for, as the view gets its
        // layout on showing. The rectangle is in viewport coordinates, so the mouse events go to
        // the viewport.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QPoint at = view->visualRect(combo->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
};

struct Case {
    const char* name;
    std::function<void(Fixture&)> act;
    int picks;
    const char* text;       // the text field afterwards
    bool listOpen = false;  // the drop-down list afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case Cases[] = {
    {"TypedItemAndReturn",
     [](Fixture& f) {
         f.typeText("Musik C");
         QTest::keyClick(f.combo, Qt::Key_Return);
     },
     0, "Musik C"},
    {"TypedItemAndEnter",
     [](Fixture& f) {
         f.typeText("Musik C");
         QTest::keyClick(f.combo, Qt::Key_Enter);
     },
     0, "Musik C"},
    {"TypedItemAndFocusLeaves",
     [](Fixture& f) {
         f.typeText("Dramatik C");
         // The key that follows goes to the other field, so the combo box has really been left
         // when the result is read.
         f.other->setFocus();
         QTest::keyClick(f.other, Qt::Key_X);
     },
     0, "Dramatik C"},
    {"TypedPrefixAndReturn",
     [](Fixture& f) {
         f.typeText("Mu");
         QTest::keyClick(f.combo, Qt::Key_Return);
     },
     0, "Mu"},
    {"TypedOtherText",
     [](Fixture& f) {
         f.typeText("Fysik");
         QTest::keyClick(f.combo, Qt::Key_Return);
     },
     0, "Fysik"},
    {"DownOnClosedBoxOpensList", [](Fixture& f) { QTest::keyClick(f.combo, Qt::Key_Down); }, 0, "Vælg her", true},
    {"UpOnClosedBoxOpensList", [](Fixture& f) { QTest::keyClick(f.combo, Qt::Key_Up); }, 0, "Vælg her", true},
    {"DownAfterTypedItemOpensList",
     [](Fixture& f) {
         f.typeText("Musik C");
         QTest::keyClick(f.combo, Qt::Key_Down);
     },
     0, "Musik C", true},
    {"ArrowsInOpenListMoveTheHighlightOnly",
     [](Fixture& f) {
         // The first Down goes to the closed box and opens the list; the later keys go to the
         // view, which takes the keys while the list is open.
         QTest::keyClick(f.combo, Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Up);
     },
     0, "Vælg her", true},
    {"ReturnPicksTheHighlightedItem",
     [](Fixture& f) {
         QTest::keyClick(f.combo, Qt::Key_Down);
         // One step down from the first row gives row 1, Musik C, so the key that opened the list
         // must not have moved the highlight past the first row.
         QTest::keyClick(f.combo->view(), Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Return);
     },
     1, "Musik C"},
    {"EscapeClosesTheListWithoutAPick",
     [](Fixture& f) {
         QTest::keyClick(f.combo, Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Down);
         QTest::keyClick(f.combo->view(), Qt::Key_Escape);
     },
     0, "Vælg her"},
    {"CtrlZIsLeftToTheWindow",
     [](Fixture& f) {
         f.typeText("Mu");
         // Undo inside the field would take the typing back, so the unchanged "Mu" shows that the
         // field did not act on the key.
         QTest::keyClick(f.combo, Qt::Key_Z, Qt::ControlModifier);
     },
     0, "Mu"},
    {"PageDownPicksNothing", [](Fixture& f) { QTest::keyClick(f.combo, Qt::Key_PageDown); }, 0, "Vælg her"},
    {"WheelPicksNothing",
     [](Fixture& f) {
         // An angle of -120 is one notch down, which makes a plain QComboBox step to its next
         // item.
         QWheelEvent wheel(QPointF(5, 5), f.combo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(f.combo, &wheel);
     },
     0, "Vælg her"},
    {"MouseInOpenList", [](Fixture& f) { f.pickFromOpenList(2); }, 1, "Dramatik C"},
};

class ComboBoxPick : public ::testing::TestWithParam<Case> {};

TEST_P(ComboBoxPick, RunsHandlerOnlyForListPicks) {
    const Case& c = GetParam();
    Fixture f;
    c.act(f);
    // Lets queued events run before the results are read, so that a late pick is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.picks, c.picks);
    EXPECT_EQ(f.combo->currentText(), QString::fromUtf8(c.text));
    EXPECT_EQ(f.combo->view()->isVisible(), c.listOpen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboBoxPick, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& tp) { return std::string(tp.param.name); });

TEST(ComboBox, TypingIsReportedAsTypingNotAsPick) {
    Fixture f;
    QStringList typed;
    QObject::connect(f.combo, &TComboBox::textTyped, [&](const QString& t) { typed << t; });
    f.typeText("Mu");
    EXPECT_EQ(f.picks, 0);
    EXPECT_EQ(typed.last(), QStringLiteral("Mu"));
}

}  // namespace

namespace {

TEST(ComboBox, ScreenReaderHearsItsHeadingAsNameItsTextAsValueAndWhetherItIsOpen) {
    Fixture f;
    f.combo->setAccessibleName(QStringLiteral("Sprogvalg"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.combo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Sprogvalg"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Vælg her"));
    EXPECT_TRUE(accessible->state().collapsed);
    QTest::keyClick(f.combo, Qt::Key_Down);
    // The interface was fetched before the list opened, so it has to report the box's present
    // state, not the one it had then.
    EXPECT_TRUE(accessible->state().expanded);
}

}  // namespace
