/*
 * Judges one sight of the window against the walk's rules and compares two sights around an undo.
 * The checks append sentences to a shared list and go on after a hit, so one step can report
 * several broken rules. They depend on the Danish texts the window shows: headings, placeholders
 * and level suffixes are matched exactly, so a changed text there must be changed here too.
 */
#include "Rules.h"

#include "engine/Steps.h"
#include "ui/QtText.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace randomwalk {

namespace {

// Levels as indices: A is the highest.
enum Level { A, B, C };

// Blank fields and the placeholders do not count. The placeholders are compared untrimmed and in
// full, so a subject whose name merely contains one still counts.
bool isSubject(const QString& field) {
    static const QStringList placeholders = {QStringLiteral("2. Sprog"), QStringLiteral("Naturvidensk. fag"),
                                             QStringLiteral("Kunstnerisk fag")};
    return !field.trimmed().isEmpty() && !placeholders.contains(field);
}

// Each subject of the plan view with the highest level it is shown at.
QHash<QString, Level> heldLevels(const Sight& s) {
    // The rows run from C up to A, so a later, higher level overwrites a lower one: a subject in
    // both the B and the A row ends as A.
    QHash<QString, Level> held;
    const std::pair<const QStringList*, Level> rows[] = {{&s.planC, C}, {&s.planB, B}, {&s.planA, A}};
    for (const auto& [row, level] : rows)
        for (const QString& field : *row)
            if (isSubject(field)) held[field] = level;
    return held;
}

// Gives the level for offered items that do not name one. An unknown heading gives no level, and
// checkOffersAreNew then passes over the item.
std::optional<Level> levelOfStep(const QString& heading) {
    static const QHash<QString, Level> steps = {
        {QStringLiteral("Obligatorisk kunstnerisk fag"), C},
        {QStringLiteral("C-niveau fag"), C},
        {QStringLiteral("Sprogvalg"), B},
        {QStringLiteral("Naturvidenskabeligt fag"), B},
        {QStringLiteral("Opgraderede B-niveau fag"), A},
    };
    const auto found = steps.constFind(heading);
    if (found == steps.constEnd()) return std::nullopt;
    return *found;
}

// The level is empty when neither the item nor the heading tells it.
struct Offer {
    QString subject;
    std::optional<Level> level;
};

// "Fysik B" ends in " B" and becomes "Fysik" at B. An item without such an ending keeps its whole
// text and takes the level of the heading. The size test keeps a bare " B" from becoming an empty
// subject.
Offer offerOf(const QString& item, const QString& heading) {
    static const QHash<QString, Level> suffixes = {
        {QStringLiteral(" A"), A}, {QStringLiteral(" B"), B}, {QStringLiteral(" C"), C}};
    const QString suffix = item.right(2);
    if (item.size() > 2 && suffixes.contains(suffix)) return {item.chopped(2), suffixes[suffix]};
    return {item, levelOfStep(heading)};
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Indexes the letters by the enum's value, so the order A, B, C of Level must stay.
QString levelName(Level level) {
    return QString(QLatin1Char("ABC"[level]));
}

// One list is kept across the three rows, so a repeat is found both within a row and between rows.
// A subject shown three times is reported twice.
void checkNoSubjectTwice(const Sight& s, QStringList& broken) {
    QStringList seen;
    for (const QStringList* row : {&s.planA, &s.planB, &s.planC}) {
        for (const QString& field : *row) {
            if (!isSubject(field)) continue;
            if (seen.contains(field)) broken << QStringLiteral("the plan shows %1 twice").arg(quoted(field));
            seen << field;
        }
    }
}

// Level values grow downwards, so a held value greater than the offered one means an upgrade,
// which is allowed. A subject held at B (1) may be offered at A (0), but an offer at B (1) or C
// (2) breaks the rule.
void checkOffersAreNew(const Sight& s, QStringList& broken) {
    if (!s.choiceEnabled) return;
    const QHash<QString, Level> held = heldLevels(s);
    for (const QString& item : s.choiceItems) {
        const Offer offer = offerOf(item, s.choiceHeading);
        const auto holding = held.constFind(offer.subject);
        if (!offer.level || holding == held.constEnd() || *holding > *offer.level) continue;
        // One arg call with all the texts fills the places at once, so a "%1" inside an item is
        // not replaced in turn.
        broken << QStringLiteral("the choice box offers %1 under %2 while the plan holds %3 at %4")
                      .arg(quoted(item), quoted(s.choiceHeading), quoted(offer.subject), levelName(*holding));
    }
}

void checkInstructionShown(const Sight& s, QStringList& broken) {
    for (const QString& line : s.instruction)
        if (!line.trimmed().isEmpty()) return;
    broken << QStringLiteral("the instruction field is empty");
}

// Four states: an empty band with the box disabled is not judged; a full band with the box
// disabled needs Print enabled; a partly filled band, or an enabled box, needs it disabled.
void checkPrintWhenFinished(const Sight& s, QStringList& broken) {
    const auto used = [](const QString& block) { return !block.isEmpty(); };
    const bool bandEmpty = std::none_of(s.blocks.begin(), s.blocks.end(), used);
    if (!s.choiceEnabled && bandEmpty) return;  // no direction chosen since the start or the last area click
    const bool finished = !s.choiceEnabled && std::all_of(s.blocks.begin(), s.blocks.end(), used);
    if (s.printEnabled == finished) return;
    broken << (finished ? QStringLiteral("the plan is finished but Print is disabled")
                        : QStringLiteral("Print is enabled but the plan is not finished (choice box %1, blocks %2)")
                              .arg(s.choiceEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                   s.blocks.join(QLatin1Char('|'))));
}

// Equal lists give an empty text, so the joined differences are empty just when nothing differs.
QString difference(const char* what, const QStringList& before, const QStringList& after) {
    if (before == after) return {};
    return QStringLiteral("%1 %2 became %3\n")
        .arg(QLatin1String(what), before.join(QLatin1Char('|')), after.join(QLatin1Char('|')));
}

}  // namespace

// The order of the checks is the order in which broken rules are reported.
QStringList brokenRules(const Sight& sight) {
    QStringList broken;
    checkNoSubjectTwice(sight, broken);
    checkOffersAreNew(sight, broken);
    checkInstructionShown(sight, broken);
    checkPrintWhenFinished(sight, broken);
    return broken;
}

// Compares the three plan rows, the offered items in their order and whether the choice box is
// enabled. The block band and the heading are not compared.
QString undoMismatch(const Sight& beforePick, const Sight& afterUndo) {
    // The open third subject becomes one of the direction's: its pick writes nothing for undo.
    if (beforePick.choiceHeading == fagmosaik::toQString(fagmosaik::stepRow(fagmosaik::Step::ThirdSubject).heading))
        return {};
    QString mismatch = difference("A row", beforePick.planA, afterUndo.planA) +
                       difference("B row", beforePick.planB, afterUndo.planB) +
                       difference("C row", beforePick.planC, afterUndo.planC) +
                       difference("choice box", beforePick.choiceItems, afterUndo.choiceItems);
    if (beforePick.choiceEnabled != afterUndo.choiceEnabled) mismatch += QStringLiteral("choice box enabled changed\n");
    // Takes off the line break that ends the last difference.
    return mismatch.trimmed();
}

}  // namespace randomwalk
