// The wishes window from the keyboard: nothing walked before it is first shown,
// arrows change a level and its spoken name, Tab reaches the answer, Return shows
// the selected direction, and the wishes stay for the next showing.

#include "ui/Onskeform.h"
#include "wishes/BuiltInPlans.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <algorithm>

using namespace fagmosaik;

namespace {

const ColourSource grey = [] { return QColor(128, 128, 128); };

QComboBox* wishBox(TOnskeform& form, SubjectIndex subject) {
    const auto& subjects = form.subjects();
    const auto at = std::find(subjects.begin(), subjects.end(), subject);
    return at == subjects.end() ? nullptr : form.WishBoxes[static_cast<std::size_t>(at - subjects.begin())];
}

TEST(WishesWindow, WorksFromTheKeyboardAndKeepsTheWishes) {
    std::vector<Text> shown;
    TOnskeform form(
        [] { return wishes::schoolPlans(wishes::builtInPlans()); },
        [&](const wishes::Match& m) { shown.push_back(m.direction); }, grey, nullptr);
    EXPECT_TRUE(form.subjects().empty());
    EXPECT_TRUE(form.WishBoxes.empty());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.WishBoxes.size(), form.subjects().size());
    const int everyDirection = form.ListBox1->count();
    EXPECT_GT(everyDirection, 0);

    QComboBox* maths = wishBox(form, subject::Matematik);
    ASSERT_NE(maths, nullptr);
    maths->setFocus();
    for (int press = 0; press < 3; ++press) QTest::keyClick(maths, Qt::Key_Down);
    EXPECT_EQ(maths->currentText(), QStringLiteral("A"));
    EXPECT_EQ(maths->accessibleName(), QStringLiteral("Matematik: mindst A-niveau"));
    QTest::keyClick(maths, Qt::Key_Up);
    EXPECT_EQ(maths->accessibleName(), QStringLiteral("Matematik: mindst B-niveau"));
    // What a screen reader is told, not only the property: Qt's own interface
    // would name the box by its text, "B".
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(maths);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Matematik: mindst B-niveau"));
    EXPECT_EQ(spoken->text(QAccessible::Value), QStringLiteral("B"));
    QTest::keyClick(maths, Qt::Key_Down);
    EXPECT_EQ(form.wishList()[subject::Matematik], wishes::Wish::A);
    EXPECT_LT(form.ListBox1->count(), everyDirection);

    // Tab from the last wish reaches the answer, whose first direction is selected.
    form.WishBoxes.back()->setFocus();
    QTest::keyClick(form.WishBoxes.back(), Qt::Key_Tab);
    EXPECT_TRUE(form.ListBox1->hasFocus());
    EXPECT_EQ(form.ListBox1->currentRow(), 0);
    QTest::keyClick(form.ListBox1, Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(wishBox(form, subject::Matematik)->currentText(), QStringLiteral("A"));
    EXPECT_EQ(form.wishList()[subject::Matematik], wishes::Wish::A);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
