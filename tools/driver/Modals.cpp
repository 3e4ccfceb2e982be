/*
 * Watches the application for modal windows, reports each and operates it with an answer.
 * parseAnswer turns script words into an Answer, which waits in the watcher's queue. The event
 * filter notices a modal window being shown and schedules handle(), which classifies the window,
 * takes an answer, writes the report and then acts on the window's real buttons and fields. An
 * answer that does not suit the window closes it and sets the failure state that the owner can
 * read through failed() and failure().
 */
#include "Modals.h"

#include "Dump.h"
#include "Json.h"
#include "ui/Dialog.h"
#include "ui/FontDialog.h"
#include "ui/Onskeform.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace driver {

using namespace fagmosaik;

namespace {

// The pattern demands exactly eight hex digits, so the number fits 32 bits and the conversion
// cannot fail. Red is the low byte: $000000FF gives 0xFF, pure red.
std::optional<Colour> parseColour(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\$[0-9A-Fa-f]{8}$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    return static_cast<Colour>(text.mid(1).toUInt(nullptr, 16));
}

// A message box with a Yes button counts as a question, any other as a plain message. The static
// casts in handle() rely on this classification, so a kind must not be returned for a widget of
// another class.
ModalKind kindOf(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->button(QMessageBox::Yes) ? ModalKind::Confirm : ModalKind::Message;
    if (qobject_cast<QInputDialog*>(w)) return ModalKind::Input;
    if (qobject_cast<QColorDialog*>(w)) return ModalKind::Colour;
    if (qobject_cast<TFontDialog*>(w)) return ModalKind::Font;
    if (qobject_cast<QPrintDialog*>(w)) return ModalKind::Print;
    return ModalKind::Window;
}

QString kindName(ModalKind kind) {
    switch (kind) {
    case ModalKind::Message:
        return QStringLiteral("message");
    case ModalKind::Confirm:
        return QStringLiteral("confirm");
    case ModalKind::Input:
        return QStringLiteral("input");
    case ModalKind::Colour:
        return QStringLiteral("colour");
    case ModalKind::Font:
        return QStringLiteral("font");
    case ModalKind::Print:
        return QStringLiteral("print");
    case ModalKind::Window:
        return QStringLiteral("window");
    }
    return {};
}

// Sets the wishes in the wishes window as the pupil would, reports the answer it then
// shows, and shows the named direction in the plan or closes the window with OK.
// False when a wish or the direction is not in the window.
bool answerWishes(TOnskeform* form, const Answer& answer, QString& failure) {
    // The level is what follows the last blank, so a subject may hold blanks itself: "X Y B" looks
    // for the combo box "Onske_X Y" and the level B. A wish without a blank, an unknown subject
    // and an unknown level all end in the same failure; wishes set before it stay set.
    for (const QString& wish : answer.wishes) {
        const qsizetype blank = wish.lastIndexOf(QLatin1Char(' '));
        QComboBox* box = blank < 0 ? nullptr : form->findChild<QComboBox*>(QStringLiteral("Onske_") + wish.left(blank));
        const int index = box ? box->findText(wish.mid(blank + 1)) : -1;
        if (index < 0) {
            failure = QStringLiteral("answer wishes: no wish %1").arg(wish);
            return false;
        }
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(index);
    }
    // Written before either click below, while the form still shows the result of the wishes.
    emitLine(JsonObject()
                 .str("modal", QStringLiteral("answer"))
                 .str("name", form->objectName())
                 .raw("controls", jsonArray({dumpControl(form->ListBox1, form), dumpControl(form->Memo1, form)}))
                 .text());
    if (answer.show.isEmpty()) {
        QTest::mouseClick(form->OKButton, Qt::LeftButton);
        return true;
    }
    for (int row = 0; row < form->ListBox1->count(); ++row) {
        // The name must stand between ": " and " (", so one that is merely the start of a longer
        // name does not match: "Bio" does not pick a row with ": Biotek (". The first matching row
        // is taken.
        if (!form->ListBox1->item(row)->text().contains(QStringLiteral(": ") + answer.show + QStringLiteral(" (")))
            continue;
        form->ListBox1->setCurrentRow(row);
        QTest::mouseClick(form->VisButton, Qt::LeftButton);
        return true;
    }
    failure = QStringLiteral("answer wishes: %1 is not listed").arg(answer.show);
    return false;
}

// A click runs the button's own handlers as for a user. Without a button the dialog is ended
// directly, so fallback must not be null then.
void clickButton(QAbstractButton* button, QDialog* fallback, bool accept) {
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else if (accept)
        fallback->accept();
    else
        fallback->reject();
}

// Null when the dialog has no button box or the box lacks that button; clickButton copes with
// both.
QAbstractButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

}  // namespace

