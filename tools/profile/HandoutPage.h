#pragma once
// The page both handouts print (Handout.h under the 2005 rules, TodaysHandout.h under
// today's): an A4 page for each area with the school's name and the school year in its
// header, a card for each direction, the table of the levels the subjects end at when
// there is room for it, and the legend at the foot. The handouts fill in the cards and
// the legend; the type is fitted here, so that both pages read alike. Internal to the
// counsellor's tool.

#include "catalogue/Subjects.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace fagmosaik::handout {

std::string html(const std::string& text);
// The characters a UTF-8 text shows, which the fitting counts with.
std::size_t shownLength(const std::string& utf8);

inline constexpr std::array<Level, 3> Levels{LevelA, LevelB, LevelC};
std::string letter(Level level);
// The level as the page marks it: a white letter on green.
std::string badge(Level level);

// A text as HTML with the number of characters it shows.
struct Line {
    std::string html;
    std::size_t length = 0;
};

// A card's row: a name and the subjects at each level, a line for each level.
struct Row {
    std::string label;
    std::string only;  // which pupils meet the choice, when not all of them; else empty
    bool fixed = false;
    std::vector<Line> levels;
};

struct Card {
    std::string title;
    std::string plans;  // the number of final plans, when asked for; else empty
    std::vector<Row> rows;
};

// The mark of a choice that comes only when the pupil's earlier choices lead to it.
inline constexpr const char* ForSomePupils = "kun for nogle elever";

// An option of a row: the subject's name and what is shown after it (what comes along, the count).
struct Entry {
    std::string name;
    std::string after;
};

// Adds the line of the options at one level, in the order given; none when there are none.
void addLevel(Row& row, Level level, const std::vector<Entry>& entries);

// The levels each subject can end at in each direction of an area, from the final
// plans: what a page with room to spare shows below the directions.
struct LevelTable {
    std::vector<std::string> directions;
    std::vector<std::string> subjects;                   // every subject some plan holds
    std::vector<std::vector<std::array<bool, 3>>> ends;  // [subject][direction][level]
};

// The legend's paragraphs that both handouts write alike.
Line paragraph(const std::string& term, const std::string& text);
Line levelsParagraph();
Line fixedParagraph();
Line forSomeParagraph();
Line levelTableParagraph();
Line countsParagraph();

// One area's page. The legend comes in two forms, as it explains the table of levels
// only when the page shows it.
struct AreaPage {
    std::string heading;  // plain text
    std::vector<Card> cards;
    LevelTable table;
    std::vector<Line> legend, legendWithTable;
};

// "2031/32".
std::string schoolYear(int year);

// The whole HTML document: a page for each area, in the order given.
std::string document(const std::string& school, int year, const std::vector<AreaPage>& pages);

}  // namespace fagmosaik::handout
