/*
 * Draws the random walk's next user action and its answers to modal windows, both as words in the
 * driver's command form. An action comes from a weighted list built from what the sight shows; an
 * answer comes from shares fixed for each kind of window. Both take their numbers from the one
 * generator in m_random, so adding, dropping or reordering a draw changes what a given seed does
 * from there on. A seed replays a walk only while the window shows the same things.
 */
#include "Chooser.h"

#include <functional>
#include <utility>
#include <vector>

namespace randomwalk {

namespace {

using Words = QStringList;

// The control characters are joined on one by one: NUL inside the name, ESC before "[2J", then
// BEL, DEL and two from the range 0x80 to 0x9F. A reader that stops at NUL would see only "Ida".
QString withControls() {
    return QStringLiteral("Ida") + QChar(0) + QStringLiteral("Holm") + QChar(0x1B) + QStringLiteral("[2J") +
           QChar(0x07) + QChar(0x7F) + QChar(0x85) + QChar(0x9B);
}

// Texts a user may type or paste anywhere; none of them is a subject's name.
const QStringList& hostileTexts() {
    static const QStringList texts = {
        QStringLiteral("<b>fed</b> <i>skrå</i> <img src=\"x\"> &amp; &lt;"),
        withControls(),
        QStringLiteral("linje et\nlinje to\r\nlinje tre\tfane\u2028adskilt"),
        QStringLiteral("Αλφα βήτα γάμμα"),
        QStringLiteral("😀 🇩🇰 👨‍👩‍👧 👍🏽"),
        QStringLiteral("Cafe\u0301 e\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308"),
        QStringLiteral("עברית \u202Eomvendt\u202C tekst"),
        QString(),
        QStringLiteral("   "),
        QStringLiteral("%1 %n %s \\ \" ' [*] && &Fil"),
        QString(101, QChar(0xF8)),
    };
    return texts;
}

const QStringList Keys = {QStringLiteral("Up"),     QStringLiteral("Down"), QStringLiteral("Return"),
                          QStringLiteral("Escape"), QStringLiteral("Tab"),  QStringLiteral("Space")};

const QStringList AreaPanels = {QStringLiteral("NaturPanel"), QStringLiteral("SamfundsPanel"),
                                QStringLiteral("SprogligPanel"), QStringLiteral("KunstneriskPanel")};

// Afslut ends the program, which would end the walk.
const QString EndItem = QStringLiteral("Luk1");

}  // namespace

Chooser::Chooser(std::uint64_t seed, QString outDir) : m_random(seed), m_outDir(std::move(outDir)) {}

// The result lies in 0 to n - 1. For n = 0 it is 0 and no number is drawn, so such a call does not
// shift the sequence.
std::size_t Chooser::below(std::size_t n) {
    // Plain modulo: the same numbers with every standard library.
    return n == 0 ? 0 : static_cast<std::size_t>(m_random() % n);
}

// A dialog gets the 100,000 characters one time in six, otherwise an entry of hostileTexts. With
// typed set, the chance is not even drawn, so the two uses take different counts of numbers.
QString Chooser::hostileText(bool typed) {
    // Typing goes key by key, so the longest text only comes through a dialog.
    if (!typed && chance(6)) return QString(100'000, QLatin1Char('x'));
    return any(hostileTexts());
}

// Right after a taken pick, one call in three returns the undo at once, which gives the walk a
// pick and undo pair to compare. Otherwise the action is drawn by weight from the candidates that
// fit the sight.
QStringList Chooser::nextAction(const Sight& s, bool afterPick) {
    if (afterPick && chance(3)) return {QStringLiteral("click"), QStringLiteral("FortrydPanel")};

    // Each candidate holds a function, not finished words, so only the chosen one draws its item,
    // key or text. The functions capture locals by reference and must be called before this method
    // returns.
    std::vector<std::pair<std::size_t, std::function<Words()>>> candidates;
    auto offer = [&](std::size_t weight, std::function<Words()> make) { candidates.emplace_back(weight, make); };
    const QString choice = QStringLiteral("ComboBox");
    const QString directions = QStringLiteral("StudieretningComboBox");

    // With its weight of 30 this outweighs the other candidates together, which come to at most 26
    // while the choice box is enabled. The test for items matters because any() indexes the list.
    if (s.choiceEnabled && !s.choiceItems.isEmpty())
        offer(30, [&] { return Words{QStringLiteral("select"), choice, any(s.choiceItems)}; });
    // Starting over is rarer while choices remain, so that walks reach the late steps.
    const std::size_t restart = s.choiceEnabled ? 1 : 3;
    // The weight is 2 while choices remain and 6 once the choice box is disabled; the area click
    // below goes from 2 to 4 in the same way.
    if (s.directionEnabled && !s.directionItems.isEmpty())
        offer(2 * restart, [&] { return Words{QStringLiteral("select"), directions, any(s.directionItems)}; });
    offer(restart + 1, [&] { return Words{QStringLiteral("click"), any(AreaPanels)}; });
    offer(3, [&] { return Words{QStringLiteral("click"), QStringLiteral("FortrydPanel")}; });
    // A press without its release. The release is a candidate of its own, so other actions can
    // come between the two, and it may land on another control.
    offer(1, [&] { return Words{QStringLiteral("press"), QStringLiteral("FortrydPanel")}; });
    offer(1, [&] { return Words{QStringLiteral("release"), any(s.controlsInView)}; });
    // Words are built in braces, which C++ evaluates from left to right, so the box is drawn
    // before the key with every compiler.
    offer(3, [&] { return Words{QStringLiteral("key"), chance(2) ? choice : directions, any(Keys)}; });
    offer(3, [&] {
        const QString box = chance(2) ? choice : directions;
        // Now and then an offered item: typing it runs no handler either.
        const QStringList& items = box == choice ? s.choiceItems : s.directionItems;
        const QString text = !items.isEmpty() && chance(3) ? any(items) : hostileText(true);
        return Words{QStringLiteral("type"), box, text};
    });
    // A copy, since the sight must stay as it was seen. It has to live until the chosen function
    // has run, as the function refers to it.
    QStringList menuItems = s.menuCommands;
    menuItems.removeAll(EndItem);
    if (!menuItems.isEmpty()) offer(6, [&] { return Words{QStringLiteral("menu"), any(menuItems)}; });
    if (s.printEnabled) offer(3, [&] { return Words{QStringLiteral("menu"), QStringLiteral("Print1")}; });
    if (!s.controlsInView.isEmpty()) offer(2, [&] { return Words{QStringLiteral("click"), any(s.controlsInView)}; });

    // The roll walks down the weights. With weights 30, 2 and 2 first, a roll of 33 passes the
    // first and becomes 3, passes the second and becomes 1, and is below 2, so the third candidate
    // is made.
    std::size_t total = 0;
    for (const auto& c : candidates) total += c.first;
    std::size_t roll = below(total);
    for (const auto& [weight, make] : candidates) {
        if (roll < weight) return make();
        roll -= weight;
    }
    // The roll is below the total, so the loop has returned by now; this only gives the compiler a
    // value on the last path. Several candidates are offered without a condition, so the list is
    // not empty.
    return candidates.back().second();
}

// Builds a font answer in a fixed order: family, size, the styles, then the colour. Each style is
// drawn on its own with one chance in three, so none or all four may come.
QStringList Chooser::fontAnswer() {
    static const QStringList families = {
        QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),   QStringLiteral("Times New Roman"),
        QStringLiteral("Arial"),       QStringLiteral("Ingen sådan skrift"), QString(),
        QStringLiteral("😀"),           QStringLiteral("<b>Fed</b>"),         QString(300, QLatin1Char('W')),
        QStringLiteral("Αλφα"),
    };
    static const int sizes[] = {1, 2, 7, 12, 48, 200, 512, 100'000};
    static const QStringList styles = {QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline"),
                                       QStringLiteral("strikeout")};
    QStringList args = {QStringLiteral("font"), any(families), QString::number(sizes[below(std::size(sizes))])};
    for (const QString& style : styles)
        if (chance(3)) args << style;
    // Half of the answers carry a colour of 24 random bits, padded to eight hex digits: 255
    // becomes "$000000ff".
    if (chance(2)) args << QStringLiteral("$%1").arg(below(0x1000000), 8, 16, QLatin1Char('0'));
    return args;
}

// One roll from 0 to 19 sets the share of each answer, so a step of 1 in a limit is 5 percent. The
// roll is drawn before the kind is looked at, so every kind uses up at least one number.
std::optional<driver::Answer> Chooser::answer(driver::ModalKind kind) {
    using K = driver::ModalKind;
    const std::size_t roll = below(20);
    QStringList args;
    switch (kind) {
    case K::Message:
        args = {roll < 17 ? QStringLiteral("ok") : QStringLiteral("cancel")};
        break;
    // Yes and no get 8 rolls of 20 each, cancel the last 4.
    case K::Confirm:
        args = {roll < 8 ? QStringLiteral("yes") : roll < 16 ? QStringLiteral("no") : QStringLiteral("cancel")};
        break;
    case K::Window:
        args = {any(
            QStringList{QStringLiteral("ok"), QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("cancel")})};
        break;
    case K::Input:
        // Rolls 0 to 14 enter a text, 15 and 16 accept what the window already holds, 17 to 19
        // cancel.
        args = roll < 15   ? QStringList{QStringLiteral("text"), hostileText(false)}
               : roll < 17 ? QStringList{QStringLiteral("ok")}
                           : QStringList{QStringLiteral("cancel")};
        break;
    case K::Colour:
        args = roll < 14   ? QStringList{QStringLiteral("colour"),
                                       QStringLiteral("$%1").arg(below(0x1000000), 8, 16, QLatin1Char('0'))}
               : roll < 17 ? QStringList{QStringLiteral("ok")}
                           : QStringList{QStringLiteral("cancel")};
        break;
    case K::Font:
        args = roll < 14   ? fontAnswer()
               : roll < 17 ? QStringList{QStringLiteral("ok")}
                           : QStringList{QStringLiteral("cancel")};
        break;
    // The counter gives plan1.pdf, plan2.pdf and so on, so a later printout in the same walk does
    // not take an earlier one's name.
    case K::Print:
        // Mostly a file in the output folder, sometimes one that cannot be written.
        if (roll < 14)
            args = {QStringLiteral("print"), QStringLiteral("%1/plan%2.pdf").arg(m_outDir).arg(++m_printouts)};
        else if (roll < 16)
            args = {QStringLiteral("print"), m_outDir + QStringLiteral("/mangler/plan.pdf")};
        else
            args = {QStringLiteral("cancel")};
        break;
    }
    QString error;
    return driver::parseAnswer(args, error);
}

}  // namespace randomwalk