// Each path that returns nothing sets error first. args[0] is the kind of answer, so n counts that
// word as well as its arguments.
std::optional<Answer> parseAnswer(const QStringList& args, QString& error) {
    Answer a;
    // Joined with single blanks, without the quotes of the script, since the words were already
    // split.
    a.written = args.join(QLatin1Char(' '));
    if (args.isEmpty()) {
        error = QStringLiteral("answer needs what to answer");
        return std::nullopt;
    }
    const QString what = args[0];
    const qsizetype n = args.size();
    if (what == QLatin1String("ok") || what == QLatin1String("yes") || what == QLatin1String("no") ||
        what == QLatin1String("cancel")) {
        if (n != 1) {
            error = QStringLiteral("answer %1 takes no arguments").arg(what);
            return std::nullopt;
        }
        a.what = what == QLatin1String("ok")    ? Answer::What::Ok
                 : what == QLatin1String("yes") ? Answer::What::Yes
                 : what == QLatin1String("no")  ? Answer::What::No
                                                : Answer::What::Cancel;
        return a;
    }
    if (what == QLatin1String("text") || what == QLatin1String("print")) {
        if (n != 2) {
            error = QStringLiteral("answer %1 takes one argument").arg(what);
            return std::nullopt;
        }
        a.what = what == QLatin1String("text") ? Answer::What::Text : Answer::What::Print;
        a.text = args[1];
        return a;
    }
    if (what == QLatin1String("colour")) {
        const auto colour = n == 2 ? parseColour(args[1]) : std::nullopt;
        if (!colour) {
            error = QStringLiteral("answer colour takes one colour $00BBGGRR");
            return std::nullopt;
        }
        a.what = Answer::What::Colour;
        a.colour = *colour;
        return a;
    }
    if (what == QLatin1String("font")) {
        bool sizeOk = false;
        // n >= 3 means the kind, the family and the size are present. A size that is not a number
        // leaves sizeOk false and is refused like zero or a negative one.
        const int size = n >= 3 ? args[2].toInt(&sizeOk) : 0;
        if (!sizeOk || size <= 0) {
            error =
                QStringLiteral("answer font takes \"FAMILY\" SIZE [bold] [italic] [underline] [strikeout] [$00BBGGRR]");
            return std::nullopt;
        }
        a.what = Answer::What::Font;
        a.font.name = toText(args[1]);
        a.font.size = size;
        a.font.colour = clWindowText;
        // Style flags may come in any order, but a colour is accepted only as the last word:
        // "$000000FF bold" is refused at the colour as an unknown flag. Without a colour the font
        // keeps clWindowText.
        for (qsizetype i = 3; i < n; ++i) {
            const QString& flag = args[i];
            if (flag == QLatin1String("bold"))
                a.font.style.bold = true;
            else if (flag == QLatin1String("italic"))
                a.font.style.italic = true;
            else if (flag == QLatin1String("underline"))
                a.font.style.underline = true;
            else if (flag == QLatin1String("strikeout"))
                a.font.style.strikeout = true;
            else if (const auto colour = parseColour(flag); colour && i == n - 1)
                a.font.colour = *colour;
            else {
                error = QStringLiteral("answer font: unknown flag %1").arg(flag);
                return std::nullopt;
            }
        }
        return a;
    }
    if (what == QLatin1String("wishes")) {
        a.what = Answer::What::Wishes;
        // For wishes W1 W2 show D, n is 5 and showAt is 3: mid(1, 2) takes W1 and W2, and 3 equals
        // n - 2, so D is the direction. Without show, the length -1 takes all the remaining words.
        const qsizetype showAt = args.indexOf(QStringLiteral("show"));
        a.wishes = args.mid(1, showAt < 0 ? -1 : showAt - 1);
        if (showAt >= 0 && showAt != n - 2) {
            error = QStringLiteral("answer wishes: show takes one direction, last");
            return std::nullopt;
        }
        if (showAt >= 0) a.show = args[n - 1];
        return a;
    }
    error = QStringLiteral("unknown answer %1").arg(what);
    return std::nullopt;
}

