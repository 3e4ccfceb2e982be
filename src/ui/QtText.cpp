/*
 * Translates between the engine's values and Qt's, mostly in pairs that undo each other: texts,
 * colours, fonts, and captions in which Qt would read markers. The functions keep no state. Font
 * sizes pass through one clamp on the way to Qt and the same limits on the way back, so both
 * directions agree on the range.
 */
#include "QtText.h"

#include <algorithm>
#include <cmath>

namespace fagmosaik {

QString toQString(TextView text) {
    // The length is passed along, so a zero character does not end the text; a character above
    // U+FFFF takes two QChars.
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

Text toText(const QString& text) {
    Text result;
    const QList<uint> ucs4 = text.toUcs4();
    result.reserve(static_cast<std::size_t>(ucs4.size()));
    for (uint c : ucs4) result.push_back(static_cast<char32_t>(c));
    return result;
}

QColor toQColor(Colour colour) {
    // Red is the lowest byte: $00FF8000 gives red 0, green 128, blue 255. The top byte is dropped.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Colour toColour(const QColor& colour) {
    // A colour may be held as HSV or another model, so it is converted before its parts are read;
    // alpha is lost.
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | (static_cast<Colour>(rgb.green()) << 8) |
           (static_cast<Colour>(rgb.blue()) << 16);
}

QString colourName(Colour colour) {
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

int boundedPoints(int points) {
    return std::clamp(points, MinFontPoints, MaxFontPoints);
}

int pixelsOfPoints(int points) {
    // Rounding shifts the result by at most a third of a pixel, a quarter of a point, so pointsOf
    // finds every size in range again: 10 points give 13 pixels, which are 9.75 points, rounded to
    // 10.
    return static_cast<int>(std::lround(boundedPoints(points) * 96.0 / 72.0));
}

int pointsOf(const QFont& font) {
    // QFont reports a pixel size of -1 when the font was sized in points, which selects the other
    // branch.
    const double points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
    return static_cast<int>(std::lround(std::clamp<double>(points, MinFontPoints, MaxFontPoints)));
}

namespace {
void applyStyle(QFont& f, const FontStyle& style) {
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setStrikeOut(style.strikeout);
}
}  // namespace

QFont toQFont(const Font& font) {
    QFont f(toQString(font.name));
    f.setPixelSize(pixelsOfPoints(font.size));
    applyStyle(f, font.style);
    return f;
}

QFont toQFontInPoints(const Font& font) {
    QFont f(toQString(font.name));
    f.setPointSize(boundedPoints(font.size));
    applyStyle(f, font.style);
    return f;
}

Font toFont(const QFont& font, Colour colour) {
    Font f;
    f.name = toText(font.family());
    f.size = pointsOf(font);
    // Filled by position, so the order must match FontStyle's members.
    f.style = {font.bold(), font.italic(), font.underline(), font.strikeOut()};
    f.colour = colour;
    return f;
}

QString menuText(const QString& caption, char32_t mnemonic) {
    QString text;
    // Without a mnemonic the search counts as finished from the start. With U'i', "Fag & Filer"
    // becomes "Fag && F&iler".
    bool marked = mnemonic == U'\0';
    const QString letter = QString::fromUcs4(&mnemonic, 1);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            text += QLatin1String("&&");
            continue;
        }
        if (!marked && QStringView(caption).mid(i, 1).compare(letter, Qt::CaseInsensitive) == 0) {
            text += QLatin1Char('&');
            marked = true;
        }
        text += caption[i];
    }
    return text;
}

QString captionOfMenuText(const QString& text) {
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a '&' is taken unread, so the second half of "&&" cannot start a new
        // pair; a '&' at the very end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;  // "&&" is one '&', "&x" a mnemonic
        caption += text[i];
    }
    return caption;
}

QString titleText(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString captionOfTitleText(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
}

QString memoText(const std::vector<Text>& lines) {
    QString text;
    for (const Text& line : lines) {
        QString entry = toQString(line);
        // Pairs go first: replacing single CRs before them would turn each CR LF into two line
        // breaks.
        entry.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        entry.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text += entry;
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace fagmosaik
