// Every text a window shows has the room to show all of it at the default
// fonts, in whatever font the machine has for the one asked for (Liberation
// Sans for Arial, say, which Qt measures a little wider). The windows are
// walked as the program starts them, in the states that fill them with their
// longest texts: every direction of the built-in school and of Vestkyst, each
// taken to its end with the longest item of every step, every menu item, and
// every modal window the program opens on the way.

#include "engine/Queries.h"
#include "profile/ProfileFile.h"
#include "profile/SchoolName.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialog.h"
#include "ui/Studieretning.h"
#include "ui/Valgfagsoversigt.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <climits>
#include <memory>
#include <ostream>
#include <vector>

using namespace fagmosaik;

namespace {

// A text that is wider (or, wrapped, taller) than the room its control draws it in.
struct Overflow {
    QString where;  // window/control
    QString text;
    int needed = 0;
    int room = 0;
    friend bool operator==(const Overflow&, const Overflow&) = default;
};

void PrintTo(const Overflow& o, std::ostream* os) {
    *os << o.where.toStdString() << " \"" << o.text.toStdString() << "\": needs " << o.needed << " px, has " << o.room;
}

// The style options Qt's own controls paint with, which they keep to themselves.
template <class Widget, class Option>
struct StyleOption : Widget {
    static Option of(const Widget* widget) {
        Option option;
        (widget->*&StyleOption::initStyleOption)(&option);
        return option;
    }
};
using PushButtonOption = StyleOption<QPushButton, QStyleOptionButton>;
using CheckBoxOption = StyleOption<QCheckBox, QStyleOptionButton>;
using RadioButtonOption = StyleOption<QRadioButton, QStyleOptionButton>;
using LineEditOption = StyleOption<QLineEdit, QStyleOptionFrame>;
using GroupBoxOption = StyleOption<QGroupBox, QStyleOptionGroupBox>;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class TextRoom {
public:
    // Measures every control of window that is shown with it.
    void measure(QWidget* window) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisibleTo(window)) continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                measureLabel(label);
            else if (auto* panel = qobject_cast<TPanel*>(w))
                measurePanel(panel);
            else if (auto* button = qobject_cast<QPushButton*>(w))
                buttonText(button, PushButtonOption::of(button), QStyle::SE_PushButtonContents);
            else if (auto* check = qobject_cast<QCheckBox*>(w))
                buttonText(check, CheckBoxOption::of(check), QStyle::SE_CheckBoxContents);
            else if (auto* radio = qobject_cast<QRadioButton*>(w))
                buttonText(radio, RadioButtonOption::of(radio), QStyle::SE_RadioButtonContents);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                measureEdit(edit);
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                measureGroup(group);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                measureMemo(memo);
        }
    }

    std::vector<Overflow> overflows;

private:
    static QString where(const QWidget* w) { return w->window()->objectName() + u'/' + w->objectName(); }

    void report(const QWidget* w, const QString& text, int needed, int room) {
        const Overflow o{where(w), text, needed, room};
        if (needed > room && std::find(overflows.begin(), overflows.end(), o) == overflows.end())
            overflows.push_back(o);
    }

    // The panel's caption, broken at blanks as the panel breaks it, within the whole panel.
    void measurePanel(const TPanel* panel) {
        if (panel->caption().isEmpty()) return;
        const QRect needed =
            QFontMetrics(panel->font()).boundingRect(panel->rect(), TPanel::CaptionFlags, panel->caption());
        report(panel, panel->caption(), needed.width(), panel->width());
        report(panel, panel->caption(), needed.height(), panel->height());
    }

    // A button's text, its '&' taken as a mnemonic, in the room the style leaves inside its margins.
    void buttonText(const QAbstractButton* b, const QStyleOptionButton& option, QStyle::SubElement contents) {
        if (b->text().isEmpty()) return;
        int needed = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).width();
        if (!b->icon().isNull()) needed += b->iconSize().width() + 4;
        report(b, b->text(), needed, b->style()->subElementRect(contents, &option, b).width());
    }

    void measureLabel(const QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty()) return;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(text);
            document.setDocumentMargin(0);
            if (label->wordWrap()) {
                document.setTextWidth(room.width());
                report(label, text, qCeil(document.size().height()), room.height());
            } else {
                report(label, text, qCeil(document.idealWidth()), room.width());
            }
            return;
        }
        const QFontMetrics metrics(label->font());
        const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
        if (label->wordWrap()) {
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), flags | Qt::TextWordWrap, text);
            report(label, text, wrapped.height(), room.height());
            // A word longer than the line runs past the label's edge.
            report(label, text, wrapped.width(), room.width());
        } else {
            const QSize needed = metrics.size(flags, text);
            report(label, text, needed.width(), room.width());
            report(label, text, needed.height(), room.height());
        }
    }

    // Qt scrolls a line edit's text once the text, one pixel and the cursor are
    // wider than its contents less the text margins and two pixels a side.
    void measureEdit(const QLineEdit* edit) {
        const QStyleOptionFrame option = LineEditOption::of(edit);
        const QRect contents = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        if (edit->text().isEmpty()) return;
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 2;
        if (needed > contents.width() - 4 && edit->isReadOnly() && offersWholeText(const_cast<QLineEdit*>(edit)))
            return;
        report(edit, edit->text(), needed, contents.width() - 4);
    }

    // A read-only field too narrow for its text shows all of it on taking the
    // focus, and a screen reader reads all of it as the field's value.
    static bool offersWholeText(QLineEdit* edit) {
        QWidget* before = QApplication::focusWidget();
        edit->activateWindow();
        edit->clearFocus();
        settle();
        edit->setFocus(Qt::TabFocusReason);
        // The tip holds the whole text as it opens (it may fade in, and goes with the focus).
        const bool shown = edit->hasFocus() && QToolTip::text() == edit->text();
        if (before && before != edit) before->setFocus(Qt::OtherFocusReason);
        settle();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(edit);
        return shown && spoken && spoken->text(QAccessible::Value) == edit->text();
    }

    // A memo that keeps its lines unbroken shows each of them within its viewport.
    void measureMemo(const QPlainTextEdit* memo) {
        if (memo->lineWrapMode() != QPlainTextEdit::NoWrap) return;
        const QFontMetrics metrics(memo->font());
        for (const QString& line : memo->toPlainText().split(u'\n'))
            report(memo, line, metrics.horizontalAdvance(line) + memo->cursorWidth(), memo->viewport()->width());
    }

    // The title stands between the group's side margins, as far in from the right as from the left.
    void measureGroup(const QGroupBox* group) {
        if (group->title().isEmpty()) return;
        const QStyleOptionGroupBox option = GroupBoxOption::of(group);
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        report(group, group->title(), QFontMetrics(group->font()).size(Qt::TextShowMnemonic, group->title()).width(),
               group->width() - 2 * label.left());
    }
};

