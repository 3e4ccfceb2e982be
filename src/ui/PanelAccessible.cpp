/*
 * Presents a TPanel to assistive technology as a button. Once installPanelAccessibility has
 * registered the factory, Qt asks panelInterface for an interface by class name, and the one
 * returned reads caption, checked state and enabled state live from the panel.
 */
#include "PanelAccessible.h"

#include "Controls.h"

#include <QAccessibleWidget>

namespace fagmosaik {

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A panel that is not checkable reports neither flag, so it is not read out as an
        // unchecked button.
        if (panel()->isCheckable()) {
            s.checkable = true;
            s.checked = panel()->isChecked();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins; the caption is the fallback, since the base
        // class does not know of it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A client may still hold the press action's name from before the panel was disabled.
        if (!widget()->isEnabled()) return;
        // Queued, so that the screen reader's call returns before a handler
        // that opens a modal dialog runs.
        QMetaObject::invokeMethod(panel(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    TPanel* panel() const { return static_cast<TPanel*>(widget()); }
};

QAccessibleInterface* panelInterface(const QString& className, QObject* object) {
    // Qt tries the class names up the inheritance chain, so a subclass of TPanel matches here too
    // and the cast still holds. Returning null leaves the object to other factories.
    if (className == QLatin1String(TPanel::staticMetaObject.className()) && object && object->isWidgetType())
        return new PanelAccessible(static_cast<TPanel*>(object));
    return nullptr;
}

}  // namespace

void installPanelAccessibility() {
    // The static's initialiser runs on the first call only, so repeated calls are harmless.
    static const bool installed = [] {
        QAccessible::installFactory(panelInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace fagmosaik
