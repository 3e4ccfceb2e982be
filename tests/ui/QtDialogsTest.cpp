// The engine's modal questions asked with Qt dialogs: what each shows and what
// each answer gives back to the engine.

#include "ui/Dialog.h"
#include "ui/FontDialog.h"
#include "ui/QtDialogs.h"
#include "ui/QtText.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

using namespace fagmosaik;

namespace {

// Answers the next modal window once it is up; records what it showed.
struct Answerer {
    // Filled in when the window is up; they stay empty if none appears, so the checks after the
    // call fail.
    QString name, caption, text;
    // Has to close the window, or the call that opened it would not return.
    std::function<void(QWidget*)> answer;

    // Call this before the question is asked, once per question, since the asking call blocks and
    // the timer fires once in its event loop. The timer keeps a pointer to this object, which must
    // therefore stay in place until the answer is given.
    void arm() {
        QTimer::singleShot(0, qApp, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            name = modal->objectName();
            caption = modal->windowTitle();
            // Message boxes and input boxes keep their text in different places; for other
            // dialogs, such as colour and font, text stays empty.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) text = input->labelText();
            // Comes last, because the window may no longer be usable once it has been answered.
            answer(modal);
        });
    }
};

// Clicks the real button instead of setting a result, so the way from button to answer is tested
// as well.
void clickBox(QWidget* w, QMessageBox::StandardButton which) {
    QTest::mouseClick(qobject_cast<QMessageBox*>(w)->button(which), Qt::LeftButton);
}

TEST(QtDialogs, MessageShowsTextWithProgramCaption) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    int rendered = 0;
    // Counts the calls of the hook; one question must run it exactly once.
    dialogs.setBeforeModal([&] { ++rendered; });
    // The three empty braces are name, caption and text, which arm() fills in later.
    Answerer a{{}, {}, {}, [](QWidget* w) { clickBox(w, QMessageBox::Ok); }};
    a.arm();
    dialogs.ShowMessage(U"I denne studieretning indgår følgende naturvidenskabelige fag: Kemi");
    EXPECT_EQ(a.name, QStringLiteral("MessageBox"));
    EXPECT_EQ(a.caption, QStringLiteral("Fagmosaik"));
    EXPECT_EQ(a.text, QStringLiteral("I denne studieretning indgår følgende naturvidenskabelige fag: Kemi"));
    EXPECT_EQ(rendered, 1);
}

// Pairs a way of leaving the box with the answer the engine must get.
struct ConfirmCase {
    const char* name;
    std::function<void(QWidget*)> answer;
    bool result;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << c.name;
}

// Closing the window without pressing a button must count as No.
const ConfirmCase ConfirmCases[] = {
    {"Yes", [](QWidget* w) { clickBox(w, QMessageBox::Yes); }, true},
    {"No", [](QWidget* w) { clickBox(w, QMessageBox::No); }, false},
    {"Closed", [](QWidget* w) { w->close(); }, false},
};

class Confirm : public ::testing::TestWithParam<ConfirmCase> {};

// Besides the answer, the object name and the question are checked in each case.
TEST_P(Confirm, Answers) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    Answerer a{{}, {}, {}, GetParam().answer};
    a.arm();
    EXPECT_EQ(dialogs.Confirm(U"Ønskes navnet øverst/nederst på udskriften ?"), GetParam().result);
    EXPECT_EQ(a.name, QStringLiteral("ConfirmBox"));
    EXPECT_EQ(a.text, QStringLiteral("Ønskes navnet øverst/nederst på udskriften ?"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Confirm, ::testing::ValuesIn(ConfirmCases),
                         [](const ::testing::TestParamInfo<ConfirmCase>& tp) { return std::string(tp.param.name); });

// The result is a plain UTF-32 literal, turned into a Text when compared.
struct InputCase {
    const char* name;
    std::function<void(QWidget*)> answer;
    const char32_t* result;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

const InputCase InputCases[] = {
    {"TypedAndOk",
     [](QWidget* w) {
         auto* d = qobject_cast<QInputDialog*>(w);
         // A letter outside ASCII, a comma and a full stop must all come back unchanged.
         d->setTextValue(QStringLiteral("Søren, 1.x"));
         d->accept();
     },
     U"Søren, 1.x"},
    {"OkKeepsDefault", [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); }, U"Indtast navn og klasse"},
    {"CancelGivesDefault",
     [](QWidget* w) {
         // The text is changed before cancelling; without that, the typed text and the default
         // would be the same and the case would prove nothing.
         auto* d = qobject_cast<QInputDialog*>(w);
         d->setTextValue(QStringLiteral("glemt"));
         d->reject();
     },
     U"Indtast navn og klasse"},
};

class InputBox : public ::testing::TestWithParam<InputCase> {};

// Each case starts from the same default text, so the result depends only on how the box is left.
TEST_P(InputBox, Answers) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    Answerer a{{}, {}, {}, GetParam().answer};
    a.arm();
    EXPECT_EQ(dialogs.InputBox(U"Indtast ledetekst", U"Indtast", U"Indtast navn og klasse"), Text(GetParam().result));
    EXPECT_EQ(a.name, QStringLiteral("InputBox"));
    EXPECT_EQ(a.caption, QStringLiteral("Indtast ledetekst"));
    EXPECT_EQ(a.text, QStringLiteral("Indtast"));
}

