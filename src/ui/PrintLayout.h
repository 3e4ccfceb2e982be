#pragma once
// Lays plain text lines out on pages so that every character is printed: a
// line wider than the page wraps at blanks and keeps its indent (its leading
// blanks), the font shrinks for this printout when a single word with its
// indent, or one line's height, does not fit the page, and no page holds only
// empty lines.

#include <QFont>
#include <QList>
#include <QStringList>

class QPaintDevice;

namespace fagmosaik {

struct PageLayout {
    QFont font;                // the font the pages are laid out in
    QList<QStringList> pages;  // the lines of each page, top to bottom
};

// font: sized in points. The page is the device's paint area.
PageLayout layOutPages(const QStringList& lines, const QFont& font, const QPaintDevice& device);

}  // namespace fagmosaik
