/*
 * Runs the random walk: look at the window, let the chooser pick an action, have the driver
 * perform it, look again and judge the new sight. The sight after one step is the one before the
 * next, and a sight from before a taken pick is kept for one step so that an undo can be checked
 * against it. The first broken rule ends the walk, and the steps, failures and totals go out as
 * JSON lines.
 */
#include "Walk.h"

#include "Chooser.h"
#include "Rules.h"
#include "Sight.h"
#include "driver/Driver.h"
#include "driver/Json.h"
#include "ui/Studieretning.h"

#include <QCoreApplication>

#include <optional>

namespace randomwalk {

using driver::emitLine;
using driver::JsonObject;

namespace {

// Typing into the box is not a pick. A key such as Tab is counted here too, and taken() then sorts
// out those that changed nothing.
bool isPick(const QStringList& action) {
    return action.size() >= 2 && action[1] == QLatin1String("ComboBox") &&
           (action[0] == QLatin1String("select") || action[0] == QLatin1String("key"));
}

// Only the full click counts; a lone press on the same panel is not treated as an undo.
bool isUndo(const QStringList& action) {
    return action == QStringList{QStringLiteral("click"), QStringLiteral("FortrydPanel")};
}

// A pick is taken when the plan, the block band or the offer changes.
bool taken(const Sight& before, const Sight& after) {
    return before.planA != after.planA || before.planB != after.planB || before.planC != after.planC ||
           before.blocks != after.blocks || before.choiceItems != after.choiceItems;
}

// Counts of what the walk reached. finishedSteps counts steps, not plans: a finished plan left
// standing for three steps adds 3.
struct Coverage {
    int picks = 0;
    int undoChecks = 0;
    int finishedSteps = 0;
    int printouts = 0;
};

// Keeps references to the window and the options, so both must outlive it.
class Walker {
public:
    Walker(fagmosaik::TBasisForm& window, const WalkOptions& options)
        : m_window(window), m_options(options), m_driver(window), m_chooser(options.seed, options.outDir) {
        // Modal windows open while the driver performs an action, so their answers come through
        // this callback. It captures this, so the Walker must stay where it is while the driver
        // can call it.
        m_driver.modals().setAnswerer([this](driver::ModalKind kind) { return m_chooser.answer(kind); });
    }

    // Returns 0 when the walk held and 1 when a rule broke or required coverage was missed. The
    // seed goes out first, as text, since many JSON readers keep whole numbers exact only up to
    // 2^53.
    int run() {
        emitLine(
            JsonObject().str("seed", QString::number(m_options.seed)).integer("actions", m_options.actions).text());
        QCoreApplication::processEvents();
        Sight now = look(m_window);
        // Step 0 is the window before any action.
        if (!check(0, brokenRules(now))) return 1;
        std::optional<Sight> beforePick;  // set right after a pick that was taken
        for (int step = 1; step <= m_options.actions; ++step)
            if (!takeStep(step, now, beforePick)) return 1;
        return summarize();
    }

private:
    // One action and the rules after it; false when a rule broke.
    bool takeStep(int step, Sight& now, std::optional<Sight>& beforePick) {
        const QStringList action = m_chooser.nextAction(now, beforePick.has_value());
        // Written before the action is performed, so the log names the action ahead of whatever it
        // causes.
        emitLine(JsonObject().integer("step", step).raw("action", driver::jsonStringArray(action)).text());
        // Counts the command when Print was enabled beforehand, whatever answer the print window
        // then gets.
        if (action == QStringList{QStringLiteral("menu"), QStringLiteral("Print1")} && now.printEnabled)
            ++m_coverage.printouts;
        if (!m_driver.perform(action)) return check(step, {QStringLiteral("the driver reported an error")});
        // The chooser leaves out the menu item that ends the program, so a window that is gone
        // counts as a failure.
        if (!m_window.isVisible()) return check(step, {QStringLiteral("the program ended")});

        const Sight after = look(m_window);
        QStringList broken = brokenRules(after);
        if (isUndo(action) && beforePick) {
            ++m_coverage.undoChecks;
            const QString mismatch = undoMismatch(*beforePick, after);
            if (!mismatch.isEmpty()) broken << QStringLiteral("undo after a pick: ") + mismatch;
        }
        // Must come after the undo check and before a new pick is stored. Any action in between
        // ends the comparison, as the undo would then no longer follow straight on the pick.
        beforePick.reset();
        if (isPick(action) && taken(now, after)) {
            ++m_coverage.picks;
            // now still holds the sight from before the action; it is replaced only further down.
            beforePick = now;
        }
        // An empty QString equals any empty block text, so this asks for a band with every field
        // used.
        if (after.printEnabled && !after.choiceEnabled && !after.blocks.contains(QString())) ++m_coverage.finishedSteps;
        now = after;
        return check(step, broken);
    }

    int summarize() {
        emitLine(JsonObject()
                     .str("seed", QString::number(m_options.seed))
                     .integer("picks", m_coverage.picks)
                     .integer("undoChecks", m_coverage.undoChecks)
                     .integer("finishedSteps", m_coverage.finishedSteps)
                     .integer("printouts", m_coverage.printouts)
                     .text());
        // Picks need no test of their own: an undo check happens only after a taken pick.
        const bool covered = m_coverage.undoChecks > 0 && m_coverage.finishedSteps > 0 && m_coverage.printouts > 0;
        if (!m_options.requireCoverage || covered) return 0;
        report(m_options.actions, QStringLiteral("the walk never reached a finished plan, an undo after a pick or a "
                                                 "printout: choose another seed"));
        return 1;
    }

    // Returns true when nothing is broken. Otherwise the dump comes first and then a line for each
    // rule, all with the same step.
    bool check(int step, const QStringList& broken) {
        if (broken.isEmpty()) return true;
        // The whole window as it stands, to see what broke the rule.
        m_driver.perform({QStringLiteral("dump")});
        for (const QString& rule : broken) report(step, rule);
        return false;
    }

    // Seed and step together are what is needed to replay the walk up to the failure.
    void report(int step, const QString& broken) {
        emitLine(JsonObject()
                     .str("broken", broken)
                     .str("seed", QString::number(m_options.seed))
                     .integer("step", step)
                     .text());
    }

    fagmosaik::TBasisForm& m_window;
    const WalkOptions& m_options;
    driver::Driver m_driver;
    Chooser m_chooser;
    Coverage m_coverage;
};

}  // namespace

int walk(fagmosaik::TBasisForm& window, const WalkOptions& options) {
    return Walker(window, options).run();
}

}  // namespace randomwalk
