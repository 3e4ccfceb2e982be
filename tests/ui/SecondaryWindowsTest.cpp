// The electives overview: built from the school's offer on every activation.
// Every secondary window builds its controls only when first shown, and shows
// them with itself. (The windows' texts, colours and controls are checked end to end by the
// windows_contents scenario.)

#include "profile/SchoolProfile.h"
#include "ui/Dialog.h"
#include "ui/QtText.h"
#include "ui/Unit2.h"
#include "ui/Valgfagsoversigt.h"
#include "ui/Vejledningsunit.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <ostream>

using namespace fagmosaik;

namespace {

// The windows take a function that gives their colour, not a colour. A constant one lets them be
// tested without a main window.
const ColourSource grey = [] { return QColor(128, 128, 128); };

QStringList linesOf(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    // Drops one closing line feed: "a\nb\n" gives a and b, and "\n" gives no lines. The empty text
    // is handled apart because split would make one empty line of it.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

TEST(ElectivesOverview, ListsIndicesOneToFortyTwoOnlyAndIsRebuiltOnEveryActivation) {
    // Arabisk (0) and the placeholder Valg (43) are never listed, whatever the offer holds.
    SchoolProfile profile = BuiltInProfile();
    // Spansk stands before Astronomi here but after it in the expected list, so the order of the
    // offer must not decide the order shown.
    profile.ElectivesA = {subject::Arabisk, subject::Spansk, subject::Astronomi, subject::Valg};
    profile.ElectivesB = {subject::TyskFortsaetter};
    profile.ElectivesC = {};
    TValgfagsform form(electiveLists(profile), grey, nullptr);
    EXPECT_EQ(form.MemoA()->toPlainText(), QStringLiteral("\n"));  // one empty line until first shown
    EXPECT_EQ(linesOf(form.MemoB()), QStringList());

    // The second round would find every line twice if activation added to the memos instead of
    // refilling them.
    for (int activation = 0; activation < 2; ++activation) {
        form.FormActivate();
        EXPECT_EQ(linesOf(form.MemoA()), (QStringList{QStringLiteral("Astronomi"), QStringLiteral("Spansk")}));
        EXPECT_EQ(linesOf(form.MemoB()), QStringList{QStringLiteral("Tysk Fortsætter")});
        EXPECT_EQ(linesOf(form.MemoC()), QStringList());
    }
}

TEST(ElectivesOverview, HeadingsAreCentredYellowAndBold) {
    TValgfagsform form(electiveLists(BuiltInProfile()), grey, nullptr);
    for (QLabel* label : {form.Label1(), form.Label2(), form.Label3()}) {
        // alignment() also holds the vertical flags, which the mask takes away.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(label->palette().color(QPalette::Window), toQColor(clYellow));
        EXPECT_TRUE(label->font().bold());
    }
}

// The window is made by a function because the cases are set up before the tests run, while a
// widget needs a running QApplication.
struct LazyWindowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> create;
    qsizetype controls;
};

void PrintTo(const LazyWindowCase& c, std::ostream* os) {
    *os << c.name;
}

// At namespace scope, so that the lambda for the electives window can read it without a capture.
const SchoolProfile lazyProfile = BuiltInProfile();

class LazyControls : public testing::TestWithParam<LazyWindowCase> {};

TEST_P(LazyControls, AreBuiltOnFirstShowAndShownWithTheWindow) {
    const std::unique_ptr<QDialog> window = GetParam().create();
    // Searches at every depth, so not even a nested widget may exist yet.
    EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty());

    window->show();
    // Direct children only: a text field brings inner widgets of its own, such as its viewport,
    // which would spoil the count.
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(controls.size(), GetParam().controls);
    // A child added to a window already visible stays hidden until it is shown itself, so this
    // also checks when the controls are built.
    for (const QWidget* control : controls) EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();

    // Showing again builds nothing twice.
    window->hide();
    window->show();
    EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), GetParam().controls);
}

INSTANTIATE_TEST_SUITE_P(
    SecondaryWindows, LazyControls,
    testing::Values(LazyWindowCase{"About", [] { return std::make_unique<TOmprogrammetForm>(grey, nullptr); }, 1},
                    LazyWindowCase{"Electives",
                                   [] { return std::make_unique<TValgfagsform>(electiveLists(lazyProfile), grey, nullptr); }, 6},
                    LazyWindowCase{"Guidance", [] { return std::make_unique<TVejledningsform>(grey, nullptr); }, 1},
                    LazyWindowCase{"ThreeLanguages", [] { return std::make_unique<TOKBottomDlg>(grey, nullptr); }, 4}),
    [](const testing::TestParamInfo<LazyWindowCase>& param) { return std::string(param.param.name); });

}  // namespace
