#pragma once
// Runs a script of user actions against the real main window and reports what
// the user sees, one JSON line per report. One command a line:
//   click|press|release NAME     the mouse on the centre of a control
//   select NAME "TEXT"           pick an item from a combo box's open list
//   type NAME "TEXT"             focus, replace the text by typing, Return
//   key NAME [Ctrl+][Alt+]Up|Down|Return|Escape|Tab|Space|F10|LETTER
//                                focus the control and press the key; while a
//                                combo box's list is open, the key goes to the list
//   menu NAME                    choose a menu item through enabled menus
//   answer ok|yes|no|cancel|text "T"|colour $00BBGGRR|font "F" SIZE [styles] [$colour]|print PATH
//   answer wishes ["SUBJECT LEVEL" ...] [show "DIRECTION"]
//                                queue the answer to the next modal window; wishes
//                                sets levels in the wishes window, reports its answer
//                                and shows the listed direction in the plan (or OK)
//   dump [NAME ...]              the window, its controls and menu, or the named ones
//   grab PATH                    a PNG of the window as shown
// The mouse reaches only controls in view; a refused action is reported, not
// an error. An unknown command or control name ends the run with exit code 1.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace fagmosaik {
class TBasisForm;
}

namespace driver {

class ModalWatcher;

// Splits a script line into words; a word in double quotes may hold blanks
// (\" and \\ inside quotes stand for " and \). Nothing when a quote is open.
std::optional<QStringList> splitWords(const QString& line);

class Driver {
public:
    explicit Driver(fagmosaik::TBasisForm& window);
    ~Driver();

    // Runs the script; returns the exit code (0 ran to its end, 1 error).
    int run(const QStringList& lines);
    // Runs one command, already split into words, as a script line runs and
    // lets the window settle; false after an error line was written.
    bool perform(const QStringList& words);
    // Answers the modal windows; a program that chooses answers itself sets its answerer here.
    ModalWatcher& modals() { return *m_modals; }

private:
    // False after an error line was written.
    bool execute(const QStringList& words);
    bool fail(const QString& message);
    bool unknownControl(const QString& name);
    void refuse(const QString& command, const QString& name, const QString& reason = {});
    QWidget* control(const QString& name);
    void settle();

    bool click(const QString& name);
    bool press(const QString& name);
    bool release(const QString& name);
    bool select(const QString& name, const QString& item);
    bool type(const QString& name, const QString& text);
    bool key(const QString& name, const QString& keyName);
    bool menu(const QString& name);
    bool dump(const QStringList& names);
    bool grab(const QString& path);

    fagmosaik::TBasisForm& m_window;
    std::unique_ptr<ModalWatcher> m_modals;
    // The control holding the mouse button, which gets the release wherever it happens.
    QPointer<QWidget> m_pressed;
};

}  // namespace driver
