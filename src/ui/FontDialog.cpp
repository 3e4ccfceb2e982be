#include "FontDialog.h"

#include "QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cstdlib>
#include <limits>

namespace fagmosaik {

namespace {

struct NamedColour {
    const char* name;
    Colour colour;
};

// The sixteen colours of the platform's font dialog.
constexpr NamedColour FontColours[] = {
    {"Sort", 0x000000},      {"Rødbrun", 0x000080}, {"Grøn", 0x008000},      {"Oliven", 0x008080},
    {"Marineblå", 0x800000}, {"Lilla", 0x800080},   {"Blågrøn", 0x808000},   {"Grå", 0x808080},
    {"Sølv", 0xC0C0C0},      {"Rød", 0x0000FF},     {"Limegrøn", 0x00FF00},  {"Gul", 0x00FFFF},
    {"Blå", 0xFF0000},       {"Fuchsia", 0xFF00FF}, {"Akvamarin", 0xFFFF00}, {"Hvid", 0xFFFFFF},
};

QIcon swatch(Colour colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

bool isWidthVariant(const QString& style) {
    static const QRegularExpression widths(QStringLiteral("condensed|narrow|compressed|expanded|extended|wide"),
                                           QRegularExpression::CaseInsensitiveOption);
    return widths.match(style).hasMatch();
}

// The family's face of a weight and slant. Qt lists the faces in no useful
// order ("Oblique" or "Condensed" may come first), so each face is judged by
// what it is: its slant must match (an oblique face counts as italic), then the
// nearest weight wins, the normal width before a condensed or wide one, and a
// true italic before an oblique.
QString faceStyle(const QString& family, bool bold, bool italic) {
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    const int weight = bold ? QFont::Bold : QFont::Normal;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 12);
        if (face.bold() != bold || face.italic() != italic) continue;
        int score = std::abs(face.weight() - weight) * 2;
        if (isWidthVariant(style)) score += 10000;
        if (italic && face.style() != QFont::StyleItalic) score += 1;
        if (score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

TFontDialog::TFontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Skrifttype"));

    m_fonts = new QFontDialog(this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setObjectName(QStringLiteral("FontChooser"));

    m_colour = new QComboBox(this);
    m_colour->setObjectName(QStringLiteral("FontColour"));
    for (const NamedColour& c : FontColours)
        m_colour->addItem(swatch(c.colour), QString::fromUtf8(c.name), QVariant::fromValue(c.colour));

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("&Farve:"), this);
    colourLabel->setTextFormat(Qt::PlainText);
    colourLabel->setBuddy(m_colour);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colour);
    colourRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

void TFontDialog::selectColour(Colour colour) {
    int index = m_colour->findData(QVariant::fromValue(colour));
    if (index < 0) {
        // A colour outside the sixteen is kept as the user's own.
        m_colour->addItem(swatch(colour), QStringLiteral("Brugerdefineret"), QVariant::fromValue(colour));
        index = m_colour->count() - 1;
    }
    m_colour->setCurrentIndex(index);
}

void TFontDialog::setChosenFont(const Font& font) {
    QFont shown = toQFontInPoints(font);
    // The dialog lists installed families only; a family that fontconfig
    // substitutes (Times New Roman by Liberation Serif) is shown as its substitute.
    if (!QFontDatabase::families().contains(shown.family())) shown.setFamily(QFontInfo(shown).family());
    // The dialog finds the style by name, and without a name it makes one up
    // in the user's language ("Fed" in Danish), which the family's own style
    // names ("Bold") never match: name the family's face of this weight and slant.
    shown.setStyleName(faceStyle(shown.family(), font.style.bold, font.style.italic));
    m_fonts->setCurrentFont(shown);
    m_presetFamily = toQString(font.name);
    m_shownFamily = m_fonts->currentFont().family();
    selectColour(font.colour);
}

Font TFontDialog::chosenFont() const {
    QFont font = m_fonts->currentFont();
    if (!m_presetFamily.isEmpty() && font.family() == m_shownFamily) font.setFamily(m_presetFamily);
    return toFont(font, m_colour->currentData().value<Colour>());
}

}  // namespace fagmosaik
