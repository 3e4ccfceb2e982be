/*
 * Turns live widgets into the JSON text of the report lines, reading palette, font, text and state
 * straight from Qt at the moment of the call. controlsOf walks the widget tree for widgets marked
 * with a kind, and findControl searches that same list by name. dumpControl writes the members
 * shared by each control first, then adds those of the first widget type that matches. The
 * functions here return text or pointers and keep no state, so a pointer or dump is good only
 * until the window changes.
 */
#include "Dump.h"

#include "Json.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/Studieretning.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace driver {

using namespace fagmosaik;

namespace {

// Without the property toString() gives an empty string, which controlsOf and parentName read as
// "not a control".
QString kindOf(const QObject* object) {
    return object->property("kind").toString();
}

// Reads the Active colour group, so the reported colour does not change when the window loses
// activation or the control is disabled.
QString colourOf(const QWidget* w, QPalette::ColorRole role) {
    return colourName(toColour(w->palette().color(QPalette::Active, role)));
}

// textRole has to be the role this widget type paints its text with, because the same palette
// holds a different colour for each role.
QString fontOf(const QWidget* w, QPalette::ColorRole textRole) {
    const QFont f = w->font();
    QStringList style;
    if (f.bold()) style << QStringLiteral("bold");
    if (f.italic()) style << QStringLiteral("italic");
    if (f.underline()) style << QStringLiteral("underline");
    if (f.strikeOut()) style << QStringLiteral("strikeout");
    return JsonObject()
        .str("name", f.family())
        .integer("size", pointsOf(f))
        .raw("style", jsonStringArray(style))
        .str("colour", colourOf(w, textRole))
        .text();
}

// Climbs past parents without a kind to the nearest one that has it; the name is empty when the
// climb runs out of parents.
QString parentName(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    while (parent && kindOf(parent).isEmpty()) parent = parent->parentWidget();
    return parent ? parent->objectName() : QString();
}

}  // namespace

// The closing line break ends the last line and starts no new one: "a\nb\n" gives a and b, and a
// lone "\n" gives one empty line. Empty text returns early because split() would make one empty
// line of it.
QStringList memoLines(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// A child without a kind is skipped together with its whole subtree, so a control is found only
// when each widget between it and root has a kind too. Child windows such as dialogs are left out,
// since they are not part of root's own surface.
QList<QWidget*> controlsOf(QWidget* root) {
    QList<QWidget*> result;
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || kindOf(w).isEmpty()) continue;
        result << w;
        result << controlsOf(w);
    }
    return result;
}

// When names repeat, the first in depth-first order wins.
QWidget* findControl(QWidget* root, const QString& name) {
    for (QWidget* w : controlsOf(root))
        if (w->objectName() == name) return w;
    return nullptr;
}

// client must be an ancestor of the control, as mapTo() requires. In a client 300 wide, a control
// at left 240 and 60 wide still fits, while one at left 250 reaches 310 and is out of view.
bool inView(const QWidget* control, const QWidget* client) {
    if (!control->isVisibleTo(client)) return false;
    const QRect area(control->mapTo(client, QPoint(0, 0)), control->size());
    return client->rect().contains(area);
}

QString dumpControl(QWidget* w, QWidget* client) {
    const QString kind = kindOf(w);
    JsonObject o;
    o.str("name", w->objectName()).str("kind", kind).str("parent", parentName(w));
    o.integer("left", w->x()).integer("top", w->y()).integer("width", w->width()).integer("height", w->height());
    // "visible" is the control's own flag: a control that was not hidden itself reports true
    // inside a hidden parent, while inView is false there.
    o.boolean("visible", !w->isHidden()).boolean("inView", inView(w, client)).boolean("enabled", w->isEnabled());
    // Only the control holding the keyboard focus says so.
    if (w->hasFocus()) o.boolean("focus", true);
    // What a screen reader says about the control.
    o.str("accessibleName", w->accessibleName());
    if (!w->accessibleDescription().isEmpty()) o.str("accessibleDescription", w->accessibleDescription());

    // The first matching cast wins, so a subclass must be tested before its base class. A type
    // that matches no branch keeps just the members above. Fields and lists take their background
    // from Base, labels, groups and panels from Window.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        o.str("caption", label->text());
        o.str("colour", colourOf(w, QPalette::Window)).raw("font", fontOf(w, QPalette::WindowText));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        o.boolean("readOnly", edit->isReadOnly()).str("text", edit->text());
        o.str("colour", colourOf(w, QPalette::Base)).raw("font", fontOf(w, QPalette::Text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        o.boolean("readOnly", memo->isReadOnly()).raw("lines", jsonStringArray(memoLines(memo)));
        o.str("colour", colourOf(w, QPalette::Base)).raw("font", fontOf(w, QPalette::Text));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        // currentRow() is -1 when no row is current.
        o.raw("items", jsonStringArray(items)).integer("selected", list->currentRow());
        o.str("colour", colourOf(w, QPalette::Base)).raw("font", fontOf(w, QPalette::Text));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        o.str("text", combo->currentText()).raw("items", jsonStringArray(items));
        o.integer("dropDownCount", combo->maxVisibleItems());
        o.str("colour", colourOf(w, QPalette::Base)).raw("font", fontOf(w, QPalette::Text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        o.str("caption", group->title());
        o.str("colour", colourOf(w, QPalette::Window)).raw("font", fontOf(w, QPalette::WindowText));
    } else if (auto* panel = qobject_cast<TPanel*>(w)) {
        o.str("caption", panel->caption());
        o.str("colour", colourOf(w, QPalette::Window)).raw("font", fontOf(w, QPalette::WindowText));
        o.str("bevel", panel->lowered() ? QStringLiteral("lowered") : QStringLiteral("raised"));
        if (panel->isCheckable()) o.boolean("checked", panel->isChecked());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        o.str("caption", button->text()).boolean("default", button->isDefault());
        o.raw("font", fontOf(w, QPalette::ButtonText));
    }
    return o.text();
}

// Width and height are the client area plus the frame sizes declared by TBasisForm, not the frame
// the window system draws; left and top do come from the real frame.
QString dumpMainWindow(const TBasisForm& window) {
    const QWidget* client = window.clientArea();
    JsonObject o;
    o.str("name", window.objectName()).str("kind", QStringLiteral("window"));
    o.integer("left", window.frameGeometry().left()).integer("top", window.frameGeometry().top());
    o.integer("width", client->width() + TBasisForm::FrameWidth);
    o.integer("height", client->height() + TBasisForm::FrameHeight);
    o.boolean("visible", window.isVisible()).boolean("enabled", window.isEnabled());
    o.str("caption", captionOfTitleText(window.windowTitle()));
    o.str("colour", colourOf(client, QPalette::Window)).raw("font", fontOf(client, QPalette::WindowText));
    return o.text();
}

// The parent comes from a dynamic property on the action and is empty when that is not set.
QString dumpMenuItem(const QAction* action) {
    return JsonObject()
        .str("name", action->objectName())
        .str("kind", QStringLiteral("menuitem"))
        .str("parent", action->property("parentName").toString())
        .str("caption", captionOfMenuText(action->text()))
        .boolean("visible", action->isVisible())
        .boolean("enabled", action->isEnabled())
        .text();
}

}  // namespace driver
