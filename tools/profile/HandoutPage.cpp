#include "HandoutPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace fagmosaik::handout {

std::string html(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::size_t shownLength(const std::string& utf8) {
    return fromUtf8(utf8).size();
}

std::string letter(Level level) {
    return std::string(1, static_cast<char>(LevelLetters[level]));
}

std::string badge(Level level) {
    return "<b class=\"lv\">" + letter(level) + "</b>";
}

void addLevel(Row& row, Level level, const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    Line line{"<span class=\"at\">", 2};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string text = (k ? ", " : "") + entries[k].name + entries[k].after;
        // The letter stays on the line of the first name.
        line.html += k ? html(text) : "<span class=\"nowrap\">" + badge(level) + " " + html(text) + "</span>";
        line.length += shownLength(text);
    }
    line.html += "</span>";
    row.levels.push_back(std::move(line));
}

Line paragraph(const std::string& term, const std::string& text) {
    return {"<b>" + term + "</b> " + html(text), shownLength(term + " " + text)};
}

Line levelsParagraph() {
    return {"<b>Sådan læses siden.</b> " + badge(LevelA) + " " + badge(LevelB) + " " + badge(LevelC) +
                " er fagenes niveauer: A er det højeste og C det laveste.",
            76};
}

Line fixedParagraph() {
    return paragraph("Faste fag", "har alle elever på studieretningen, mindst på det viste niveau.");
}

Line forSomeParagraph() {
    return paragraph(std::string("(") + ForSomePupils + "):",
                     "valget kommer kun, når elevens tidligere valg fører dertil; de andre elever springer det over.");
}

Line levelTableParagraph() {
    return paragraph("Niveauer, fagene kan ende på:",
                     "de niveauer, hvert fag kan have i en færdig plan på studieretningen.");
}

Line countsParagraph() {
    return paragraph("Tal i parentes:", "hvor mange af studieretningens færdige planer der har faget på det niveau.");
}

