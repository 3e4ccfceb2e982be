#pragma once
// Prints lines of plain text on a QPrinter: one text line a printed line, in
// one font, a new page when the next line does not fit. Nothing is wrapped or
// shortened; a line wider than the page is cut off by the page edge.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace fagmosaik {

// Where a new printer writes its PDF file when the user picks printing to a
// file: "Fagmosaik-plan.pdf" in the user's documents folder, or in the home
// folder when there is no documents folder.
QString defaultPlanFileName();

// Names the job and, unless a file was chosen before, gives the printer the
// default file name, which the print dialog offers for printing to a PDF file;
// a system printer stays the printer the dialog offers first.
void preparePlanPrinter(QPrinter& printer);

// Prints the lines and ends the job. Returns an empty text on success, else a
// short Danish reason why the printout failed.
QString printLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& colour);

}  // namespace fagmosaik
