#include "PrintLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace fagmosaik {

namespace {

constexpr qreal SmallestPoints = 1;
// Each shrinking step takes at least this much off, so the search ends quickly.
constexpr qreal SmallestStep = 0.25;

qsizetype indentOf(const QString& line) {
    qsizetype n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
    return n;
}

// Trailing blanks take no room on paper.
qreal widthOf(const QFontMetricsF& metrics, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return metrics.horizontalAdvance(text.left(end));
}

// The widest of a line's words drawn after the line's indent, which is how
// each word may have to stand when the line wraps.
qreal widestIndentedWord(const QFontMetricsF& metrics, const QString& line) {
    const QString indent = line.left(indentOf(line));
    qreal widest = 0;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, widthOf(metrics, indent + word));
    return widest;
}

// How much the font must shrink for every word and one line's height to fit:
// 1 when it fits already.
qreal shrinkNeeded(const QStringList& lines, const QFont& font, const QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    qreal ratio = std::min<qreal>(1, device.height() / metrics.height());
    for (const QString& line : lines) {
        const qreal widest = widestIndentedWord(metrics, line);
        if (widest > device.width()) ratio = std::min(ratio, device.width() / widest);
    }
    return ratio;
}

QFont fittingFont(const QStringList& lines, QFont font, const QPaintDevice& device) {
    for (qreal ratio = shrinkNeeded(lines, font, device); ratio < 1 && font.pointSizeF() > SmallestPoints;
         ratio = shrinkNeeded(lines, font, device)) {
        const qreal size = font.pointSizeF();
        font.setPointSizeF(std::max(SmallestPoints, std::min(size * ratio, size - SmallestStep)));
    }
    return font;
}

// The line as printed lines no wider than width, broken at blanks; each piece
// after the first starts with the line's indent. A word wider than the page
// stands alone on its piece.
QStringList wrapLine(const QString& line, const QFontMetricsF& metrics, qreal width) {
    if (widthOf(metrics, line) <= width) return {line};
    const QString indent = line.left(indentOf(line));
    QStringList pieces;
    QString rest = line.mid(indent.size());
    while (!rest.isEmpty()) {
        if (widthOf(metrics, indent + rest) <= width) {
            pieces << indent + rest;
            break;
        }
        // The longest run of whole words that fits; at least the first word.
        qsizetype end = rest.indexOf(QLatin1Char(' '));
        for (qsizetype blank = end; blank >= 0; blank = rest.indexOf(QLatin1Char(' '), blank + 1)) {
            if (widthOf(metrics, indent + rest.left(blank)) > width) break;
            end = blank;
        }
        if (end < 0) end = rest.size();
        pieces << indent + rest.left(end);
        rest = rest.mid(end);
        qsizetype start = 0;
        while (start < rest.size() && rest[start] == QLatin1Char(' ')) ++start;
        rest = rest.mid(start);
    }
    return pieces;
}

bool isEmptyLine(const QString& line) {
    return line.trimmed().isEmpty();
}

}  // namespace

PageLayout layOutPages(const QStringList& lines, const QFont& font, const QPaintDevice& device) {
    PageLayout layout{fittingFont(lines, font, device), {}};
    const QFontMetricsF metrics(layout.font, &device);
    const qreal pageHeight = device.height();

    QStringList page;
    bool pageHasText = false;
    qreal top = 0;
    for (const QString& line : lines) {
        for (const QString& piece : wrapLine(line, metrics, device.width())) {
            const bool empty = isEmptyLine(piece);
            if (top > 0 && top + metrics.height() > pageHeight) {
                // Empty lines at a page break would only start a blank page.
                if (empty) continue;
                if (pageHasText) layout.pages << page;
                page.clear();
                pageHasText = false;
                top = 0;
            }
            page << piece;
            pageHasText = pageHasText || !empty;
            top += metrics.lineSpacing();
        }
    }
    if (pageHasText) layout.pages << page;
    return layout;
}

}  // namespace fagmosaik
