#pragma once
// The random walk's choices: the next user action, chosen from what the window
// shows now, and the answers to the modal windows the program opens. Hostile
// input is part of the mix: markup, control characters, Greek, emoji,
// combining accents, right-to-left text, a text of 100,000 characters, fonts
// of 1 and 100,000 points and of families that do not exist. The same seed
// gives the same choices on the same window, so a walk can be replayed.

#include "Sight.h"
#include "driver/Modals.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <random>

namespace randomwalk {

class Chooser {
public:
    // outDir: where printouts are written.
    Chooser(std::uint64_t seed, QString outDir);

    // A driver command (as words). afterPick: the previous action was a pick
    // that was taken, so an undo now is worth checking.
    QStringList nextAction(const Sight& sight, bool afterPick);
    // The answer to a modal window of the kind; nothing cancels it.
    std::optional<driver::Answer> answer(driver::ModalKind kind);

private:
    std::size_t below(std::size_t n);
    bool chance(std::size_t inN) { return below(inN) == 0; }
    template <class List>
    const typename List::value_type& any(const List& list) {
        return list[static_cast<qsizetype>(below(static_cast<std::size_t>(list.size())))];
    }
    QString hostileText(bool typed);
    QStringList fontAnswer();

    std::mt19937_64 m_random;
    QString m_outDir;
    int m_printouts = 0;
};

}  // namespace randomwalk
