// The dialog and secondary windows: design bounds, captions, the keys of the
// three-language dialog, and the main window's colour taken over on showing.

#include "profile/SchoolProfile.h"
#include "ui/Dialog.h"
#include "ui/FontDialog.h"
#include "ui/QtText.h"
#include "ui/Unit2.h"
#include "ui/Valgfagsoversigt.h"
#include "ui/Vejledningsunit.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>

using namespace fagmosaik;

namespace {

const QColor MainColour(10, 20, 30);
const ColourSource mainColour = [] { return MainColour; };

// Runs action once the dialog's own event loop is running, then executes it.
int execWith(QDialog& dialog, std::function<void()> action) {
    QTimer::singleShot(0, &dialog, std::move(action));
    return dialog.exec();
}

struct KeyCase {
    const char* name;
    std::function<void(TOKBottomDlg&)> act;
    int result;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyCase KeyCases[] = {
    {"EnterAccepts", [](TOKBottomDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
    {"EscapeRejects", [](TOKBottomDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    {"JaAccepts", [](TOKBottomDlg& d) { QTest::mouseClick(d.OKBtn(), Qt::LeftButton); }, QDialog::Accepted},
    {"NejRejects", [](TOKBottomDlg& d) { QTest::mouseClick(d.CancelBtn(), Qt::LeftButton); }, QDialog::Rejected},
    {"ClosingRejects", [](TOKBottomDlg& d) { d.close(); }, QDialog::Rejected},
};

class ThreeLanguageDialog : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ThreeLanguageDialog, Answers) {
    TOKBottomDlg dialog(mainColour, nullptr);
    EXPECT_EQ(execWith(dialog, [&] { GetParam().act(dialog); }), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeLanguageDialog, ::testing::ValuesIn(KeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& tp) { return std::string(tp.param.name); });

TEST(ThreeLanguageDialog, DesignAndColourOnShowing) {
    TOKBottomDlg dialog(mainColour, nullptr);
    EXPECT_EQ(dialog.size(), QSize(680, 66));
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("Særlig valgmulighed med 3 fremmedsprog, hvoraf mindst 2 er på A-niveau"));
    EXPECT_EQ(dialog.Label1()->text(), QStringLiteral(" I stedet for et opgraderet B-niveau fag kan du vælge latinC og "
                                                      "et valgfag mere på C-niveau. Vil du det?"));
    // The question on one line: the design's 665 pixels, or as wide as this machine's Arial needs,
    // the window as much wider, and the buttons as far from its middle as designed.
    const int width = std::max(665, dialog.Label1()->fontMetrics().horizontalAdvance(dialog.Label1()->text()));
    const int extra = width - 665;
    EXPECT_EQ(dialog.Label1()->geometry(), QRect(8, 8, width, 25));
    EXPECT_EQ(dialog.size(), QSize(680 + extra, 66));
    EXPECT_EQ(dialog.OKBtn()->geometry(), QRect(239 + extra / 2, 36, 75, 25));
    EXPECT_EQ(dialog.CancelBtn()->geometry(), QRect(327 + extra / 2, 36, 75, 25));
    EXPECT_EQ(dialog.OKBtn()->text(), QStringLiteral("JA"));
    EXPECT_EQ(dialog.CancelBtn()->text(), QStringLiteral("NEJ"));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), toQColor(clBtnFace));
    QColor shown;
    QPoint centre;
    execWith(dialog, [&] {
        shown = dialog.palette().color(QPalette::Window);
        centre = dialog.frameGeometry().center();
        dialog.reject();
    });
    EXPECT_EQ(shown, MainColour);
    EXPECT_LE((centre - dialog.screen()->virtualGeometry().center()).manhattanLength(), 2);
    // The label keeps its own colour.
    EXPECT_EQ(dialog.Label1()->palette().color(QPalette::Window), toQColor(clBtnFace));
}

struct FormCase {
    const char* name;
    std::function<std::unique_ptr<TSecondaryForm>()> make;
    const char* objectName;
    const char* caption;
    QRect outer;
    Colour designColour;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

const FormCase FormCases[] = {
    {"About", [] { return std::make_unique<TOmprogrammetForm>(mainColour, nullptr); }, "OmprogrammetForm",
     "Fagmosaik 2.9", QRect(400, 294, 225, 101), clRed},
    {"Electives", [] { return std::make_unique<TValgfagsform>(electiveLists(BuiltInProfile()), mainColour, nullptr); }, "Valgfagsform",
     "Oversigt over skolens udbud af valgfag", QRect(165, 112, 696, 614), clBlue},
    {"Guidance", [] { return std::make_unique<TVejledningsform>(mainColour, nullptr); }, "Vejledningsform",
     "Vejledning i brug af studieretninger", QRect(188, 112, 696, 608), clBlue},
};

class SecondaryWindow : public ::testing::TestWithParam<FormCase> {};

TEST_P(SecondaryWindow, DesignBoundsCaptionAndColour) {
    const FormCase& c = GetParam();
    auto form = c.make();
    EXPECT_EQ(form->objectName(), QString::fromUtf8(c.objectName));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(form->pos(), c.outer.topLeft());
    EXPECT_EQ(form->size(), c.outer.size() - QSize(TSecondaryForm::FrameWidth, TSecondaryForm::FrameHeight));
    EXPECT_EQ(form->palette().color(QPalette::Window), toQColor(c.designColour));
    QColor shown;
    const int result = execWith(*form, [&] {
        shown = form->palette().color(QPalette::Window);
        form->close();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(shown, MainColour);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondaryWindow, ::testing::ValuesIn(FormCases),
                         [](const ::testing::TestParamInfo<FormCase>& tp) { return std::string(tp.param.name); });

// Qt's font dialog names a style it is given without a style name in the
// user's language ("Fed", "Kursiv"), which the families' own style names never
// match; the chosen font must keep its weight and slant all the same.
TEST(FontDialog, KeepsTheStyleUnderTheDanishTranslation) {
    QTranslator danish;
    if (!danish.load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Danish translation is not installed";
    QCoreApplication::installTranslator(&danish);
    const Font fonts[] = {
        {U"Times New Roman", 12, {.bold = true}, clWindowText},
        {U"Arial", 26, {.italic = true}, clRed},
        {U"Times New Roman", 14, {}, clWindowText},
        {U"Arial", 10, {.bold = true, .italic = true}, clBlue},
        {U"Times New Roman", 9, {.italic = true}, clWindowText},
    };
    TFontDialog dialog;
    // One after the other, as the menu items preset the dialog with one font and the user picks another.
    for (const Font& font : fonts) {
        dialog.setChosenFont(font);
        EXPECT_EQ(dialog.chosenFont(), font) << toQString(font.name).toStdString() << " " << font.size;
    }
    QCoreApplication::removeTranslator(&danish);
}

TEST(FontDialog, KeepsTheFamilyAsNamedAndCarriesTheColour) {
    TFontDialog dialog;
    const Font preset{U"Times New Roman", 14, {.bold = true, .underline = true}, 0x0000FFFF};
    dialog.setChosenFont(preset);
    EXPECT_EQ(dialog.chosenFont(), preset);
    const Font custom{U"Arial", 9, {.italic = true}, 0x00123456};
    dialog.setChosenFont(custom);
    EXPECT_EQ(dialog.chosenFont(), custom);
}

struct FaceCase {
    const char* name;
    Font font;
    const char* face;  // the family's face the dialog shows
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// Families whose faces Qt lists with an oblique or condensed face first.
const FaceCase FaceCases[] = {
    {"DejaVuSansRegular", {U"DejaVu Sans", 12, {}, clWindowText}, "Book"},
    {"DejaVuSansBoldOblique", {U"DejaVu Sans", 12, {.bold = true, .italic = true}, clWindowText}, "Bold Oblique"},
    {"DejaVuSerifRegular", {U"DejaVu Serif", 11, {}, clWindowText}, "Book"},
    {"DejaVuSerifBold", {U"DejaVu Serif", 11, {.bold = true}, clWindowText}, "Bold"},
    {"LiberationSerifItalic", {U"Liberation Serif", 14, {.italic = true}, clRed}, "Italic"},
};

class FontFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFace, IsTheFacesOwnWeightSlantAndWidth) {
    const FaceCase& c = GetParam();
    if (!QFontDatabase::families().contains(toQString(c.font.name)))
        GTEST_SKIP() << toQString(c.font.name).toStdString() << " is not installed";
    TFontDialog dialog;
    dialog.setChosenFont(c.font);
    auto* chooser = dialog.findChild<QFontDialog*>(QStringLiteral("FontChooser"));
    EXPECT_EQ(QFontInfo(chooser->currentFont()).styleName(), QString::fromUtf8(c.face));
    EXPECT_EQ(dialog.chosenFont(), c.font);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontFace, ::testing::ValuesIn(FaceCases),
                         [](const ::testing::TestParamInfo<FaceCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(FontDialog, AFacePickedInTheDialogIsItalicOnlyWhenSlanted) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    TFontDialog dialog;
    auto* chooser = dialog.findChild<QFontDialog*>(QStringLiteral("FontChooser"));
    for (const auto& [face, italic] : {std::pair{"Oblique", true}, {"Book", false}, {"Bold Oblique", true}}) {
        chooser->setCurrentFont(QFontDatabase::font(QStringLiteral("DejaVu Sans"), QString::fromUtf8(face), 13));
        const Font chosen = dialog.chosenFont();
        EXPECT_EQ(chosen.style.italic, italic) << face;
        EXPECT_EQ(chosen.size, 13) << face;
    }
}

// Sizes outside what Qt draws are brought into 1 to 512 points wherever they enter.
TEST(FontDialog, KeepsSizesWithinWhatQtDraws) {
    const std::pair<int, int> sizes[] = {{-5, 1}, {0, 1}, {1, 1}, {512, 512}, {513, 512}, {2147483647, 512}};
    TFontDialog dialog;
    for (const auto& [given, kept] : sizes) {
        const Font font{U"Arial", given, {}, clWindowText};
        EXPECT_EQ(pointsOf(toQFont(font)), kept) << given;
        EXPECT_EQ(pointsOf(toQFontInPoints(font)), kept) << given;
        dialog.setChosenFont(font);
        EXPECT_EQ(dialog.chosenFont().size, kept) << given;
    }
}

}  // namespace
