// Printing the plan: lines on pages in a given font and colour, the report of
// a printout that failed, the file offered for printing to a PDF file, and the
// main window printing in the instruction memo's font. The PDFs are read back
// with poppler's tools.

#include "engine/SessionTestSeam.h"
#include "profile/SchoolName.h"
#include "profile/SchoolProfile.h"
#include "ui/PlanPrinter.h"
#include "ui/QtText.h"
#include "ui/Studieretning.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <ostream>

using namespace fagmosaik;

namespace {

// What a poppler tool writes for a file; a failure to run it fails the test.
QString popplerOutput(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The non-empty text lines of each page, as pdftotext reads them.
QList<QStringList> pagesOf(const QString& pdf) {
    QList<QStringList> pages;
    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        pages << lines;
    }
    return pages;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// The face pdffonts names for a font: the installed family without blanks.
QString faceOf(const QFont& font) {
    return QFontInfo(font).family().remove(QLatin1Char(' '));
}

class PlanPrinter : public ::testing::Test {
protected:
    QString file(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir m_dir;
};

TEST_F(PlanPrinter, FillsEachPageAndLosesNoLineAtABreak) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Linje %1").arg(i);
    const QString pdf = file("lines.pdf");
    auto printer = pdfPrinter(pdf);
    const QFont font = toQFontInPoints(Font{U"Times New Roman", 12, {.bold = true}, clBlack});
    ASSERT_EQ(printLines(*printer, lines, font, Qt::black), QString());

    const QList<QStringList> pages = pagesOf(pdf);
    QStringList printed;
    for (const QStringList& page : pages) printed << page;
    EXPECT_EQ(printed, lines);
    // A full page holds every line whose full height fits below the previous ones.
    const QFontMetricsF metrics(font, printer.get());
    const int perPage =
        static_cast<int>(std::floor((printer->height() - metrics.height()) / metrics.lineSpacing())) + 1;
    ASSERT_GT(pages.size(), 1);
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) EXPECT_EQ(pages[i].size(), perPage) << "page " << i + 1;
}

struct FontCase {
    const char* name;
    Font font;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintedFont : public PlanPrinter, public ::testing::WithParamInterface<FontCase> {};

TEST_P(PrintedFont, IsTheGivenFaceStyleAndColour) {
    const Font& font = GetParam().font;
    const QString pdf = file("font.pdf");
    auto printer = pdfPrinter(pdf);
    const QFont qfont = toQFontInPoints(font);
    ASSERT_EQ(printLines(*printer, {QStringLiteral("Dansk - Engelsk - Historie")}, qfont, toQColor(font.colour)),
              QString());

    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(faceOf(qfont))) << fonts.toStdString();
    EXPECT_EQ(fonts.contains(QLatin1String("Bold")), font.style.bold) << fonts.toStdString();
    EXPECT_EQ(fonts.contains(QLatin1String("Italic")), font.style.italic) << fonts.toStdString();

    // The darkest pixel of the rendered page shows the text's colour.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, file("page")});
    const QImage page(file("page.png"));
    ASSERT_FALSE(page.isNull());
    QColor darkest = Qt::white;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (QColor c = page.pixelColor(x, y); c.lightness() < darkest.lightness()) darkest = c;
    const QColor wanted = toQColor(font.colour);
    EXPECT_LE(std::abs(darkest.red() - wanted.red()) + std::abs(darkest.green() - wanted.green()) +
                  std::abs(darkest.blue() - wanted.blue()),
              90)
        << darkest.name().toStdString();
}

const FontCase FontCases[] = {
    {"DefaultBoldSerifBlack", {U"Times New Roman", 12, {.bold = true}, clBlack}},
    {"ItalicSansRed", {U"Arial", 10, {.italic = true}, clRed}},
    {"BoldItalicSerifBlue", {U"Times New Roman", 14, {.bold = true, .italic = true}, clBlue}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintedFont, ::testing::ValuesIn(FontCases),
                         [](const ::testing::TestParamInfo<FontCase>& tp) { return std::string(tp.param.name); });

TEST_F(PlanPrinter, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    const QString pdf = file("missing/plan.pdf");
    auto printer = pdfPrinter(pdf);
    const QString reason =
        printLines(*printer, {QStringLiteral("Linje")}, toQFontInPoints(Font{U"Arial", 12, {}, clBlack}), Qt::black);
    EXPECT_EQ(reason, QStringLiteral("Filen %1 kunne ikke oprettes.").arg(pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST(PlanPrinterDefaults, ThePrintDialogOffersTheDefaultFileToPrintTo) {
    const QString offered = defaultPlanFileName();
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Fagmosaik-plan.pdf"));
    EXPECT_TRUE(QFileInfo(offered).dir().exists());

    // Qt's own dialog fills in a file name only under X11; the tests run offscreen.
    QPrinter printer(QPrinter::HighResolution);
    preparePlanPrinter(printer);
    QPrintDialog dialog(&printer);
    QString shown;
    QTimer::singleShot(0, &dialog, [&] {
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) shown = field->text();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(shown, offered);

    // A file the user chose is kept for the next printout.
    printer.setOutputFileName(QStringLiteral("/tmp/elevens-plan.pdf"));
    preparePlanPrinter(printer);
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/elevens-plan.pdf"));
}

TEST(PrintHandler, PrintsInTheInstructionMemosCurrentFont) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    TBasisForm form(BuiltInProfile());
    auto pick = [&](Ctl id, const char* text, void (TBasisForm::*handler)()) {
        auto* combo = qobject_cast<QComboBox*>(form.control(id));
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(text)));
        (form.*handler)();
    };
    form.show();
    QTest::mouseClick(form.control(Ctl::NaturPanel), Qt::LeftButton);
    pick(Ctl::StudieretningComboBox, "Biologi A - Kemi B - Matematik B", &TBasisForm::StudieretningComboBoxClick);
    for (const char* choice : {"Musik", "Spansk", "Astronomi C"})
        pick(Ctl::ComboBox, choice, &TBasisForm::ComboBoxClick);
    ASSERT_TRUE(form.model()[Menu::Print1].enabled);
    const Font memoFont{U"Arial", 11, {.italic = true}, clBlack};
    SessionTestSeam::window(form.sessionForTests()).setFont(Ctl::Memo, memoFont);
    form.render();

    QString dialogName;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogName = dialog->objectName();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(printers && fileName);
        printers->setCurrentIndex(printers->count() - 1);  // print to a PDF file
        fileName->setText(pdf);
        dialog->accept();
    });
    form.Print1Click();

    EXPECT_EQ(dialogName, QStringLiteral("PrintDialog1"));
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(faceOf(toQFontInPoints(memoFont)) + QStringLiteral("-Italic"))) << fonts.toStdString();
    const QList<QStringList> pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].front(), toQString(form.session().schoolName()));
}

}  // namespace
