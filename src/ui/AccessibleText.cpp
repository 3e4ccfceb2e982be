#include "AccessibleText.h"

#include "QtText.h"

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace fagmosaik {

namespace {

struct Slot {
    QString title;  // "A-niveau, fag 2", "Valgblok B 1"
    bool block = false;
};

// A plan field by its row and place, a block by its row letter and number.
std::optional<Slot> slotOf(Ctl id) {
    static constexpr std::pair<std::span<const Ctl>, char> PlanRows[] = {
        {PlanRowA, 'A'}, {PlanRowB, 'B'}, {PlanRowC, 'C'}};
    for (const auto& [row, letter] : PlanRows) {
        const auto at = std::find(row.begin(), row.end(), id);
        if (at != row.end())
            return Slot{QStringLiteral("%1-niveau, fag %2").arg(QLatin1Char(letter)).arg(at - row.begin() + 1)};
    }
    static constexpr std::tuple<Ctl, char, int> Blocks[] = {
        {Ctl::ABlok1Edit, 'A', 1}, {Ctl::ABlok2Edit, 'A', 2}, {Ctl::BBlok1Edit, 'B', 1}, {Ctl::BBlok2Edit, 'B', 2},
        {Ctl::BBlok3Edit, 'B', 3}, {Ctl::CBlok1Edit, 'C', 1}, {Ctl::CBlok2Edit, 'C', 2}, {Ctl::CBlok3Edit, 'C', 3},
    };
    for (const auto& [block, letter, number] : Blocks)
        if (block == id) return Slot{QStringLiteral("Valgblok %1 %2").arg(QLatin1Char(letter)).arg(number), true};
    return std::nullopt;
}

// What a plan field's colours say. A field that holds nothing of the pupil's
// shows the window colour with black text, so a setting equal to those says nothing.
QStringList planMeanings(const Session& session, Ctl id) {
    if (session.window()[id].text.empty()) return {};
    const Appearance& colours = session.colours();
    const Colour fill = session.window()[id].colour;
    const Colour ink = session.window().effectiveFont(id).colour;
    QStringList meanings;
    if (fill == colours.DirectionSubjectColour && fill != clWindow) meanings << QStringLiteral("studieretningsfag");
    if (ink == colours.ElectiveTextColour && ink != clBlack) meanings << QStringLiteral("eget valg");
    return meanings;
}

// What a block's fill says: free, reserved for a natural science, or whose it is.
QString blockMeaning(const Session& session, Ctl id) {
    const Appearance& colours = session.colours();
    const Control& block = session.window()[id];
    if (block.text.empty())
        return block.colour == colours.ScienceSubjectColour && block.colour != colours.ElectiveBlockColour
                   ? QStringLiteral("reserveret til naturvidenskabeligt fag")
                   : QStringLiteral("ledig");
    if (block.colour == colours.DirectionSubjectColour) return QStringLiteral("studieretningsfag");
    if (block.colour == colours.ScienceSubjectColour) return QStringLiteral("naturvidenskabeligt fag");
    if (block.colour == colours.ElectiveBlockColour) return QStringLiteral("valgfag");
    return {};
}

AccessibleText slotText(const Session& session, Ctl id, const Slot& slot) {
    const QString text = toQString(session.window()[id].text);
    const QStringList meanings = slot.block ? QStringList{blockMeaning(session, id)} : planMeanings(session, id);
    QStringList said;
    if (!text.isEmpty()) said << text;
    for (const QString& meaning : meanings)
        if (!meaning.isEmpty() && !said.contains(meaning)) said << meaning;
    if (said.isEmpty()) said << QStringLiteral("ledig");
    const QString description = meanings.join(QStringLiteral(", "));
    return {slot.title + QStringLiteral(": ") + said.join(QStringLiteral(", ")), description};
}

QString textOf(const Session& session, Ctl id) {
    return toQString(session.window()[id].text);
}

}  // namespace

AccessibleText accessibleTextOf(const Session& session, Ctl id) {
    if (const auto slot = slotOf(id)) return slotText(session, id, *slot);
    switch (id) {
    case Ctl::StudieretningComboBox:
        return {textOf(session, Ctl::Label4), {}};
    case Ctl::ComboBox: {
        // Before the first choice its heading is empty.
        const QString heading = textOf(session, Ctl::Label2);
        return {heading.isEmpty() ? QStringLiteral("Fagvalg") : heading,
                memoText(session.window()[Ctl::Memo].lines).trimmed()};
    }
    case Ctl::Memo:
        return {QStringLiteral("Instruks"), {}};
    case Ctl::Memo2:
        return {QStringLiteral("Forklaring til valgblokkene"), {}};
    case Ctl::GroupBox1:
        return {QStringLiteral("Områder"), {}};
    case Ctl::GrundEdit1:
        return {QStringLiteral("Grundforløb, linje 1"), {}};
    case Ctl::GrundEdit2:
        return {QStringLiteral("Grundforløb, linje 2"), {}};
    default:
        // Labels, group boxes, panels, the grid's row labels and the legend say their text.
        return {textOf(session, id).trimmed(), {}};
    }
}

}  // namespace fagmosaik
