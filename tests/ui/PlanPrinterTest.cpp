// Printing the plan: lines on pages in a given font and colour, the report of
// a printout that failed, the file offered for printing to a PDF file, and the
// main window printing in the instruction memo's font. The PDFs are read back
// with poppler's tools.

#include "engine/Printout.h"
#include "MainWindowSeam.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <ostream>

using namespace fagmosaik;

namespace {

// What a poppler tool writes for a file; a failure to run it fails the test.
QString popplerOutput(const QString& tool, const QStringList& args) {
    // Runs the tool and waits for it, so callers get its whole standard output as one string.
    QProcess process;
    process.start(tool, args);
    // A tool that cannot be started fails here too, since waitForFinished then returns false. The
    // exit status is tested before the exit code because the code means nothing after a crash.
    // ADD_FAILURE is used since a fatal assertion cannot stand in a function that returns a value;
    // the caller goes on with an empty string.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    // pdftotext writes UTF-8, so Danish letters compare equal to the literals in the tests.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The non-empty text lines of each page, as pdftotext reads them.
QList<QStringList> pagesOf(const QString& pdf) {
    QList<QStringList> pages;
    // The last "-" sends the text to standard output; -layout keeps text where it stands across
    // the page.
    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
    // rest. Just that one rest is dropped: a page that is really blank stays in the result as an
    // empty list, which the blank-page check relies on.
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        // simplified() also removes the indent and shortens runs of blanks to one, so a test of
        // indents has to read the raw layout instead.
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        pages << lines;
    }
    return pages;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
    // A QPrinter can be neither copied nor moved, hence the pointer. Nothing is written before
    // painting begins, so a test can still set a limit after this call.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// The face pdffonts names for a font: the installed family without blanks.
QString faceOf(const QFont& font) {
    // QFontInfo tells which font the system really uses for the request, so the tests also hold
    // where another family is substituted for the one asked for.
    return QFontInfo(font).family().remove(QLatin1Char(' '));
}

// A finished plan of the built-in profile, with a natural science, own choices
// at three levels and both C lines.
void finishPlan(TBasisForm& form) {
    // Setting the index from code does not send the signal a user's choice sends, so the handler
    // is called explicitly afterwards. findText gives -1 for a text that is not in the list, which
    // would clear the selection.
    auto pick = [&](Ctl id, const char* text, void (TBasisForm::*handler)()) {
        auto* combo = qobject_cast<QComboBox*>(form.control(id));
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(text)));
        (form.*handler)();
    };
    form.show();
    QTest::mouseClick(form.control(Ctl::NaturPanel), Qt::LeftButton);
    pick(Ctl::StudieretningComboBox, "Biologi A - Kemi B - Matematik B", &TBasisForm::StudieretningComboBoxClick);
    // The same box takes all three choices, one per round, so each text must be in its list when
    // its turn comes.
    for (const char* choice : {"Musik", "Spansk", "Astronomi C"})
        pick(Ctl::ComboBox, choice, &TBasisForm::ComboBoxClick);
}

// Reads the plan as it stands at the call, so the form must have its choices made first.
QStringList printoutOf(TBasisForm& form) {
    QStringList lines;
    for (const Text& line :
         PrintoutLines(form.session().plan(), form.session().schoolName(), std::nullopt, false))
        lines << toQString(line);
    return lines;
}

// Flattens pages and lines into one list in reading order, so two printouts that break lines and
// pages at different places can still be compared.
QStringList wordsOf(const QList<QStringList>& pages) {
    QStringList words;
    for (const QStringList& page : pages)
        for (const QString& line : page) words << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}

