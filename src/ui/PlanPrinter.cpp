#include "PlanPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace fagmosaik {

namespace {

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString startFailure(const QPrinter& printer) {
    if (printsToFile(printer))
        return QStringLiteral("Filen %1 kunne ikke oprettes.").arg(QDir::toNativeSeparators(printer.outputFileName()));
    if (printer.printerName().isEmpty()) return QStringLiteral("Printeren kunne ikke startes.");
    return QStringLiteral("Printeren %1 kunne ikke startes.").arg(printer.printerName());
}

QString endFailure(const QPrinter& printer) {
    if (printsToFile(printer))
        return QStringLiteral("Filen %1 kunne ikke skrives færdig.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return QStringLiteral("Udskriftsjobbet kunne ikke afsluttes.");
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
    QPainter painter;
    if (!painter.begin(&printer)) return startFailure(printer);
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal pageHeight = painter.device()->height();
    qreal top = 0;
    for (const QString& line : lines) {
        if (top > 0 && top + metrics.height() > pageHeight) {
            if (!printer.newPage()) {
                printer.abort();
                painter.end();
                return QStringLiteral("Printeren kunne ikke begynde på en ny side.");
            }
            top = 0;
        }
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) return endFailure(printer);
    // The PDF writer does not report a failed write; an empty or missing file shows it.
    if (printsToFile(printer)) {
        const QFileInfo written(printer.outputFileName());
        if (!written.isFile() || written.size() == 0) return endFailure(printer);
    }
    return {};
}

}  // namespace fagmosaik
