#pragma once
// Conversions at the Qt boundary: texts, $00BBGGRR colours and fonts. Font sizes
// are points at 96 pixels per inch, so a font is given to Qt in pixels: the
// design's pixel geometry then holds whatever the screen's dpi.

#include "catalogue/Text.h"
#include "engine/Colours.h"
#include "engine/MainWindowModel.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace fagmosaik {

QString toQString(TextView text);
// Each text as a QString, in order.
template <class Texts>
QStringList toQStringList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts) list << toQString(text);
    return list;
}
Text toText(const QString& text);

QColor toQColor(Colour colour);
Colour toColour(const QColor& colour);
// "$00BBGGRR", upper-case hex.
QString colourName(Colour colour);

// The font sizes Qt can draw; every size given to or taken from Qt is kept in them.
inline constexpr int MinFontPoints = 1;
inline constexpr int MaxFontPoints = 512;
int boundedPoints(int points);

// The pixel height of a point size at 96 dpi, rounded as the design does (12 -> 16, 14 -> 19).
int pixelsOfPoints(int points);
// The point size of a font set in pixels (the inverse of pixelsOfPoints) or in points.
int pointsOf(const QFont& font);
// The font a widget shows for a font of the model (family exactly as named).
QFont toQFont(const Font& font);
// The same with the size in points, for the font dialog.
QFont toQFontInPoints(const Font& font);
// An oblique face counts as italic.
Font toFont(const QFont& font, Colour colour);

// Captions of menu items and of labels with a buddy: a lone '&' in a caption is
// shown, not taken as a mnemonic. The mnemonic, if given, underlines the first
// occurrence of that letter in either case; a caption without it gets none.
QString menuText(const QString& caption, char32_t mnemonic = U'\0');
QString captionOfMenuText(const QString& text);

// Window titles: a "[*]" in a caption is shown, not taken as the placeholder
// of the window's modified mark.
QString titleText(const QString& caption);
QString captionOfTitleText(const QString& text);

// A memo's entries one per line; an entry's own CR LF breaks it into more
// lines. Every line ends in a line break, as in the design's memo.
QString memoText(const std::vector<Text>& lines);

}  // namespace fagmosaik
