// fagmosaik-driver: starts Fagmosaik exactly as the program does and runs a
// script of user actions from the file named as the argument, or from
// standard input, writing one JSON line per report.

#include "Driver.h"
#include "Json.h"
#include "ui/Application.h"
#include "ui/Studieretning.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() > 1) {
        driver::emitLine(driver::JsonObject().str("error", QStringLiteral("usage: fagmosaik-driver [SCRIPT]")).text());
        return 1;
    }
    QFile file;
    if (args.isEmpty()) {
        if (!file.open(stdin, QIODevice::ReadOnly)) return 1;
    } else {
        file.setFileName(args[0]);
        if (!file.open(QIODevice::ReadOnly)) {
            driver::emitLine(driver::JsonObject().str("error", QStringLiteral("cannot read %1").arg(args[0])).text());
            return 1;
        }
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    fagmosaik::FagmosaikWindows windows = fagmosaik::startFagmosaik();
    int exitCode = 0;
    {
        driver::Driver driver(*windows.BasisForm);
        // The script runs inside the program's event loop, as user input would.
        QTimer::singleShot(0, &app, [&] {
            exitCode = driver.run(lines);
            QCoreApplication::exit(exitCode);
        });
        QApplication::exec();
    }
    return exitCode;
}