INSTANTIATE_TEST_SUITE_P(Cases, InputBox, ::testing::ValuesIn(InputCases),
                         [](const ::testing::TestParamInfo<InputCase>& tp) { return std::string(tp.param.name); });

TEST(QtDialogs, ColourDialogIsPresetAndGivesTheChoice) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    QColor preset;
    // Notes the colour the dialog opened with before replacing it, so both directions are covered
    // by one question.
    Answerer a{{}, {}, {}, [&](QWidget* w) {
                   auto* d = qobject_cast<QColorDialog*>(w);
                   preset = d->currentColor();
                   d->setCurrentColor(QColor(0, 128, 255));
                   d->accept();
               }};
    a.arm();
    // A Colour holds blue, green and red from the high byte down. 0x0080FFC8 is blue 0x80 = 128,
    // green 0xFF = 255 and red 0xC8 = 200, hence the preset (200, 255, 128). The chosen (0, 128,
    // 255) goes back as 0x00FF8000.
    EXPECT_EQ(dialogs.ChooseColour(0x0080FFC8), std::optional<Colour>(0x00FF8000));
    EXPECT_EQ(a.name, QStringLiteral("ColorDialog1"));
    EXPECT_EQ(preset, QColor(200, 255, 128));

    // Cancelling gives no value at all, unlike InputBox, which gives its default; the caller can
    // tell it from choosing the same colour again.
    Answerer cancel{{}, {}, {}, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }};
    cancel.arm();
    EXPECT_EQ(dialogs.ChooseColour(clRed), std::nullopt);
}

TEST(QtDialogs, FontDialogIsPresetAndGivesTheChoice) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    const Font preset{U"Times New Roman", 12, {.bold = true}, clWindowText};
    // Differs from the preset in face, size, style and colour, so a part that was not carried over
    // would show.
    const Font chosen{U"Arial", 16, {.italic = true, .strikeout = true}, clYellow};
    Font shown;
    Answerer a{{}, {}, {}, [&](QWidget* w) {
                   auto* d = qobject_cast<TFontDialog*>(w);
                   // Read before setChosenFont overwrites it.
                   shown = d->chosenFont();
                   d->setChosenFont(chosen);
                   d->accept();
               }};
    a.arm();
    EXPECT_EQ(dialogs.ChooseFont(preset), std::optional<Font>(chosen));
    EXPECT_EQ(a.name, QStringLiteral("FontDialog1"));
    EXPECT_EQ(shown, preset);

    Answerer cancel{{}, {}, {}, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }};
    cancel.arm();
    EXPECT_EQ(dialogs.ChooseFont(preset), std::nullopt);
}

TEST(QtDialogs, ThreeLanguageOptionAsksTheDialog) {
    QWidget parent;
    QtDialogs dialogs(&parent);
    // Without a dialog the answer is No and nothing is opened, so no Answerer is needed here.
    EXPECT_FALSE(dialogs.AskThreeLanguageOption());  // no dialog attached yet
    TOKBottomDlg dialog([] { return QColor(Qt::gray); }, &parent);
    dialogs.setThreeLanguageDialog(&dialog);
    // Both rounds use the same dialog, so the second also shows that an earlier Yes does not
    // stick.
    for (bool ja : {true, false}) {
        // The buttons are reached through the dialog itself, so the window passed in is not used.
        Answerer a{
            {}, {}, {}, [&](QWidget*) { QTest::mouseClick(ja ? dialog.OKBtn() : dialog.CancelBtn(), Qt::LeftButton); }};
        a.arm();
        EXPECT_EQ(dialogs.AskThreeLanguageOption(), ja);
        EXPECT_EQ(a.name, QStringLiteral("OKBottomDlg"));
    }
}

}  // namespace
