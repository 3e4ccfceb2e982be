// The electives overview: built from the school's offer on every activation.
// (The windows' texts, colours and controls are checked end to end by the
// windows_contents scenario.)

#include "profile/SchoolProfile.h"
#include "ui/QtText.h"
#include "ui/Valgfagsoversigt.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPlainTextEdit>

using namespace fagmosaik;

namespace {

const ColourSource grey = [] { return QColor(128, 128, 128); };

QStringList linesOf(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

TEST(ElectivesOverview, ListsIndicesOneToFortyTwoOnlyAndIsRebuiltOnEveryActivation) {
    // Arabisk (0) and the placeholder Valg (43) are never listed, whatever the offer holds.
    SchoolProfile profile = BuiltInProfile();
    profile.ElectivesA = {subject::Arabisk, subject::Spansk, subject::Astronomi, subject::Valg};
    profile.ElectivesB = {subject::TyskFortsaetter};
    profile.ElectivesC = {};
    TValgfagsform form(profile, grey, nullptr);
    EXPECT_EQ(form.MemoA->toPlainText(), QStringLiteral("\n"));  // one empty line until first shown
    EXPECT_EQ(linesOf(form.MemoB), QStringList());

    for (int activation = 0; activation < 2; ++activation) {
        form.FormActivate();
        EXPECT_EQ(linesOf(form.MemoA), (QStringList{QStringLiteral("Astronomi"), QStringLiteral("Spansk")}));
        EXPECT_EQ(linesOf(form.MemoB), QStringList{QStringLiteral("Tysk Fortsætter")});
        EXPECT_EQ(linesOf(form.MemoC), QStringList());
    }
}

TEST(ElectivesOverview, HeadingsAreCentredYellowAndBold) {
    TValgfagsform form(BuiltInProfile(), grey, nullptr);
    for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(label->palette().color(QPalette::Window), toQColor(clYellow));
        EXPECT_TRUE(label->font().bold());
    }
}

}  // namespace