// The filter sits on the application object so that it sees the events of dialogs the program
// creates later; the QApplication must therefore exist already.
ModalWatcher::ModalWatcher(QWidget* main) : m_main(main) {
    qApp->installEventFilter(this);
}

ModalWatcher::~ModalWatcher() {
    qApp->removeEventFilter(this);
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // m_pending keeps a window that is shown again before its timer fires from being handled
        // twice, which would use up a second answer.
        if (w->isWindow() && w->isModal() && w != m_main && !m_pending.contains(w)) {
            m_pending << w;
            QPointer<QWidget> guard(w);
            // With w as the timer's context the call is dropped if the window is destroyed first.
            // The delay lets the show finish, so the report reads a window that is already up.
            QTimer::singleShot(0, w, [this, guard] {
                if (guard) handle(guard);
            });
        }
    }
    // The event is passed on, so watching does not change how the window behaves.
    return QObject::eventFilter(watched, event);
}

void ModalWatcher::handle(QWidget* w) {
    // Taken off the list first, so that the same window object is handled again when it is shown a
    // second time.
    m_pending.removeAll(w);
    const ModalKind kind = kindOf(w);
    std::optional<Answer> answer;
    // Queued answers go before the answerer, in the order they were queued. An answer is used up
    // even when it turns out not to fit.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    } else if (m_answerer) {
        answer = m_answerer(kind);
    }

    JsonObject line;
    line.str("modal", kindName(kind)).str("name", w->objectName()).str("caption", captionOfTitleText(w->windowTitle()));
    if (auto* box = qobject_cast<QMessageBox*>(w)) line.str("text", box->text());
    if (auto* input = qobject_cast<QInputDialog*>(w)) line.str("text", captionOfMenuText(input->labelText()));
    // A window of no known dialog type is described through its marked controls, with the window
    // itself as the client area for inView.
    if (kind == ModalKind::Window) {
        line.str("colour", colourName(toColour(w->palette().color(QPalette::Active, QPalette::Window))));
        QStringList controls;
        for (QWidget* c : controlsOf(w)) controls << dumpControl(c, w);
        line.raw("controls", jsonArray(controls));
    }
    line.str("answer", answer ? answer->written : QStringLiteral("cancel (none queued)"));
    // The report goes out before the window is acted on, so it precedes the reports of any windows
    // that the answer opens.
    emitLine(line.text());

    auto* dialog = qobject_cast<QDialog*>(w);
    using W = Answer::What;
    const W what = answer ? answer->what : W::Cancel;
    // Closing the window lets its event loop end, so the caller waiting on it goes on. The failure
    // stays set, and a later one replaces its text.
    auto misfit = [&] {
        m_failed = true;
        m_failure = QStringLiteral("answer %1 does not fit a %2 window").arg(answer->written, kindName(kind));
        w->close();
    };
    // Handled ahead of the switch because it suits every kind. It also covers the case of no
    // answer, so the code below, misfit included, can rely on answer holding a value.
    if (what == W::Cancel) {
        w->close();
        return;
    }
    switch (kind) {
    case ModalKind::Message:
        if (what != W::Ok) return misfit();
        clickButton(static_cast<QMessageBox*>(w)->button(QMessageBox::Ok), dialog, true);
        return;
    case ModalKind::Confirm:
        if (what != W::Yes && what != W::No) return misfit();
        // kindOf found a Yes button, so that one exists; a box without a No button is rejected
        // directly instead.
        clickButton(static_cast<QMessageBox*>(w)->button(what == W::Yes ? QMessageBox::Yes : QMessageBox::No), dialog,
                    what == W::Yes);
        return;
    case ModalKind::Input: {
        if (what != W::Ok && what != W::Text) return misfit();
        auto* input = static_cast<QInputDialog*>(w);
        // With ok, the text already in the field is accepted unchanged.
        if (what == W::Text) input->setTextValue(answer->text);
        clickButton(dialogButton(w, QDialogButtonBox::Ok), dialog, true);
        return;
    }
    case ModalKind::Colour: {
        if (what != W::Ok && what != W::Colour) return misfit();
        auto* colours = static_cast<QColorDialog*>(w);
        // The colour is set before accept(), which takes the current one as the result; with ok
        // the dialog's own choice stands.
        if (what == W::Colour) colours->setCurrentColor(toQColor(answer->colour));
        colours->accept();
        return;
    }
    case ModalKind::Font: {
        if (what != W::Ok && what != W::Font) return misfit();
        auto* fonts = static_cast<TFontDialog*>(w);
        if (what == W::Font) fonts->setChosenFont(answer->font);
        fonts->accept();
        return;
    }
    case ModalKind::Print: {
        if (what != W::Ok && what != W::Print) return misfit();
        auto* print = static_cast<QPrintDialog*>(w);
        // ok accepts the dialog with the settings it came up with.
        if (what == W::Ok) {
            print->accept();
            return;
        }
        // As a user would: pick printing to a PDF file (Qt's dialog lists it
        // last) and type the path. accept() then sets the printer up from the
        // dialog's fields, skipping only the overwrite question of its OK button.
        auto* printers = w->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = w->findChild<QLineEdit*>(QStringLiteral("filename"));
        // All three conditions are needed: with an empty printer list the index below would be -1.
        if (printers && fileName && printers->count() > 0) {
            printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(answer->text);
            print->accept();
            return;
        }
        // A dialog without those fields: set the printer directly; done() keeps it as set.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(answer->text);
        print->done(QDialog::Accepted);
        return;
    }
    case ModalKind::Window:
        // For this dialog ok and yes both press OKBtn and no presses CancelBtn; any other answer
        // is a misfit.
        if (auto* yesNo = qobject_cast<TOKBottomDlg*>(w)) {
            if (what == W::Ok || what == W::Yes)
                QTest::mouseClick(yesNo->OKBtn(), Qt::LeftButton);
            else if (what == W::No)
                QTest::mouseClick(yesNo->CancelBtn(), Qt::LeftButton);
            else
                misfit();
            return;
        }
        // A wishes answer to any other window drops through to the misfit below, while this form
        // answered with ok, yes or no is simply closed.
        if (auto* wishes = qobject_cast<TOnskeform*>(w); wishes && what == W::Wishes) {
            QString failure;
            if (answerWishes(wishes, *answer, failure)) return;
            // answerWishes leaves the form open when it fails, so it is closed here to end its
            // event loop.
            m_failed = true;
            m_failure = failure;
            w->close();
            return;
        }
        // Other windows have no known buttons to press, so ok, yes and no have the same effect
        // here: the window is closed.
        if (what != W::Ok && what != W::Yes && what != W::No) return misfit();
        w->close();
        return;
    }
}

}  // namespace driver