namespace {

// The page: A4 with 12 mm margins; a header of the school, year and area; the
// directions; the table of levels when there is room for it; the legend at the
// foot. The directions get the largest type that lets them fill the space
// between, in one column or two. The numbers below estimate how much room a text
// takes in Liberation Sans, with a margin for the ends of lines that a word does
// not fill; the style sheet sets the same sizes.
constexpr double PageWidth = 210 - 2 * 12;
constexpr double HeaderHeight = 20, DirectionsPadding = 2 * 4;
constexpr double LegendType = 8, LegendLineEm = 1.35, LegendTop = 2;  // its rule and the space below it
constexpr double ColumnGap = 5, CardGap = 4;
constexpr double CardPadding = 2 * 3;  // both sides of a card
constexpr double TableGap = 4;         // above the table of levels
constexpr double PointMm = 25.4 / 72;
constexpr double CharacterWidthEm = 0.45;  // Danish text in Liberation Sans: 0.44 measured
constexpr double BoldWidthEm = 0.5;
constexpr double WrapWaste = 1.08;  // line ends that the next word does not fit in
constexpr double LineHeightEm = 1.3;
constexpr double TitleEm = 1.2 * 1.25;  // the direction's name: 1.2em type, 1.25 line height
constexpr double TitleSpaceEm = 0.4, RowSpaceEm = 0.5;
constexpr double TableTypeShare = 0.9;    // of the directions' type
constexpr double TableRowEm = 1.3 + 0.3;  // line and padding
constexpr double SubjectColumnEm = 10.5;  // the longest name, "Kulturforståelse", and padding
constexpr double SafeShare = 0.97;        // of the room: what the estimate may be short by
constexpr double SmallestType = 7, LargestType = 16;
constexpr double SmallestTableType = 9;  // a page whose directions would need smaller type leaves the table out

struct Layout {
    int columns = 1;
    double type = SmallestType;  // points
    bool levelTable = false;
};

double linesFor(std::size_t characters, double perLine) {
    return std::max(1.0, std::ceil(static_cast<double>(characters) * WrapWaste / std::floor(perLine)));
}

// Millimetres a card takes at a width and size of type.
double cardHeight(const Card& card, double width, double type) {
    const double em = type * PointMm;
    const double inner = width - CardPadding;
    double height =
        linesFor(shownLength(card.title + card.plans), inner / (1.2 * BoldWidthEm * em)) * TitleEm + TitleSpaceEm;
    // The first level follows the row's name; each other level begins a line of its own.
    for (const Row& r : card.rows) {
        std::size_t first = shownLength(r.label) + (r.only.empty() ? 0 : shownLength(r.only) + 3) + 2;
        for (std::size_t k = 0; k < r.levels.size(); ++k) {
            height += linesFor(first + r.levels[k].length, inner / (CharacterWidthEm * em)) * LineHeightEm;
            first = 2;
        }
        height += RowSpaceEm;
    }
    return height * em + CardPadding;
}

double cardsHeight(const std::vector<Card>& cards, int columns, double type) {
    const double width = (PageWidth - (columns - 1) * ColumnGap) / columns;
    double total = 0;
    for (std::size_t k = 0; k < cards.size(); k += static_cast<std::size_t>(columns)) {
        // An odd last card in two columns takes the whole width.
        const bool alone = k + 1 == cards.size();
        double rowHeight = cardHeight(cards[k], alone ? PageWidth : width, type);
        for (std::size_t j = k + 1; j < std::min(cards.size(), k + static_cast<std::size_t>(columns)); ++j)
            rowHeight = std::max(rowHeight, cardHeight(cards[j], width, type));
        total += rowHeight + (k ? CardGap : 0);
    }
    return total;
}

double tableHeight(const LevelTable& table, double type) {
    const double em = type * TableTypeShare * PointMm;
    const double column = (PageWidth - SubjectColumnEm * em) / static_cast<double>(table.directions.size());
    double head = 1;
    for (const std::string& d : table.directions)
        head = std::max(head, linesFor(shownLength(d), column / (BoldWidthEm * em)));
    // The caption, the head and a row for each subject.
    return TableGap +
           (1.1 * LineHeightEm + head * LineHeightEm + 1.3 + static_cast<double>(table.subjects.size()) * TableRowEm) *
               em;
}

// The largest type at which the cards fit, with the table when it fits too; none when
// they fit at no type above the smallest.
std::optional<Layout> fit(const std::vector<Card>& cards, const LevelTable& table, double room, double roomWithTable) {
    room *= SafeShare;
    roomWithTable *= SafeShare;
    Layout without, with;
    with.type = 0;
    for (int columns : {1, 2}) {
        if (columns > static_cast<int>(cards.size())) break;
        for (double type = LargestType; type > without.type; type -= 0.25)
            if (cardsHeight(cards, columns, type) <= room) {
                without = {columns, type, false};
                break;
            }
        for (double type = LargestType; type >= SmallestTableType && type > with.type; type -= 0.25)
            if (cardsHeight(cards, columns, type) + tableHeight(table, type) <= roomWithTable) {
                with = {columns, type, true};
                break;
            }
    }
    if (with.levelTable) return with;
    if (without.type > SmallestType) return without;
    return std::nullopt;
}

// The columns of the table for the directions first to last, and the subjects they hold.
LevelTable tableOf(const LevelTable& table, std::size_t first, std::size_t last) {
    const auto from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(last);
    LevelTable part;
    part.directions.assign(table.directions.begin() + from, table.directions.begin() + to);
    for (std::size_t k = 0; k < table.subjects.size(); ++k) {
        std::vector<std::array<bool, 3>> ends(table.ends[k].begin() + from, table.ends[k].begin() + to);
        if (std::none_of(ends.begin(), ends.end(),
                         [](const std::array<bool, 3>& at) { return at[0] || at[1] || at[2]; }))
            continue;
        part.subjects.push_back(table.subjects[k]);
        part.ends.push_back(std::move(ends));
    }
    return part;
}

std::string points(double type) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2fpt", type);
    return text;
}

