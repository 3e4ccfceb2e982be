#include "Parser.h"

namespace fagmosaik {

namespace {

constexpr char32_t Blank = U' ';

// Character at a 1-based position; a position beyond the end matches nothing.
char32_t charAt(TextView text, std::size_t position) {
    return position >= 1 && position <= text.size() ? text[position - 1] : U'\0';
}

// The letter in either case; other characters compare exactly.
bool isLetter(char32_t c, char32_t lower) {
    return c == lower || c == lower - U'a' + U'A';
}

// Level of an upper-case level letter; lower case is deliberately not a level.
std::optional<Level> levelOfLetter(char32_t c) {
    if (c >= U'A' && c <= U'C') return static_cast<Level>(c - U'A');
    return std::nullopt;
}

// The letter after the first blank of the whole text (the level letter when the
// item is one word and a level), else the last character of the rest.
std::optional<char32_t> variantLetter(TextView text, TextView rest) {
    if (const auto blank = text.find(Blank); blank != TextView::npos) {
        if (blank + 1 < text.size()) return text[blank + 1];
        return std::nullopt;
    }
    if (rest.empty()) return std::nullopt;
    return rest.back();
}

// The rule of the first character; nothing when no rule decides.
std::optional<SubjectIndex> ruleCode(TextView text, std::optional<char32_t> variant) {
    using namespace subject;
    const char32_t c2 = charAt(text, 2), c3 = charAt(text, 3), c4 = charAt(text, 4), c8 = charAt(text, 8);
    const std::size_t n = text.size();
    const auto variantIs = [&](char32_t lower) { return variant && isLetter(*variant, lower); };
    std::optional<SubjectIndex> code;

    switch (text.front()) {
    case U'3':
    case U'V':
    case U'v':
        return Valg;
    case U'A':
    case U'a':
        return isLetter(c2, U'r') ? Arabisk : Astronomi;
    case U'B':
    case U'b':
        return isLetter(c3, U'o') ? Biologi : Billedkunst;
    case U'D':
    case U'd':
        if (isLetter(c2, U'a')) return Datalogi;
        if (isLetter(c2, U'e')) return Design;
        if (isLetter(c2, U'r')) return Dramatik;
        return std::nullopt;
    case U'E':
    case U'e':
        if (isLetter(c2, U'n')) return Engelsk;
        // Tests the eighth character, so the full name "Erhvervsfag" gives Erhvervsøkonomi.
        if (n > 6) return c8 == U'f' ? Erhvervsfag : Erhvervsoekonomi;
        return (c2 == U'ø' || c2 == U'Ø') ? Erhvervsoekonomi : Erhvervsfag;
    case U'F':
    case U'f':
        // Later tests overwrite earlier ones: "Film og tv" sets Filosofi, then Film og tv.
        if (isLetter(c2, U'r') && variantIs(U'b')) code = FranskBegynder;
        if (isLetter(c2, U'r') && variantIs(U'f')) code = FranskFortsaetter;
        if (isLetter(c2, U'y')) code = Fysik;
        if (isLetter(c2, U'i')) code = Filosofi;
        if (isLetter(c4, U'm')) code = FilmOgTv;
        return code;
    case U'G':
    case U'g':
        return isLetter(c2, U'e') ? Naturgeografi : Graesk;
    case U'I':
    case U'i':
        return isLetter(c2, U't') ? Italiensk : Idraet;
    case U'J':
    case U'j':
        return Japansk;
    case U'K':
    case U'k':
        if (isLetter(c2, U'e')) return Kemi;
        if (isLetter(c2, U'i')) return Kinesisk;
        if (isLetter(c2, U'u')) return Kulturforstaaelse;
        return std::nullopt;
    case U'L':
    case U'l':
        return Latin;
    case U'M':
    case U'm':
        if (isLetter(c2, U'a')) return Matematik;
        if (isLetter(c2, U'e')) return Mediefag;
        if (isLetter(c2, U'u')) return (n > 2 && isLetter(c3, U'l')) ? Multimedier : Musik;
        return std::nullopt;
    case U'N':
    case U'n':
        return Naturgeografi;
    case U'O':
    case U'o':
        return Organisation;
    case U'P':
    case U'p':
        return isLetter(c2, U'p') ? PPFag : Psykologi;
    case U'R':
    case U'r':
        if (!isLetter(c2, U'e')) return Russisk;
        return (n > 2 && !isLetter(c3, U'l')) ? Retorik : Religion;
    case U'S':
    case U's':
        return isLetter(c2, U'a') ? Samfundsfag : Spansk;
    case U'T':
    case U't':
        // The variant letter overrides: "Tyrkisk B" gives Tysk Begynder.
        if (n > 2 && isLetter(c3, U'r')) code = Tyrkisk;
        if (variantIs(U'b')) code = TyskBegynder;
        if (variantIs(U'f')) code = TyskFortsaetter;
        return code;
    default:
        return std::nullopt;
    }
}

}  // namespace

Text TrimBlanks(TextView text) {
    const auto first = text.find_first_not_of(Blank);
    if (first == TextView::npos) return {};
    const auto last = text.find_last_not_of(Blank);
    return Text(text.substr(first, last - first + 1));
}

void SubjectCodeOf(TextView text, bool withLevel, SubjectIndex& code, Level& level) {
    if (text.empty()) {
        code = ChoiceSubject;
        return;
    }
    TextView rest = text;
    if (withLevel) {
        if (const auto letter = levelOfLetter(rest.back())) level = *letter;
        rest.remove_suffix(1);
    }
    const Text trimmedRest = TrimBlanks(rest);
    if (const auto decided = ruleCode(text, variantLetter(text, trimmedRest))) code = *decided;
}

void ParseSubjectItem(TextView text, SubjectIndex& code, Level& level) {
    SubjectCodeOf(text, true, code, level);
    if (!text.empty())
        if (const auto letter = levelOfLetter(text.back())) level = *letter;
}

std::vector<TextItem> DirectionItems(TextView text) {
    Text t = Text(text) + U'-';
    // A leading number of one or two digits with its dot ("1. ") is dropped.
    std::size_t start = 0;
    if (const auto dot = t.find(U'.'); dot != Text::npos && dot + 1 <= 3) start = dot + 1;

    std::vector<TextItem> items;
    for (auto dash = t.find(U'-', start); dash != Text::npos; dash = t.find(U'-', start)) {
        const TextView raw = TextView(t).substr(start, dash - start);
        const auto first = raw.find_first_not_of(U' ');
        items.push_back({TrimBlanks(raw), start + (first == TextView::npos ? raw.size() : first)});
        start = dash + 1;
    }
    return items;
}

int ParseDirectionText(TextView text, ItemSubjects& subjects, ItemLevels& levels) {
    int count = 0;
    for (const TextItem& item : DirectionItems(text)) {
        if (count == MaxDirectionItems) break;
        ParseSubjectItem(item.text, subjects[static_cast<std::size_t>(count)], levels[static_cast<std::size_t>(count)]);
        ++count;
    }
    return count;
}

std::vector<TextItem> SubjectPairParts(TextView text) {
    if (text.empty()) return {};
    const auto part = [text](std::size_t start, std::size_t end) {
        const TextView raw = text.substr(start, end - start);
        const auto first = raw.find_first_not_of(U' ');
        return TextItem{TrimBlanks(raw), start + (first == TextView::npos ? raw.size() : first)};
    };
    const auto dash = text.find(U'-');
    if (dash == TextView::npos) return {part(0, text.size())};
    return {part(0, dash), part(dash + 1, text.size())};
}

SubjectSet ParseSubjectPair(TextView text) {
    SubjectSet set;
    for (const TextItem& part : SubjectPairParts(text)) {
        SubjectIndex code = NoSubject;
        Level unusedLevel = LevelA;
        SubjectCodeOf(part.text, false, code, unusedLevel);
        set.add(code);
    }
    return set;
}

}  // namespace fagmosaik
