/*
 * Copies what the main window's widgets show into a plain Sight value, which stays as it was when
 * the window changes, so that two moments can be compared. The helpers turn single kinds of
 * control into text; look calls them and then asks the menu and the controls what a user could
 * reach. It takes the window as const and keeps nothing between calls.
 */
#include "Sight.h"

#include "driver/Dump.h"
#include "engine/BlockSlots.h"
#include "ui/Studieretning.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace randomwalk {

using namespace fagmosaik;

namespace {

QString editText(const TBasisForm& window, Ctl id) {
    // The cast is unchecked: id must name a line edit that this window has.
    return static_cast<const QLineEdit*>(window.control(id))->text();
}

template <std::size_t N>
QStringList shownTexts(const TBasisForm& window, const std::array<Ctl, N>& row) {
    QStringList texts;
    // isHidden asks about the field's own state, so a field whose parent is not shown yet still
    // counts as shown.
    for (Ctl id : row)
        if (!window.control(id)->isHidden()) texts << editText(window, id);
    return texts;
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

}  // namespace

Sight look(const TBasisForm& window) {
    Sight s;
    s.planA = shownTexts(window, PlanRowA);
    s.planB = shownTexts(window, PlanRowB);
    s.planC = shownTexts(window, PlanRowC);
    const auto* directions = static_cast<const QComboBox*>(window.control(Ctl::StudieretningComboBox));
    s.directionItems = itemsOf(directions);
    s.directionEnabled = directions->isEnabled();
    s.choiceHeading = static_cast<const QLabel*>(window.control(Ctl::Label2))->text();
    const auto* choices = static_cast<const QComboBox*>(window.control(Ctl::ComboBox));
    s.choiceItems = itemsOf(choices);
    s.choiceEnabled = choices->isEnabled();
    // The order of BlockSlots decides which index a field gets in blocks.
    for (const BlockSlot& slot : BlockSlots) s.blocks << editText(window, slot.edit);
    s.instruction = driver::memoLines(static_cast<const QPlainTextEdit*>(window.control(Ctl::Memo)));
    s.printEnabled = window.menuAction(Menu::Print1)->isEnabled();
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const QAction* item = window.menuAction(static_cast<Menu>(i));
        if (item->isEnabled() && item->isVisible() && !item->menu()) s.menuCommands << item->objectName();
    }
    for (std::size_t i = 1; i < ControlCount; ++i) {
        const QWidget* control = window.control(static_cast<Ctl>(i));
        if (!control) continue;  // a control this window does not have
        if (driver::inView(control, window.clientArea())) s.controlsInView << control->objectName();
    }
    return s;
}

}  // namespace randomwalk