constexpr const char* Style = R"(<style>
  @page { size: A4; margin: 0; }
  * { box-sizing: border-box; }
  html, body { margin: 0; padding: 0; }
  body { font-family: "Liberation Sans", Arial, sans-serif; color: #000; }
  section.area { width: 210mm; height: 296.5mm; padding: 12mm; display: flex; flex-direction: column;
    overflow: hidden; break-after: page; page-break-after: always; }
  section.area:last-of-type { break-after: auto; page-break-after: auto; }
  header { height: 20mm; border-bottom: 0.6mm solid #3a7d00; }
  header .school { font-size: 11pt; margin: 0; display: flex; justify-content: space-between; }
  header h1 { font-size: 20pt; margin: 2mm 0 0; }
  .directions { flex: 1; min-height: 0; padding: 4mm 0; display: flex; flex-direction: column; }
  .cards { flex: 1; display: grid; gap: 4mm 5mm; }
  .columns-2 .cards { grid-template-columns: 1fr 1fr; }
  .columns-2 article:last-child:nth-child(odd) { grid-column: 1 / -1; }
  article { border: 0.3mm solid #3a7d00; border-radius: 1.5mm; padding: 3mm; line-height: 1.3; }
  article h2 { font-size: 1.2em; line-height: 1.25; margin: 0 0 0.4em; }
  article h2 small { font-weight: normal; font-size: 0.8em; color: #444; }
  article p { margin: 0 0 0.5em; padding-left: 1.2em; text-indent: -1.2em; }
  article p:last-child { margin-bottom: 0; }
  article p.fixed { background: #eef8e0; border-radius: 1mm; }
  b.lv { display: inline-block; width: 1.3em; text-indent: 0; text-align: center; border-radius: 0.3em;
    background: #3a7d00; color: #fff; font-size: 0.85em; line-height: 1.2; }
  span.nowrap { white-space: nowrap; }
  span.only { font-style: italic; }
  span.gap { display: inline-block; width: 1.3em; }
  table.levels { margin-top: 4mm; border-collapse: collapse; width: 100%; line-height: 1.3; }
  table.levels caption { text-align: left; font-weight: bold; font-size: 1.1em; }
  table.levels th, table.levels td { padding: 0.15em 0.4em; border-bottom: 0.2mm solid #c8d8b0; text-align: left;
    vertical-align: bottom; }
  table.levels td { white-space: nowrap; }
  footer { font-size: 8pt; line-height: 1.35; border-top: 0.3mm solid #3a7d00; padding-top: 1.5mm; }
  footer p { margin: 0; }
</style>
)";

std::string cardHtml(const Card& card) {
    std::string out = "<article class=\"direction\">\n<h2>" + html(card.title);
    if (!card.plans.empty()) out += " <small>(" + html(card.plans) + ")</small>";
    out += "</h2>\n";
    for (const Row& r : card.rows) {
        out += std::string(r.fixed ? "<p class=\"fixed\">" : "<p class=\"choice\">") + "<b>" + html(r.label) + "</b>";
        if (!r.only.empty()) out += " <span class=\"only\">(" + html(r.only) + ")</span>";
        out += "<b>:</b> ";
        for (std::size_t k = 0; k < r.levels.size(); ++k) out += (k ? "<br>" : "") + r.levels[k].html;
        out += "</p>\n";
    }
    return out + "</article>\n";
}

std::string tableHtml(const LevelTable& table, double type) {
    std::string out = "<table class=\"levels\" style=\"font-size: " + points(type * TableTypeShare) +
                      "\">\n<caption>Niveauer, fagene kan ende på</caption>\n<tr><th>Fag</th>";
    for (const std::string& d : table.directions) out += "<th>" + html(d) + "</th>";
    out += "</tr>\n";
    for (std::size_t k = 0; k < table.subjects.size(); ++k) {
        out += "<tr><td>" + html(table.subjects[k]) + "</td>";
        for (const std::array<bool, 3>& at : table.ends[k]) {
            out += "<td>";
            for (Level level : Levels) out += at[level] ? badge(level) : "<span class=\"gap\"></span>";
            out += "</td>";
        }
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

double legendHeight(const std::vector<Line>& paragraphs) {
    const double em = LegendType * PointMm;
    double lines = 0;
    for (const Line& p : paragraphs) lines += linesFor(p.length, PageWidth / (CharacterWidthEm * em));
    return LegendTop + lines * LegendLineEm * em;
}

// The room for the directions (and the table) on a page with this legend.
double roomAbove(const std::vector<Line>& legend) {
    return 296.5 - 2 * 12 - HeaderHeight - DirectionsPadding - legendHeight(legend);
}

std::string legendHtml(const std::vector<Line>& paragraphs) {
    std::string out = "<footer class=\"legend\">\n";
    for (const Line& p : paragraphs) out += "<p>" + p.html + "</p>\n";
    return out + "</footer>\n";
}

// A page of an area: its directions first to last, and how they are set.
struct Part {
    std::size_t first = 0, last = 0;
    Layout layout;
};

// An area's directions on as few pages as they fit on, in their order and as evenly
// as they divide: a page cuts what it cannot hold, and type below the smallest is
// hard to read. A direction too large for a page of its own gets the smallest type.
std::vector<Part> partsOf(const AreaPage& page) {
    const double room = roomAbove(page.legend), roomWithTable = roomAbove(page.legendWithTable);
    const std::size_t count = page.cards.size();
    for (std::size_t pages = 1;; ++pages) {
        std::vector<Part> parts;
        for (std::size_t k = 0; k < pages; ++k) {
            // The earlier pages take the odd direction, so that no page is emptier than the next.
            const std::size_t first = (count * k + pages - 1) / pages, last = (count * (k + 1) + pages - 1) / pages;
            const auto from = page.cards.begin() + static_cast<std::ptrdiff_t>(first);
            const std::optional<Layout> layout =
                fit(std::vector<Card>(from, from + static_cast<std::ptrdiff_t>(last - first)),
                    tableOf(page.table, first, last), room, roomWithTable);
            if (!layout && pages < count) break;
            parts.push_back({first, last, layout.value_or(Layout{})});
        }
        if (parts.size() == pages) return parts;
    }
}

}  // namespace

std::string schoolYear(int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%d/%02d", year, (year + 1) % 100);
    return text;
}

std::string document(const std::string& school, int year, const std::vector<AreaPage>& pages) {
    const std::string shownYear = schoolYear(year);
    const std::string title = "Studieretninger " + shownYear + (school.empty() ? "" : " – " + school);
    std::string out = "<!DOCTYPE html>\n<html lang=\"da\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + html(title) +
                      "</title>\n" + Style + "</head>\n<body>\n";
    for (const AreaPage& page : pages)
        for (const Part& part : partsOf(page)) {
            const Layout& layout = part.layout;
            out += "<section class=\"area\">\n<header>\n<p class=\"school\"><span>" + html(school) +
                   "</span><span class=\"year\">Skoleåret " + shownYear + "</span></p>\n<h1>" +
                   html(page.heading + (part.first ? " (fortsat)" : "")) + "</h1>\n</header>\n";
            out += "<div class=\"directions columns-" + std::to_string(layout.columns) +
                   "\" style=\"font-size: " + points(layout.type) + "\">\n<div class=\"cards\">\n";
            for (std::size_t k = part.first; k < part.last; ++k) out += cardHtml(page.cards[k]);
            out += "</div>\n";
            if (layout.levelTable) out += tableHtml(tableOf(page.table, part.first, part.last), layout.type);
            out += "</div>\n" + legendHtml(layout.levelTable ? page.legendWithTable : page.legend) + "</section>\n";
        }
    return out + "</body>\n</html>\n";
}

}  // namespace fagmosaik::handout
