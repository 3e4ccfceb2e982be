#include "Driver.h"

#include "Dump.h"
#include "Json.h"
#include "Modals.h"
#include "catalogue/Text.h"
#include "ui/Controls.h"
#include "ui/Studieretning.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <cstring>
#include <optional>
#include <utility>

namespace driver {

using namespace fagmosaik;

std::optional<QStringList> splitWords(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < line.size() &&
                (line[i + 1] == QLatin1Char('"') || line[i + 1] == QLatin1Char('\\'))) {
                word += line[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words << word;
    return words;
}

Driver::Driver(TBasisForm& window) : m_window(window), m_modals(std::make_unique<ModalWatcher>(&window)) {}

Driver::~Driver() = default;

int Driver::run(const QStringList& lines) {
    settle();
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const auto words = splitWords(line);
        if (!words) {
            fail(QStringLiteral("unterminated quote: %1").arg(line));
            return 1;
        }
        if (!perform(*words)) return 1;
        if (!m_window.isVisible()) {
            // The program has ended (Afslut or the close button): nothing is left to drive.
            emitLine(JsonObject().str("ended", m_window.objectName()).text());
            return 0;
        }
    }
    return 0;
}

bool Driver::perform(const QStringList& words) {
    if (!execute(words)) return false;
    settle();
    if (m_modals->failed()) return fail(m_modals->failure());
    return true;
}

void Driver::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool Driver::fail(const QString& message) {
    emitLine(JsonObject().str("error", message).text());
    return false;
}

void Driver::refuse(const QString& command, const QString& name, const QString& reason) {
    JsonObject o;
    o.str("refused", command).str("name", name);
    if (!reason.isEmpty()) o.str("reason", reason);
    emitLine(o.text());
}

QWidget* Driver::control(const QString& name) {
    return findControl(m_window.clientArea(), name);
}

bool Driver::execute(const QStringList& words) {
    const QString command = words.front();
    const QStringList args = words.mid(1);
    auto needs = [&](qsizetype count) {
        if (args.size() == count) return true;
        fail(QStringLiteral("%1 takes %2 argument(s): %3").arg(command).arg(count).arg(words.join(QLatin1Char(' '))));
        return false;
    };
    if (command == QLatin1String("click")) return needs(1) && click(args[0]);
    if (command == QLatin1String("press")) return needs(1) && press(args[0]);
    if (command == QLatin1String("release")) return needs(1) && release(args[0]);
    if (command == QLatin1String("select")) return needs(2) && select(args[0], args[1]);
    if (command == QLatin1String("type")) return needs(2) && type(args[0], args[1]);
    if (command == QLatin1String("key")) return needs(2) && key(args[0], args[1]);
    if (command == QLatin1String("menu")) return needs(1) && menu(args[0]);
    if (command == QLatin1String("dump")) return dump(args);
    if (command == QLatin1String("grab")) return needs(1) && grab(args[0]);
    if (command == QLatin1String("answer")) {
        QString error;
        auto answer = parseAnswer(args, error);
        if (!answer) return fail(error);
        m_modals->queue(std::move(*answer));
        return true;
    }
    return fail(QStringLiteral("unknown command: %1").arg(command));
}

bool Driver::unknownControl(const QString& name) {
    return fail(QStringLiteral("unknown control: %1").arg(name));
}

// The mouse reaches only what is shown inside the window.
bool Driver::click(const QString& name) {
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    if (!inView(w, m_window.clientArea())) {
        refuse(QStringLiteral("click"), name, QStringLiteral("not in view"));
        return true;
    }
    QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

bool Driver::press(const QString& name) {
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    if (!inView(w, m_window.clientArea())) {
        refuse(QStringLiteral("press"), name, QStringLiteral("not in view"));
        return true;
    }
    m_pressed = w;
    QTest::mousePress(w, Qt::LeftButton);
    return true;
}

bool Driver::release(const QString& name) {
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    // The pressed control keeps the mouse until the button is released.
    QWidget* target = m_pressed ? m_pressed.data() : w;
    const QPoint at = target->mapFromGlobal(w->mapToGlobal(w->rect().center()));
    m_pressed = nullptr;
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    return true;
}

bool Driver::select(const QString& name, const QString& item) {
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo) return fail(QStringLiteral("not a combo box: %1").arg(name));
    if (!combo->isEnabled()) {
        refuse(QStringLiteral("select"), name, QStringLiteral("disabled"));
        return true;
    }
    if (!inView(w, m_window.clientArea())) {
        refuse(QStringLiteral("select"), name, QStringLiteral("not in view"));
        return true;
    }
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        refuse(QStringLiteral("select"), name, QStringLiteral("no such item"));
        return true;
    }
    // As a user: open the list, bring the item into view and click it.
    combo->showPopup();
    settle();
    QAbstractItemView* view = combo->view();
    const QModelIndex modelIndex = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(modelIndex);
    settle();
    // The visible part of the item: with a large font its text runs wider than the list.
    const QPoint at = view->visualRect(modelIndex).intersected(view->viewport()->rect()).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return true;
}

