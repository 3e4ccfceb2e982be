#pragma once
// Prints lines of plain text on a QPrinter in one font, laid out by
// PrintLayout: every character reaches the paper. A printout to a PDF file is
// either written whole or not at all.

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
// short Danish reason why the printout failed; a file that was there before a
// failed printout to PDF is left unchanged. font: sized in points.
QString printLines(QPrinter& printer, const QStringList& lines, const QFont& font, const QColor& colour);

}  // namespace fagmosaik
