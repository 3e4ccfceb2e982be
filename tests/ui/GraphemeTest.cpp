// The text layer's grapheme boundaries agree with Qt's, so that a text cut by
// the engine is cut where Qt would let the user's cursor stop.

#include "catalogue/Graphemes.h"
#include "ui/QtText.h"

#include <gtest/gtest.h>
#include <QTextBoundaryFinder>

using namespace fagmosaik;

namespace {

TEST(Graphemes, BoundariesAgreeWithQt) {
    const char* const texts[] = {
        "Græsk og Latin",
        "Cafe\u0301 na\u0308ive",
        "Αλφάβητο ελληνικά",
        "नमस्ते दुनिया",
        "بِسْمِ اللَّهِ",
        "한국어 \u1100\u1161\u11A8\u1100\u1161",
        "ภาษาไทย",
        "\U0001F1E9\U0001F1F0\U0001F1E9\U0001F1EA\U0001F1F8",
        "\U0001F44D\U0001F3FD \U0001F469\U0001F3FD\u200D\U0001F4BB \U0001F3F3\uFE0F\u200D\U0001F308",
        "\U0001F468\u200D\U0001F469\u200D\U0001F467 1\uFE0F\u20E3",
        "a\r\nb\tc\u200Dd",
    };
    for (const char* utf8 : texts) {
        const QString qtext = QString::fromUtf8(utf8);
        const Text text = toText(qtext);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, qtext);
        qsizetype utf16 = 0;
        for (std::size_t pos = 0; pos <= text.size(); ++pos) {
            finder.setPosition(utf16);
            EXPECT_EQ(isGraphemeBoundary(text, pos), finder.isAtBoundary()) << utf8 << " at character " << pos;
            if (pos < text.size()) utf16 += text[pos] > 0xFFFF ? 2 : 1;
        }
    }
}

}  // namespace