bool Driver::type(const QString& name, const QString& text) {
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // Each character arrives as a key press that carries it as its text, as an
    // input method delivers Greek, emoji or a combining accent; QTest's own
    // key codes cover printable Latin-1 only. A control character (pasted, say)
    // comes as a key Qt does not know, carrying the character.
    for (const char32_t c : text.toUcs4()) {
        if (c <= 0xFF && !isControlCharacter(c)) {
            QTest::keyClick(w, static_cast<char>(c));
            continue;
        }
        const QString typed = QString::fromUcs4(&c, 1);
        const auto keyCode = isControlCharacter(c) ? Qt::Key_unknown : static_cast<Qt::Key>(QChar::toUpper(c));
        QTest::sendKeyEvent(QTest::Press, w, keyCode, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, keyCode, typed, Qt::NoModifier);
    }
    QTest::keyClick(w, Qt::Key_Return);
    return true;
}

bool Driver::key(const QString& name, const QString& keyName) {
    static const std::pair<const char*, Qt::Key> Keys[] = {
        {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down}, {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab}, {"Space", Qt::Key_Space}, {"F10", Qt::Key_F10},
    };
    QWidget* w = control(name);
    if (!w) return unknownControl(name);
    Qt::KeyboardModifiers modifiers;
    QString rest = keyName;
    for (const auto& [prefix, modifier] : {std::pair{"Ctrl+", Qt::ControlModifier}, std::pair{"Alt+", Qt::AltModifier}})
        if (rest.startsWith(QLatin1String(prefix))) {
            modifiers |= modifier;
            rest = rest.mid(static_cast<qsizetype>(std::strlen(prefix)));
        }
    std::optional<Qt::Key> qtKey;
    for (const auto& [keyText, k] : Keys)
        if (rest == QLatin1String(keyText)) qtKey = k;
    if (rest.size() == 1 && rest[0].toUpper() >= QLatin1Char('A') && rest[0].toUpper() <= QLatin1Char('Z'))
        qtKey = static_cast<Qt::Key>(Qt::Key_A + (rest[0].toUpper().unicode() - u'A'));
    if (!qtKey) return fail(QStringLiteral("unknown key: %1").arg(keyName));
    // A combo box's open list holds the keyboard until it closes.
    auto* combo = qobject_cast<QComboBox*>(w);
    if (combo && combo->view()->isVisible()) {
        QTest::keyClick(combo->view(), *qtKey, modifiers);
        return true;
    }
    // Keys reach the active window only; a modal dialog may have left none active.
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, *qtKey, modifiers);
    return true;
}

bool Driver::menu(const QString& name) {
    QAction* action = nullptr;
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        QAction* a = m_window.menuAction(static_cast<Menu>(i));
        if (a && a->objectName() == name) action = a;
    }
    if (!action) return fail(QStringLiteral("unknown menu item: %1").arg(name));
    // The item is reachable only through enabled menus.
    bool reachable = true;
    for (QAction* a = action; a;) {
        if (!a->isEnabled() || !a->isVisible()) reachable = false;
        const QString parentName = a->property("parentName").toString();
        QAction* parent = nullptr;
        for (std::size_t i = 0; i < MenuItemCount; ++i) {
            QAction* p = m_window.menuAction(static_cast<Menu>(i));
            if (p && p->objectName() == parentName) parent = p;
        }
        a = parent;
    }
    if (!reachable) {
        refuse(QStringLiteral("menu"), name);
        return true;
    }
    if (action->menu()) return fail(QStringLiteral("menu item opens a submenu only: %1").arg(name));
    action->trigger();
    return true;
}

bool Driver::dump(const QStringList& names) {
    QWidget* client = m_window.clientArea();
    if (names.isEmpty()) {
        emitLine(dumpMainWindow(m_window));
        for (QWidget* w : controlsOf(client)) emitLine(dumpControl(w, client));
        for (std::size_t i = 0; i < MenuItemCount; ++i)
            emitLine(dumpMenuItem(m_window.menuAction(static_cast<Menu>(i))));
        return true;
    }
    for (const QString& name : names) {
        if (name == m_window.objectName()) {
            emitLine(dumpMainWindow(m_window));
            continue;
        }
        if (QWidget* w = control(name)) {
            emitLine(dumpControl(w, client));
            continue;
        }
        QAction* item = nullptr;
        for (std::size_t i = 0; i < MenuItemCount; ++i)
            if (m_window.menuAction(static_cast<Menu>(i))->objectName() == name)
                item = m_window.menuAction(static_cast<Menu>(i));
        if (!item) return unknownControl(name);
        emitLine(dumpMenuItem(item));
    }
    return true;
}

bool Driver::grab(const QString& path) {
    const QPixmap picture = m_window.grab();
    if (!picture.save(path, "PNG")) return fail(QStringLiteral("cannot write %1").arg(path));
    emitLine(JsonObject()
                 .str("grab", path)
                 .integer("width", picture.width())
                 .integer("height", picture.height())
                 .integer("clientTop", m_window.clientArea()->mapTo(&m_window, QPoint(0, 0)).y())
                 .text());
    return true;
}

}  // namespace driver
