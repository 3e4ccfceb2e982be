// The native side of the browser test "a seeded random walk in the page"
// (tests/browser): the page's walk reads what the page shows, and the random
// walk's own rules (tools/random/Rules.h) judge it, so the page is held to the
// very rules the desktop program is.
//
//   sight_rules layout   the names of the plan rows' fields and of the block
//                        band's fields, as one JSON object
//   sight_rules check    reads JSON lines {"step": N, "sight": SIGHT} or
//                        {"step": N, "undo": {"before": SIGHT, "after": SIGHT}}
//                        and writes {"step": N, "broken": [...]} for each line
//                        that breaks a rule; exit code 1 when any did
//
// A SIGHT has the members of randomwalk::Sight that the rules read.

#include "Rules.h"
#include "driver/Json.h"
#include "engine/BlockSlots.h"
#include "engine/MainWindowModel.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <iostream>
#include <string>

namespace {

using namespace fagmosaik;

template <class Controls>
QString namesOf(const MainWindowModel& window, const Controls& controls) {
    QStringList names;
    for (Ctl id : controls) names << toQString(window[id].name);
    return driver::jsonStringArray(names);
}

QStringList strings(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray()) list << item.toString();
    return list;
}

randomwalk::Sight sightOf(const QJsonObject& o) {
    randomwalk::Sight s;
    s.planA = strings(o[QStringLiteral("planA")]);
    s.planB = strings(o[QStringLiteral("planB")]);
    s.planC = strings(o[QStringLiteral("planC")]);
    s.directionItems = strings(o[QStringLiteral("directionItems")]);
    s.directionEnabled = o[QStringLiteral("directionEnabled")].toBool();
    s.choiceHeading = o[QStringLiteral("choiceHeading")].toString();
    s.choiceItems = strings(o[QStringLiteral("choiceItems")]);
    s.choiceEnabled = o[QStringLiteral("choiceEnabled")].toBool();
    s.blocks = strings(o[QStringLiteral("blocks")]);
    s.instruction = strings(o[QStringLiteral("instruction")]);
    s.printEnabled = o[QStringLiteral("printEnabled")].toBool();
    return s;
}

int layout() {
    const MainWindowModel window;
    std::array<Ctl, BlockSlots.size()> blocks{};
    for (std::size_t i = 0; i < BlockSlots.size(); ++i) blocks[i] = BlockSlots[i].edit;
    driver::emitLine(driver::JsonObject()
                         .raw("planA", namesOf(window, PlanRowA))
                         .raw("planB", namesOf(window, PlanRowB))
                         .raw("planC", namesOf(window, PlanRowC))
                         .raw("blocks", namesOf(window, blocks))
                         .text());
    return 0;
}

int check() {
    int exitCode = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        QStringList broken;
        if (o.contains(QStringLiteral("sight"))) {
            broken = randomwalk::brokenRules(sightOf(o[QStringLiteral("sight")].toObject()));
        } else if (o.contains(QStringLiteral("undo"))) {
            const QJsonObject undo = o[QStringLiteral("undo")].toObject();
            const QString mismatch = randomwalk::undoMismatch(sightOf(undo[QStringLiteral("before")].toObject()),
                                                              sightOf(undo[QStringLiteral("after")].toObject()));
            if (!mismatch.isEmpty()) broken << QStringLiteral("the undo did not give back the plan: ") + mismatch;
        } else {
            broken << QStringLiteral("not a sight: ") + QString::fromStdString(line);
        }
        if (broken.isEmpty()) continue;
        exitCode = 1;
        driver::emitLine(driver::JsonObject()
                             .integer("step", o[QStringLiteral("step")].toInt())
                             .raw("broken", driver::jsonStringArray(broken))
                             .text());
    }
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("layout")) return layout();
    if (mode == QLatin1String("check")) return check();
    std::cerr << "usage: sight_rules layout|check\n";
    return 2;
}
