#include "PlanPrinter.h"

#include "PrintLayout.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace fagmosaik {

namespace {

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString startFailure(const QPrinter& printer) {
    if (printer.printerName().isEmpty()) return QStringLiteral("Printeren kunne ikke startes.");
    return QStringLiteral("Printeren %1 kunne ikke startes.").arg(printer.printerName());
}

const QString PageFailure = QStringLiteral("Printeren kunne ikke begynde på en ny side.");

// Draws the lines page by page; false when the device could not start a new page.
bool paintPages(QPagedPaintDevice& device, QPainter& painter, const QStringList& lines, const QFont& font,
                const QColor& colour) {
    const PageLayout layout = layOutPages(lines, font, device);
    painter.setFont(layout.font);
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font(), &device);
    for (qsizetype p = 0; p < layout.pages.size(); ++p) {
        if (p > 0 && !device.newPage()) return false;
        qreal top = 0;
        for (const QString& line : layout.pages[p]) {
            painter.drawText(QPointF(0, top + metrics.ascent()), line);
            top += metrics.lineSpacing();
        }
    }
    return true;
}

// Why a file could not be written, in the user's words.
QString writeFailureReason(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("der er ikke plads nok på drevet");
    case QFileDevice::PermissionsError:
        return QStringLiteral("der er ikke adgang til at skrive der");
    case QFileDevice::RenameError:
        return QStringLiteral("den færdige fil kunne ikke lægges på plads");
    default:
        return QStringLiteral("systemet afbrød skrivningen");
    }
}

// The PDF is made in memory and saved through a temporary file beside the
// target, which replaces the target only once all of it is written: a full
// disk or a size limit leaves an earlier file as it was. The target is never
// opened by name, so a pipe or a device cannot block the program.
QString printToFile(const QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& colour) {
    const QString target = printer.outputFileName();
    const QString shown = QDir::toNativeSeparators(target);
    if (const QFileInfo info(target); info.exists() && !info.isFile())
        return QStringLiteral("%1 er ikke en almindelig fil, så udskriften kan ikke gemmes der.").arg(shown);

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("PDF-filen kunne ikke dannes.");
        if (!paintPages(writer, painter, lines, font, colour)) return PageFailure;
        if (!painter.end()) return QStringLiteral("PDF-filen kunne ikke dannes.");
    }

    QSaveFile file(target);
    // Unbuffered: a write that fails in a buffer flushed by commit() would not
    // stop QSaveFile from putting the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Filen %1 kunne ikke oprettes.").arg(shown);
    if (file.write(pdf) != pdf.size() || !file.commit())
        return QStringLiteral("Filen %1 kunne ikke skrives færdig: %2.").arg(shown, writeFailureReason(file));
    return {};
}

}  // namespace

QString defaultPlanFileName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Fagmosaik-plan.pdf"));
}

void preparePlanPrinter(QPrinter& printer) {
    printer.setDocName(QStringLiteral("Fagmosaik"));
    if (!printer.outputFileName().isEmpty()) return;
    // A ".pdf" name switches the printer to PDF; a system printer stays the
    // dialog's first offer, and the name waits for "print to file".
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(defaultPlanFileName());
    if (format != printer.outputFormat()) printer.setOutputFormat(format);
}

QString printLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& colour) {
    if (printsToFile(printer)) return printToFile(printer, lines, font, colour);
    QPainter painter;
    if (!painter.begin(&printer)) return startFailure(printer);
    if (!paintPages(printer, painter, lines, font, colour)) {
        printer.abort();
        painter.end();
        return PageFailure;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Udskriftsjobbet kunne ikke afsluttes.");
    return {};
}

}  // namespace fagmosaik
