#pragma once
// Reads what the user sees from the real widgets and writes it as the dump
// lines of the driver. Controls are the widgets that carry the dynamic
// property "kind"; their geometry is reported relative to the parent control
// (the window's client area for the window's own controls).

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace fagmosaik {
class TBasisForm;
}

namespace driver {

// The controls under root, depth-first in child order.
QList<QWidget*> controlsOf(QWidget* root);
// A control of the window, by name, or nullptr.
QWidget* findControl(QWidget* root, const QString& name);

// One control. client: the area whose rectangle is the visible part of the window.
QString dumpControl(QWidget* control, QWidget* client);
QString dumpMainWindow(const fagmosaik::TBasisForm& window);
QString dumpMenuItem(const QAction* action);

// A memo's lines as shown; every line, the last included, ends in a line break.
QStringList memoLines(const QPlainTextEdit* memo);

// True when the control is shown and lies wholly inside client.
bool inView(const QWidget* control, const QWidget* client);

}  // namespace driver