// Gives each test a directory of its own, removed with the fixture.
class PlanPrinter : public ::testing::Test {
protected:
    // Only builds the path; no file or folder is created.
    QString file(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir m_dir;
};

TEST_F(PlanPrinter, FillsEachPageAndLosesNoLineAtABreak) {
    QStringList lines;
    // The numbers make a lost, doubled or misplaced line show up in the comparison.
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Linje %1").arg(i);
    const QString pdf = file("lines.pdf");
    auto printer = pdfPrinter(pdf);
    const QFont font = toQFontInPoints(Font{U"Times New Roman", 12, {.bold = true}, clBlack});
    // An empty reason means the printout succeeded; anything else stops the test, as there would
    // be no file worth reading.
    ASSERT_EQ(printLines(*printer, lines, font, Qt::black), QString());

    const QList<QStringList> pages = pagesOf(pdf);
    // The pages joined in order must give the input again, whatever the page breaks.
    QStringList printed;
    for (const QStringList& page : pages) printed << page;
    EXPECT_EQ(printed, lines);
    // A full page holds every line whose full height fits below the previous ones.
    const QFontMetricsF metrics(font, printer.get());
    // The first line needs its full height and each further one a line spacing. With a page height
    // of 1000, a height of 40 and a spacing of 45, floor(960 / 45) + 1 = 22: the 22nd line ends at
    // 21 * 45 + 40 = 985, a 23rd would end at 1030. The metrics are taken for the printer, so they
    // are in the same unit as its height.
    const int perPage =
        static_cast<int>(std::floor((printer->height() - metrics.height()) / metrics.lineSpacing())) + 1;
    // With a single page the loop below would check nothing. The last page is left out there
    // because it may be partly filled.
    ASSERT_GT(pages.size(), 1);
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) EXPECT_EQ(pages[i].size(), perPage) << "page " << i + 1;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The font is both what is printed and what is expected.
struct FontCase {
    const char* name;
    Font font;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the temporary directory from PlanPrinter and adds only the parameter. TestWithParam would
// bring in a second ::testing::Test base.
class PrintedFont : public PlanPrinter, public ::testing::WithParamInterface<FontCase> {};

TEST_P(PrintedFont, IsTheGivenFaceStyleAndColour) {
    const Font& font = GetParam().font;
    const QString pdf = file("font.pdf");
    auto printer = pdfPrinter(pdf);
    const QFont qfont = toQFontInPoints(font);
    ASSERT_EQ(printLines(*printer, {QStringLiteral("Dansk - Engelsk - Historie")}, qfont, toQColor(font.colour)),
              QString());

    // Face and style are read from the font names in the file, the colour further down from a
    // rendered picture.
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(faceOf(qfont))) << fonts.toStdString();
    // Comparing with the flag checks both directions: a style that was not asked for must be
    // absent too.
    EXPECT_EQ(fonts.contains(QLatin1String("Bold")), font.style.bold) << fonts.toStdString();
    EXPECT_EQ(fonts.contains(QLatin1String("Italic")), font.style.italic) << fonts.toStdString();

