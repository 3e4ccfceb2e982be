#pragma once
// Answers the modal windows the program opens while a script runs. Every
// modal window that is shown is reported with one line and then answered,
// from a zero timer inside its own event loop, with the next queued answer
// (or cancelled when none is queued).

#include "engine/MainWindowModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace driver {

struct Answer {
    enum class What { Ok, Yes, No, Cancel, Text, Colour, Font, Print, Wishes };
    What what = What::Cancel;
    QString written;  // as the script wrote it, for the report
    QString text;     // Text: the text to type; Print: the PDF path
    fagmosaik::Colour colour = 0;
    fagmosaik::Font font;
    QStringList wishes;  // Wishes: "SUBJECT LEVEL" each, level A, B, C or – for none
    QString show;        // Wishes: the listed direction to show in the plan; empty to close with OK
};

// The kinds of modal window the watcher tells apart, as its report names them.
enum class ModalKind { Message, Confirm, Input, Colour, Font, Print, Window };

// Parses the arguments of an answer command; nothing when malformed.
std::optional<Answer> parseAnswer(const QStringList& args, QString& error);

class ModalWatcher : public QObject {
    Q_OBJECT
public:
    // main: the main window, which is not a modal window.
    explicit ModalWatcher(QWidget* main);
    ~ModalWatcher() override;

    void queue(Answer answer) { m_answers.push_back(std::move(answer)); }
    // Chooses the answer to a modal window when none is queued (else it is cancelled).
    using Answerer = std::function<std::optional<Answer>(ModalKind kind)>;
    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }
    // An answer that did not fit its window (reported as an error line).
    bool failed() const { return m_failed; }
    QString failure() const { return m_failure; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QWidget* window);

    QWidget* m_main;
    std::deque<Answer> m_answers;
    Answerer m_answerer;
    QList<QPointer<QWidget>> m_pending;
    bool m_failed = false;
    QString m_failure;
};

}  // namespace driver
