// fagmosaik-random: starts Fagmosaik exactly as the program does and walks it
// with seeded random user actions, checking after every step the rules that
// must always hold (see Rules.h). One JSON line per step and per report.
//
//   fagmosaik-random --seed N [--actions N] [--require-coverage]
//
// Exit code 0 when every rule held, 1 when one broke (the line with "broken"
// names seed and step), 2 on wrong arguments.

#include "Walk.h"
#include "driver/Json.h"
#include "ui/Application.h"
#include "ui/Studieretning.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the walk."),
                                        QStringLiteral("N"));
    const QCommandLineOption actionsOption(QStringLiteral("actions"), QStringLiteral("Number of actions."),
                                           QStringLiteral("N"), QStringLiteral("300"));
    const QCommandLineOption coverageOption(
        QStringLiteral("require-coverage"),
        QStringLiteral("Fail unless the walk reached a finished plan, an undo after a pick and a printout."));
    parser.addOptions({seedOption, actionsOption, coverageOption});
    parser.process(app);

    randomwalk::WalkOptions options;
    bool seedOk = false, actionsOk = false;
    options.seed = parser.value(seedOption).toULongLong(&seedOk);
    options.actions = parser.value(actionsOption).toInt(&actionsOk);
    options.requireCoverage = parser.isSet(coverageOption);
    if (!seedOk || !actionsOk || options.actions < 0) {
        driver::emitLine(driver::JsonObject()
                             .str("error", QStringLiteral("usage: fagmosaik-random --seed N [--actions N] "
                                                          "[--require-coverage]"))
                             .text());
        return 2;
    }
    QTemporaryDir outDir;
    if (!outDir.isValid()) {
        driver::emitLine(driver::JsonObject().str("error", QStringLiteral("no temporary folder")).text());
        return 2;
    }
    options.outDir = outDir.path();

    fagmosaik::FagmosaikWindows windows = fagmosaik::startFagmosaik();
    int exitCode = 0;
    // The walk runs inside the program's event loop, as user input would.
    QTimer::singleShot(0, &app, [&] {
        exitCode = randomwalk::walk(*windows.BasisForm, options);
        QCoreApplication::exit(exitCode);
    });
    QApplication::exec();
    return exitCode;
}