    // The darkest pixel of the rendered page shows the text's colour.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, file("page")});
    // pdftoppm adds ".png" to the name it is given, and -singlefile keeps the page number out of
    // it.
    const QImage page(file("page.png"));
    ASSERT_FALSE(page.isNull());
    // Starts at white, so a page without any text leaves white here and fails the comparison for
    // each of the colours used.
    QColor darkest = Qt::white;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (QColor c = page.pixelColor(x, y); c.lightness() < darkest.lightness()) darkest = c;
    const QColor wanted = toQColor(font.colour);
    // Thin strokes are blended with the white page, so some distance is allowed. The three channel
    // differences are added: (30, 30, 30) against black gives 90 and still passes.
    EXPECT_LE(std::abs(darkest.red() - wanted.red()) + std::abs(darkest.green() - wanted.green()) +
                  std::abs(darkest.blue() - wanted.blue()),
              90)
        << darkest.name().toStdString();
}

// Bold and italic are each set in two cases and clear in one, so both outcomes of each style check
// occur.
const FontCase FontCases[] = {
    {"DefaultBoldSerifBlack", {U"Times New Roman", 12, {.bold = true}, clBlack}},
    {"ItalicSansRed", {U"Arial", 10, {.italic = true}, clRed}},
    {"BoldItalicSerifBlue", {U"Times New Roman", 14, {.bold = true, .italic = true}, clBlue}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintedFont, ::testing::ValuesIn(FontCases),
                         [](const ::testing::TestParamInfo<FontCase>& tp) { return std::string(tp.param.name); });

TEST_F(PlanPrinter, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    // The folder "missing" is never made, which is why the file cannot be created.
    const QString pdf = file("missing/plan.pdf");
    auto printer = pdfPrinter(pdf);
    const QString reason =
        printLines(*printer, {QStringLiteral("Linje")}, toQFontInPoints(Font{U"Arial", 12, {}, clBlack}), Qt::black);
    EXPECT_EQ(reason, QStringLiteral("Filen %1 kunne ikke oprettes.").arg(pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST(PlanPrinterDefaults, ThePrintDialogOffersTheDefaultFileToPrintTo) {
    // The path depends on the machine, so only the file name and the existence of the folder are
    // checked.
    const QString offered = defaultPlanFileName();
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Fagmosaik-plan.pdf"));
    EXPECT_TRUE(QFileInfo(offered).dir().exists());

    // Qt's own dialog fills in a file name only under X11; the tests run offscreen.
    QPrinter printer(QPrinter::HighResolution);
    preparePlanPrinter(printer);
    QPrintDialog dialog(&printer);
    QString shown;
    // The timer is set before exec() because exec() blocks; it fires in the dialog's own event
    // loop. If there is no such field, shown stays empty and the comparison fails.
    QTimer::singleShot(0, &dialog, [&] {
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) shown = field->text();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(shown, offered);

    // A file the user chose is kept for the next printout.
    printer.setOutputFileName(QStringLiteral("/tmp/elevens-plan.pdf"));
    // The second call must leave a name that is already set alone, so preparing before each
    // printout is harmless to the user's choice.
    preparePlanPrinter(printer);
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/elevens-plan.pdf"));
}

TEST(PrintHandler, PrintsInTheInstructionMemosCurrentFont) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    TBasisForm form(BuiltInProfile());
    finishPlan(form);
    // The printout is allowed only for a plan the model accepts, so this also confirms that
    // finishPlan did its work.
    ASSERT_TRUE(form.model()[Menu::Print1].enabled);
    const Font memoFont{U"Arial", 11, {.italic = true}, clBlack};
    // The handler below is given no font, so the one found in the PDF must have come from the
    // memo.
    test::SessionTestSeam::window(test::sessionOf(form)).setFont(Ctl::Memo, memoFont);
    form.render();

    QString dialogName;
    // Queued before Print1Click, which does not return until the dialog is answered.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogName = dialog->objectName();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(printers && fileName);
        // Counted from the end, so printers installed on the machine and listed before it do not
        // matter.
        printers->setCurrentIndex(printers->count() - 1);  // print to a PDF file
        fileName->setText(pdf);
        dialog->accept();
    });
    form.Print1Click();

    EXPECT_EQ(dialogName, QStringLiteral("PrintDialog1"));
    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf});
    // Face and style are looked for as one name: a family "Some Sans" must appear as
    // "SomeSans-Italic", so an italic of another face does not pass.
    EXPECT_TRUE(fonts.contains(faceOf(toQFontInPoints(memoFont)) + QStringLiteral("-Italic"))) << fonts.toStdString();
    const QList<QStringList> pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].front(), toQString(form.session().schoolName()));
}

