// Texts the user can set are shown as written: markup, a mnemonic '&' and the
// title placeholder "[*]" in them are shown as characters, never obeyed.

#include "MainWindowSeam.h"
#include "profile/SchoolProfile.h"
#include "ui/QtDialogs.h"
#include "ui/QtText.h"
#include "ui/Studieretning.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <ostream>

using namespace fagmosaik;

namespace {

const QString Markup =
    QStringLiteral("<b>Navn</b> & <i>klasse</i> [*] &amp; <img src=\"/usr/share/pixmaps/debian-logo.png\">");

// What the user sees of a text: the characters shown, and whether Qt shows
// them as plain text.
struct Shown {
    QString text;
    bool plain = false;
};

// Runs show, which opens a modal window; read takes what it shows before it closes.
Shown fromModal(const std::function<void()>& show, const std::function<Shown(QWidget*)>& read) {
    Shown shown;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        shown = read(modal);
        modal->close();
    });
    show();
    return shown;
}

Shown titleOf(QWidget* window) {
    return {window->windowHandle()->title(), true};
}

struct MarkupCase {
    const char* name;
    std::function<Shown(QtDialogs&)> show;
};

void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << c.name;
}

const MarkupCase MarkupCases[] = {
    // "Slå navn på udskrift til": the caption and the prompt of the name box.
    {"NameBoxCaption",
     [](QtDialogs& dialogs) {
         return fromModal([&] { dialogs.InputBox(toText(Markup), U"Indtast navn og klasse", U""); }, titleOf);
     }},
    {"NameBoxPrompt",
     [](QtDialogs& dialogs) {
         return fromModal([&] { dialogs.InputBox(U"Indtastning af valgfagsønsker", toText(Markup), U""); },
                          [](QWidget* modal) {
                              auto* label = modal->findChild<QLabel*>();
                              return Shown{captionOfMenuText(label->text()), label->textFormat() == Qt::PlainText};
                          });
     }},
    // The pupil's name, typed into the name box.
    {"PupilsName",
     [](QtDialogs& dialogs) {
         return fromModal([&] { dialogs.InputBox(U"Indtastning af valgfagsønsker", U"Indtast", toText(Markup)); },
                          [](QWidget* modal) {
                              return Shown{modal->findChild<QLineEdit*>()->text(), true};
                          });
     }},
    // The file printed to, named in the warning when the printout fails.
    {"PrintFileInWarning",
     [](QtDialogs& dialogs) {
         return fromModal([&] { dialogs.ShowWarning(Markup); },
                          [](QWidget* modal) {
                              auto* box = qobject_cast<QMessageBox*>(modal);
                              return Shown{box->text(), box->textFormat() == Qt::PlainText};
                          });
     }},
};

class UserText : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(UserText, IsShownAsWritten) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    const Shown shown = GetParam().show(dialogs);
    EXPECT_EQ(shown.text, Markup);
    EXPECT_TRUE(shown.plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserText, ::testing::ValuesIn(MarkupCases),
                         [](const ::testing::TestParamInfo<MarkupCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// The school's name, a build setting, stands in the main window's title.
TEST(UserText, SchoolNameInTheTitleIsShownAsWritten) {
    TBasisForm form(BuiltInProfile());
    form.winId();
    test::SessionTestSeam::window(test::sessionOf(form))[Ctl::BasisForm].text =
        U"Fagmosaik på " + toText(Markup) + U" 2008-11";
    form.render();
    EXPECT_EQ(titleOf(&form).text, QStringLiteral("Fagmosaik på ") + Markup + QStringLiteral(" 2008-11"));
}

}  // namespace