// While it lives, every modal window the program opens is measured once it is
// shown and then closed as a cancel would close it.
class ModalMeasurer {
public:
    explicit ModalMeasurer(TextRoom& room) : m_room(room) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    int measured() const { return m_measured; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // One turn of its event loop first, so that it has laid out its texts.
        if (modal != m_seen) {
            m_seen = modal;
            return;
        }
        m_room.measure(modal);
        ++m_measured;
        m_seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    TextRoom& m_room;
    QTimer m_timer;
    QWidget* m_seen = nullptr;
    int m_measured = 0;
};

void trigger(TBasisForm& form, Menu item) {
    form.menuAction(item)->trigger();
    settle();
}

// Picks the item with the longest text, so that the plan fills with the longest names.
void pickLongest(QComboBox* box) {
    int longest = 0;
    for (int i = 1; i < box->count(); ++i)
        if (box->itemText(i).size() > box->itemText(longest).size()) longest = i;
    box->setCurrentIndex(longest);
}

// Every direction of every area, each taken to its end; the window measured at every step.
void walkEveryDirection(TBasisForm& form, TextRoom& room) {
    auto* directions = qobject_cast<QComboBox*>(form.control(Ctl::StudieretningComboBox));
    auto* choices = qobject_cast<QComboBox*>(form.control(Ctl::ComboBox));
    for (Ctl area : AreaPanels) {
        qobject_cast<TPanel*>(form.control(area))->click();
        settle();
        room.measure(&form);
        for (int d = 0; d < directions->count(); ++d) {
            directions->setCurrentIndex(d);
            form.StudieretningComboBoxClick();
            settle();
            room.measure(&form);
            for (int step = 0; step < 20 && !planFinished(form.session()) && choices->count() > 0; ++step) {
                pickLongest(choices);
                form.ComboBoxClick();
                settle();
                room.measure(&form);
            }
        }
    }
}

// The menu items that open a window or a dialog, or change what the window shows.
void triggerEveryMenuItem(TBasisForm& form, TextRoom& room) {
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu item = static_cast<Menu>(i);
        if (item == Menu::Luk1 || form.menuAction(item)->menu() || !form.menuAction(item)->isEnabled()) continue;
        trigger(form, item);
        room.measure(&form);
    }
}

TEST(TextRoom, EveryWindowOfTheBuiltInSchoolShowsItsWholeTexts) {
    const FagmosaikWindows windows = startFagmosaik();
    TBasisForm& form = *windows.BasisForm;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TextRoom room;
    ModalMeasurer modals(room);
    room.measure(&form);
    walkEveryDirection(form, room);
    ASSERT_TRUE(planFinished(form.session()));
    // The name box comes before the printout once the name is asked for.
    trigger(form, Menu::Slnavnpudskrifttil1);
    triggerEveryMenuItem(form, room);
    windows.OKBottomDlg->exec();
    EXPECT_GE(modals.measured(), 10);
    EXPECT_EQ(room.overflows, std::vector<Overflow>{});
}

// A second school, read from its file as a school's counsellor writes it: its own
// directions, area names and offer, in the windows that show them.
TEST(TextRoom, EveryWindowOfVestkystShowsItsWholeTexts) {
    const FagmosaikWindows builtIn = startFagmosaik();  // the program's look and font substitutes
    const ProfileReadResult read = readProfileFile(FAGMOSAIK_PROFILES_DIR "/vestkyst.toml");
    ASSERT_TRUE(read.document);
    ASSERT_TRUE(read.document->schoolName);
    const Text scrambledName = ScrambleText(read.document->schoolName->text).value_or(Text());
    const SchoolProfile profile = schoolProfileOf(*read.document, scrambledName);
    TBasisForm form(profile);
    const ColourSource colour = [&form] { return form.windowColour(); };
    auto* electives = new TValgfagsform(electiveLists(profile), colour, &form);
    auto* threeLanguages = new TOKBottomDlg(colour, &form);
    form.attachWindows(nullptr, electives, nullptr, threeLanguages);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TextRoom room;
    ModalMeasurer modals(room);
    walkEveryDirection(form, room);
    trigger(form, Menu::Filer1);
    EXPECT_GE(modals.measured(), 1);
    EXPECT_EQ(room.overflows, std::vector<Overflow>{});
}

}  // namespace