TEST_F(PlanPrinter, AHugeFontPrintsEveryWordOnPagesThatAllHoldText) {
    TBasisForm form(BuiltInProfile());
    finishPlan(form);
    const QStringList lines = printoutOf(form);
    // Each size gets a printer and a file of its own. The check is not fatal since the lambda
    // returns a value.
    auto printAt = [&](int points, const char* name) {
        const QString pdf = file(name);
        auto printer = pdfPrinter(pdf);
        EXPECT_EQ(printLines(*printer, lines,
                             toQFontInPoints(Font{U"Times New Roman", points, {.bold = true}, clBlack}), Qt::black),
                  QString());
        return pdf;
    };
    const QList<QStringList> normal = pagesOf(printAt(12, "normal.pdf"));
    // 500 points are 500 / 72, or nearly 7 inches, so very few lines fit on a page and long words
    // are wider than the paper at that size.
    const QString hugePdf = printAt(500, "huge.pdf");
    const QList<QStringList> huge = pagesOf(hugePdf);

    // Line and page breaks may differ between the sizes, but a word lost, cut in two or printed
    // twice changes the list.
    EXPECT_EQ(wordsOf(huge), wordsOf(normal));
    // pdfinfo counts the pages independently of the splitting in pagesOf.
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {hugePdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(huge.size()))))
        << info.toStdString();
    for (qsizetype i = 0; i < huge.size(); ++i) EXPECT_FALSE(huge[i].isEmpty()) << "page " << i + 1 << " is blank";
}

TEST_F(PlanPrinter, ALineWiderThanThePageWrapsAtBlanksAndKeepsItsIndent) {
    // A school name of the longest allowed length, 100 characters.
    const QString name =
        QStringLiteral("Det Sønderjyske Gymnasium, Handelsskole og Højere Forberedelseseksamen i Aabenraa og Omegn");
    // The name has 90 characters, so ten x's are added to its last word, which makes that word
    // longer but adds no blank.
    const QString longName = name + QString(100 - name.size(), QLatin1Char('x'));
    const QString pdf = file("long.pdf");
    auto printer = pdfPrinter(pdf);
    // Both texts start with eight blanks, so the wrapped parts of the first can be compared with
    // the second, which needs no wrapping.
    const QStringList lines = {QString(), QStringLiteral("        ") + longName,
                               QStringLiteral("        Du har valgt")};
    ASSERT_EQ(
        printLines(*printer, lines, toQFontInPoints(Font{U"Times New Roman", 12, {.bold = true}, clBlack}), Qt::black),
        QString());

    const QList<QStringList> pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    // A break inside a word would leave an extra blank after joining, so equality proves that the
    // breaks fell at blanks.
    EXPECT_EQ(pages[0].join(QLatin1Char(' ')), longName + QStringLiteral(" Du har valgt"));
    // At least two lines for the wrapped name and one for the text after it.
    ASSERT_GE(pages[0].size(), 3);
    // pdftotext places each line by its left edge: equal indents, equal leading blanks.
    const QString layout =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QList<qsizetype> indents;
    // The place of the first character that is not blank: "    Det" gives 4.
    for (const QString& line : layout.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) indents << line.indexOf(line.trimmed().front());
    EXPECT_EQ(indents.count(indents.front()), indents.size()) << layout.toStdString();
}

// What can go wrong where a PDF is saved; each failure is reported, and a file
// that was there before is left as it was.
enum class Fault { FullDisk, SizeLimit, Pipe, Socket };

// The reason is only the beginning of the message, compared after the target's path has been put
// in for %1.
struct FaultCase {
    const char* name;
    Fault fault;
    const char* reason;  // how the reason begins; %1 is the target
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Stands in the target before printing in the FullDisk and SizeLimit cases and is compared byte
// for byte afterwards.
const QByteArray OldPlan = "den tidligere udskrift\n";

// Keeps what a fault needs beyond prepare(), a mount or an open socket, until the checks are done.
class PrintFault : public PlanPrinter, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Runs before the temporary directory is destroyed, so the mount is gone when its folder is
    // removed. MNT_DETACH takes it away even if a file on it is still open.
    void TearDown() override {
        if (!m_mounted.isEmpty()) umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        if (m_socket >= 0) ::close(m_socket);
    }

