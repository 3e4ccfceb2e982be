/*
 * Supplies Qt's accessibility system with interfaces for the program's panels and combo boxes.
 * Constructing a TPanel or TComboBox installs the factory controlInterface, which Qt then asks, by
 * class name, when a control's interface is first needed; a null answer leaves the object to Qt.
 * The interfaces keep no state of their own but read the live widget when called. Pressing a panel
 * or opening a list is queued on the widget, so the effect comes when the event loop gets to it,
 * after the call has returned.
 */
#include "AccessibleControls.h"

#include "Controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <vector>

namespace fagmosaik {

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (panel()->isCheckable()) {
            s.checkable = true;
            s.checked = panel()->isChecked();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; the caption stands in when there is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    // The press runs QAbstractButton::click, whose signals TPanel turns into mouseDown, clicked
    // and mouseUp, the order the mouse gives. TPanel's empty nextCheckState keeps the press from
    // flipping the checked state by itself.
    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // An action can be asked for by name even while actionNames leaves it out, hence the
        // second check.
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
    // The cast holds because controlInterface builds this class just for objects that Qt reports
    // under TPanel's class name.
    TPanel* panel() const { return static_cast<TPanel*>(widget()); }
};

class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    // The list and the text field, as Qt's own interface has them.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* childInterface) const override {
        const std::vector<QAccessibleInterface*> all = children();
        // Comparing pointers works because Qt caches one interface per object, so a freshly built
        // list holds the same pointers as before.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == childInterface) return static_cast<int>(i);
        return -1;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Opening the list picks nothing; queued, so that the call returns first.
        if (widget()->isEnabled()) QMetaObject::invokeMethod(combo(), &QComboBox::showPopup, Qt::QueuedConnection);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    // Built anew at each call, the list first, then the text field. A part without an interface is
    // skipped and the next moves up, so childCount, child and indexOfChild must share this order.
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo()->view())) all.push_back(list);
        if (combo()->lineEdit())
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(combo()->lineEdit()))
                all.push_back(field);
        return all;
    }
};

QAccessibleInterface* controlInterface(const QString& className, QObject* object) {
    // The casts below need a widget; null tells Qt to go on looking elsewhere.
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String(TComboBox::staticMetaObject.className()))
        return new ComboAccessible(static_cast<TComboBox*>(object));
    // Any other box the program names itself (a wish's level) keeps that name;
    // the boxes of Qt's own dialogs stay as Qt has them.
    if (className == QLatin1String(QComboBox::staticMetaObject.className()) &&
        !static_cast<QWidget*>(object)->accessibleName().isEmpty())
        return new ComboAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

// The static's initializer runs once, however many panels and combo boxes call this from their
// constructors.
void installControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace fagmosaik