    // The target to print to, made ready for the fault; empty with a reason to skip.
    QString prepare(Fault fault, std::string& skip) {
        QString folder = file("out");
        QDir().mkpath(folder);
        if (fault == Fault::FullDisk) {
            // Mounting needs privileges the test run may lack; the case is then skipped and not
            // failed.
            if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") != 0) {
                skip = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
                return {};
            }
            // Set only after a successful mount, so TearDown does not unmount anything else.
            m_mounted = folder;
        }
        const QString target = folder + QStringLiteral("/plan.pdf");
        if (fault == Fault::Pipe) {
            // No process reads from the pipe, so an ordinary open for writing would wait for a
            // reader.
            mkfifo(QFile::encodeName(target).constData(), 0600);
            return target;
        }
        if (fault == Fault::Socket) {
            // bind() below creates the socket's file at the target; the descriptor is kept for
            // TearDown.
            m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The structure starts as zeros and its last byte is left alone, so the path stays
            // terminated.
            std::strncpy(address.sun_path, QFile::encodeName(target).constData(), sizeof address.sun_path - 1);
            bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            return target;
        }
        // Only FullDisk and SizeLimit get here. The old plan is written before the disk is filled,
        // while there is room for it.
        QFile old(target);
        old.open(QIODevice::WriteOnly);
        old.write(OldPlan);
        old.close();
        if (fault == Fault::FullDisk) {
            // Fill what is left, as on a nearly full disk.
            QFile filler(folder + QStringLiteral("/filler"));
            // Unbuffered, so each write reaches the file system at once and a full disk shows as a
            // short or failed write, which ends the loop.
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        return target;
    }

    QString m_mounted;
    // -1 means no socket, as 0 is a valid descriptor.
    int m_socket = -1;
};

TEST_P(PrintFault, IsReportedAndLeavesTheTargetAsItWas) {
    const FaultCase& c = GetParam();
    std::string skip;
    const QString target = prepare(c.fault, skip);
    if (target.isEmpty()) GTEST_SKIP() << skip;
    // QDir::System is needed for pipes and sockets to be listed. The listing is compared after
    // printing to find temporary files left behind.
    const QStringList before =
        QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    auto printer = pdfPrinter(target);
    const QFont font = toQFontInPoints(Font{U"Times New Roman", 12, {.bold = true}, clBlack});
    QString reason;
    if (c.fault == Fault::SizeLimit) {
        // The limit holds for this call only; past it a write fails instead of killing the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
        // without privileges.
        rlimit limited = old;
        limited.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        reason = printLines(*printer, {QStringLiteral("Linje")}, font, Qt::black);
        // The limit counts for the whole process, so it is lifted before anything else is written.
        // The signal's handling comes back last, so that no write can meet the limit with the
        // default action in force.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        reason = printLines(*printer, {QStringLiteral("Linje")}, font, Qt::black);
    }

    // Only the beginning is compared, since a cause may follow it.
    EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reason).arg(target))) << reason.toStdString();
    // Nothing left behind, nothing replaced.
    EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    struct stat status {};
    // Fatal, because the switch below reads the status.
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &status), 0);
    switch (c.fault) {
    case Fault::Pipe:
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        break;
    case Fault::Socket:
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        break;
    // The two cases with an ordinary file: its old content must still be there in full.
    default: {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), OldPlan);
    }
    }
}

// A full disk has a sentence of its own, checked to its full stop, while for the size limit only
// the part before the cause is fixed. Pipe and socket share one reason.
const FaultCase FaultCases[] = {
    {"FullDisk", Fault::FullDisk, "Filen %1 kunne ikke skrives færdig: der er ikke plads nok på drevet."},
    {"SizeLimit", Fault::SizeLimit, "Filen %1 kunne ikke skrives færdig: "},
    {"Pipe", Fault::Pipe, "%1 er ikke en almindelig fil"},
    {"Socket", Fault::Socket, "%1 er ikke en almindelig fil"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintFault, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
