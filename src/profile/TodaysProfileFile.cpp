/*
 * Turns the parsed TOML tree of a profile under today's rules into a TodaysProfile, and tells the
 * counsellor in Danish what is wrong, each problem with a hint and, where there is one, its place
 * in the file. readTodaysProfile is the way in: it runs one TodaysReader, which walks the tree
 * from the top and builds on ValueReader for typed values and reports. A faulty entry is reported
 * and mostly left out while reading goes on, so that one run tells as many problems as it can; the
 * profile is handed back only when nothing was added to the diagnostics. The order of reading
 * matters: the school's own subjects complete the catalogue that later names are looked up in, and
 * slots point at directions by index, so the directions come before them. The profile being filled
 * and the list of diagnostics are the state that the steps share.
 */
#include "TodaysProfileFile.h"

#include "NearestName.h"
#include "StaticChecks.h"
#include "WrittenSubjects.h"
#include "catalogue/Parser.h"
#include "law/Rules.h"

#include <algorithm>
#include <utility>

namespace fagmosaik {

namespace profileread {

namespace {

// Splits at '\n' and keeps what follows the last one, even when it is empty: "a\n" gives "a" and
// "". Line n of the file is thus element n - 1, and an empty file still has one line. When no '\n'
// is left, min turns npos into the size, and start then passes the end and stops the loop.
std::vector<Text> splitLines(std::string_view content) {
    std::vector<Text> lines;
    for (std::size_t start = 0; start <= content.size();) {
        const auto end = std::min(content.find('\n', start), content.size());
        lines.push_back(fromUtf8(content.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// Where each character of a one-line string value stands, found by walking its
// source; nothing for multi-line strings or when the walk does not add up.
std::vector<SourcePosition> characterPositions(const std::vector<Text>& lines, SourcePosition at, std::size_t length) {
    // Line and column count from 1. A place outside the file, such as the 0 of a position that was
    // never set, gives no positions instead of an index out of range.
    if (at.line < 1 || static_cast<std::size_t>(at.line) > lines.size() || at.column < 1) return {};
    const Text& line = lines[static_cast<std::size_t>(at.line - 1)];
    auto i = static_cast<std::size_t>(at.column - 1);
    // The value must begin at its opening quote; anything else means that the place and the source
    // do not fit together.
    if (i >= line.size() || (line[i] != U'"' && line[i] != U'\'')) return {};
    const char32_t quote = line[i];
    // Three quotes in a row open a multi-line string, which this walk along a single line cannot
    // follow. An empty string has just two, so it goes on and gives an empty list.
    if (TextView(line).substr(i, 3) == Text(3, quote)) return {};

    std::vector<SourcePosition> positions;
    for (++i; i < line.size() && line[i] != quote;) {
        positions.push_back({at.line, static_cast<int>(i + 1)});
        if (quote == U'"' && line[i] == U'\\' && i + 1 < line.size()) {
            const char32_t escape = line[i + 1];
            i += escape == U'u' ? 6 : escape == U'U' ? 10 : 2;
        } else {
            ++i;
        }
    }
    // The walk must find as many characters as the parsed value has. If not, it is better to give
    // no positions than ones that point at the wrong character.
    if (positions.size() != length) return {};
    return positions;
}

// Joins the keys as "a, b, c" for the hint shown when no key is near the one written.
std::string allowedKeys(std::span<const std::string_view> keys) {
    std::string list;
    for (std::string_view key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

}  // namespace

SourcePosition positionOf(const toml::source_region& region) {
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

// The file is split into lines once, here, because every string value read later looks up its
// characters in them. The diagnostics stay the caller's list, and reports are appended to it
// directly.
ValueReader::ValueReader(std::string_view content, Diagnostics& out) : m_lines(splitLines(content)), m_out(out) {}

// Whatever is told through here is an error. The problems that checkShownText finds are appended
// by that function itself and do not pass through here.
void ValueReader::report(SourcePosition at, Problem problem, std::string message, std::string hint) {
    m_out.push_back({at, Severity::Error, problem, std::move(message), std::move(hint)});
}

void ValueReader::unknownKey(const toml::key& key, std::span<const std::string_view> allowed, std::string_view where) {
    const Text written = fromUtf8(key.str());
    // names owns the texts and views points into them, so the views are made only when names is
    // complete: a later push_back could move the texts. The nearest name is such a view too, and
    // is used before names goes out of scope.
    std::vector<Text> names;
    for (std::string_view k : allowed) names.push_back(fromUtf8(k));
    const std::vector<TextView> views(names.begin(), names.end());
    const TextView nearest = nearestName(written, views);
    // Up to three edits away counts as a slip of the pen, so "startar" is answered with
    // "startaar". Further off, a guess would mislead, and the hint lists the keys that may stand
    // there.
    std::string hint = editDistance(written, nearest) <= 3 ? "mente du " + quoted(nearest) + "?"
                                                           : "her kan stå: " + allowedKeys(allowed);
    report(positionOf(key.source()), Problem::UnknownKey,
           "ukendt nøgle " + quoted(key.str()) + " " + std::string(where), std::move(hint));
}

// The place is that of the table which lacks the key. For a key missing at the top of the file the
// callers pass an empty position, as there is nothing to point at.
void ValueReader::missing(SourcePosition at, std::string_view key, std::string_view where, std::string hint) {
    report(at, Problem::MissingEntry, quoted(key) + " mangler " + std::string(where), std::move(hint));
}

// The characters are looked up with the length of the decoded text, so the text has to be set
// first. Their list may come back empty, for instance for a multi-line string; the text itself is
// still good.
std::optional<ProfileText> ValueReader::text(const toml::node& node, std::string_view key) {
    const SourcePosition at = positionOf(node.source());
    if (const auto* value = node.as_string()) {
        ProfileText t{fromUtf8(value->get()), at, {}};
        t.characters = characterPositions(m_lines, at, t.text.size());
        return t;
    }
    report(at, Problem::WrongType, quoted(key) + " skal være en tekst",
           "skriv teksten i anførselstegn: " + std::string(key) + " = \"...\"");
    return std::nullopt;
}

const toml::table* ValueReader::table(const toml::node& node, std::string_view key) {
    if (const auto* t = node.as_table()) return t;
    report(positionOf(node.source()), Problem::WrongType, quoted(key) + " skal være en tabel",
           "skriv en overskrift [" + std::string(key) + "] med nøglerne under den");
    return nullptr;
}

// An empty result means a value of the wrong type, already reported, and is not the same as false.
// The callers here treat both as false, since the report alone keeps the profile from being
// returned.
std::optional<bool> ValueReader::flag(const toml::node& node, std::string_view key) {
    if (const auto* value = node.as_boolean()) return value->get();
    report(positionOf(node.source()), Problem::WrongType, quoted(key) + " skal være true eller false",
           "skriv " + std::string(key) + " = true eller " + std::string(key) + " = false");
    return std::nullopt;
}

// Both bounds are allowed values, and smallest must not exceed largest, which std::clamp requires.
// A number out of range is refused, never moved to the nearest bound.
std::optional<int> ValueReader::number(const toml::node& node, std::string_view key, int smallest, int largest,
                                       std::string hint) {
    const SourcePosition at = positionOf(node.source());
    const auto* value = node.as_integer();
    // The example in the hint is 3 moved into the range, so that the counsellor is not shown a
    // number that would be refused next.
    if (!value) {
        report(at, Problem::WrongType, quoted(key) + " skal være et helt tal",
               "skriv tallet uden anførselstegn, fx " + std::string(key) + " = " +
                   std::to_string(std::clamp(3, smallest, largest)));
        return std::nullopt;
    }
    // Tested on the parser's 64-bit value, before the cast to int below, so that a huge number is
    // reported instead of being cut down to one that happens to fit.
    if (value->get() < smallest || value->get() > largest) {
        report(at, Problem::NumberOutOfRange,
               quoted(key) + " skal være et tal fra " + std::to_string(smallest) + " til " + std::to_string(largest) +
                   ", ikke " + std::to_string(value->get()),
               std::move(hint));
        return std::nullopt;
    }
    return static_cast<int>(value->get());
}

}  // namespace profileread

namespace {

using namespace todayskey;
using profileread::positionOf;


// What every plan holds (law::MandatoryLevels), Matematik at B, or at C in a direction
// that says so (gymnasieloven § 25, stk. 1, nr. 6).
std::optional<Level> mandatoryLevel(SubjectIndex subject, bool mathematicsAtC) {
    // Matematik is settled before the table is searched, because its level depends on the
    // direction. Whatever MandatoryLevels says of it is not used here.
    if (subject == today::Matematik) return mathematicsAtC ? LevelC : LevelB;
    for (const auto& [mandatory, level] : law::MandatoryLevels)
        if (mandatory == subject) return level;
    // No level means that the subject is not in every plan, so a direction may have it at any
    // level as far as this rule goes.
    return std::nullopt;
}

// Two forms of one language: a plan holds only one of them (gymnasieloven § 25, stk. 1, nr. 10).
bool formsOfOneLanguage(SubjectIndex a, SubjectIndex b) {
    // The second test keeps NoSubject from ever counting as a form of a language.
    return today::otherForm(a) == b && b != NoSubject;
}

// The language of a name written without its form ("Spansk"), when it is one.
const today::LanguageForms* languageWithoutForm(TextView name) {
    // The part of the beginner form's name before its first blank is the language: "Spansk
    // begynder" gives "Spansk", which "spansk" matches too. The result points into the table
    // itself, which is why the loop goes by reference; a copy would be gone on return.
    const Text lower = lowerCased(name);
    for (const today::LanguageForms& forms : today::TwoFormLanguages) {
        const TextView beginner = TodaysSubjectNames[forms.beginner];
        if (lowerCased(beginner.substr(0, beginner.find(U' '))) == lower) return &forms;
    }
    return nullptr;
}

// Separators that schools write between subjects where the file has its own.
constexpr TextView WrongSeparators = U",–—;";

// The names that a written one which is none of them begins, ignoring case, when it has
// at least three letters: what a short form ("Psyk", "sproglig") stands for.
std::vector<TextView> namesBegun(TextView written, std::span<const TextView> names) {
    // The result holds views into names, which must outlive it. Under three letters nothing is
    // returned, since one or two letters begin too many names to be a help; a full name counts as
    // begun by itself.
    std::vector<TextView> begun;
    const Text lower = lowerCased(TrimBlanks(written));
    if (lower.size() >= 3)
        for (TextView name : names)
            if (lowerCased(name).starts_with(lower)) begun.push_back(name);
    return begun;
}

// The names begun, else the nearest: where the names are few and far apart.
std::vector<TextView> nearestOrBegun(TextView written, std::span<const TextView> names) {
    // Gives at least one name, which meantHint needs. The list of names must not be empty:
    // readDirections sees to that before it calls, and readAreas passes the fixed keys of the
    // areas.
    std::vector<TextView> meant = namesBegun(written, names);
    if (meant.empty()) meant.push_back(nearestName(written, names));
    return meant;
}

// "mente du "A" eller "B"?", each name followed by suffix.
std::string meantHint(const std::vector<TextView>& meant, TextView suffix = {}) {
    // Three names read "A", "B" eller "C": a comma before each name except the first and the last,
    // which gets "eller". The suffix goes inside the quotes, so the name Biologi with suffix " C"
    // is shown as "Biologi C". With no names the sentence would have a hole, so callers pass at
    // least one.
    std::string hint = "mente du ";
    for (std::size_t i = 0; i < meant.size(); ++i)
        hint += (i == 0                  ? ""
                 : i + 1 == meant.size() ? " eller "
                                         : ", ") +
                quoted(TextView(Text(meant[i]) + Text(suffix)));
    return hint + "?";
}

// A level is a number counted from A, so A is 0, B is 1 and C is 2. The higher level is thus the
// smaller number, which the comparisons of levels in this file rest on.
Text letter(Level level) {
    return Text(1, LevelLetters[level]);
}

std::string levelName(Level level) {
    return toUtf8(letter(level)) + "-niveau";
}

// A text with its surrounding blanks left out, and where what is left begins.
TextItem trimmed(TextView text) {
    // The position is an offset into the untrimmed text, so that places in the trimmed one can be
    // turned into places in the file: "  Kemi C" gives "Kemi C" and 2. For a text of blanks alone
    // it is the length of the text.
    const auto first = text.find_first_not_of(U' ');
    return {TrimBlanks(text), first == TextView::npos ? text.size() : first};
}

// How an item gives its level: "Biologi C"; that or "Mediefag A eller B" (a direction
// subject whose level the pupil chooses); or no level at all ("Biologi", in a list
// that gives the level itself).
enum class LevelsWritten { One, OneOrOpen, None };

// Where an item stands: a direction's text separates its subjects with " - ", a list
// has each in its own quotes.
enum class ItemPlace { Direction, List };

// What item() makes of one written subject. levels and levelsAt run in step, one place for each
// level, and hold at most two: the first level is the highest and the last the lowest.
struct ReadItem {
    SubjectIndex subject = 0;
    std::vector<Level> levels;             // highest first; empty for LevelsWritten::None
    std::vector<SourcePosition> levelsAt;  // where each level's letter stands
    SourcePosition at;                     // where the item begins
    // The same subject at the same levels, wherever it stands.
    friend bool operator==(const ReadItem& a, const ReadItem& b) {
        // The places are left out on purpose, or no two entries would ever be equal and
        // subjectList could not find a repeated one. The levels do count: "Fysik B" and "Fysik C"
        // in one list are two entries.
        return a.subject == b.subject && a.levels == b.levels;
    }
};

// Needs an item read with a level. It takes the first, which is the only one for
// LevelsWritten::One; of an item open between two levels it would silently drop the lower.
SubjectAtLevel atLevel(const ReadItem& item) {
    return {item.subject, item.levels.front(), item.at};
}

class TodaysReader : public profileread::ValueReader {
public:
    // The profile is filled in place and belongs to the caller, so it must outlive the reader.
    // m_subjectNames stays empty until read() has the whole catalogue.
    TodaysReader(std::string_view content, Diagnostics& out, TodaysProfile& profile)
        : ValueReader(content, out), m_profile(profile) {}

    void read(const toml::table& root);

private:
    TextView nameOf(SubjectIndex subject) const { return m_profile.catalogue.name(subject); }
    std::string quotedItem(SubjectIndex subject, Level level) const {
        return quoted(TextView(Text(nameOf(subject)) + U' ' + letter(level)));
    }

    void checkShown(const ProfileText& text);
    std::optional<ProfileText> shownText(const toml::node& node, std::string_view key);
    // The example is shown after the key in the hint when the value is no list, so it has to be a
    // valid list for that key.
    std::optional<std::vector<ProfileText>> texts(const toml::node& node, std::string_view key,
                                                  std::string_view example);
    const toml::array* tables(const toml::node& node, std::string_view what, std::string hint);

    std::optional<SubjectIndex> subjectNamed(TextView name) const;
    // start is where the item begins in written, and name begins there too, so an offset in name
    // plus start is a place in written.
    void unknownSubject(const ProfileText& written, SourcePosition at, TextView name, std::size_t start,
                        TextView levels, ItemPlace place);
    // Reads one subject, or reports why it cannot and gives nothing; a caller need only skip it.
    // text must be free of surrounding blanks, since the level letter is looked for at its very
    // end.
    std::optional<ReadItem> item(const ProfileText& written, TextView text, std::size_t start, LevelsWritten levels,
                                 ItemPlace place);
    std::vector<ReadItem> subjectList(const toml::node& node, std::string_view key, LevelsWritten levels,
                                      std::string_view example);
    bool ofKindAndLevel(const ReadItem& item, SubjectSet kind, Level level, const std::string& notOfKind,
                        const std::string& kindHint, const std::string& levelReason);

    void readOwnSubjects(const toml::node& node);
    void readOffers(const toml::table& offers);
    void readLanguages(const toml::node& node);
    void readArea(const toml::table& table, AreaIndex area);
    void readDirection(const toml::table& table, AreaIndex area);
    void readDirectionSubjects(const ProfileText& written, TodaysDirection& direction);
    void readFixedSciences(const toml::node& node, TodaysDirection& direction);
    void readSlot(const toml::table& table);
    void readAreas(const toml::node& node, std::array<bool, AreaCount>& areas);
    void readDirections(const toml::node& node, std::vector<std::size_t>& directions);
    void readRequirements(const toml::table& requirements);
    void readSubjectRequirement(const toml::table& table);
    void readOneOf(const toml::table& table);

    TodaysProfile& m_profile;
    // These are views of names, so the catalogue they were taken from must not be replaced while
    // they are in use. read() fills them after readOwnSubjects, the one step that replaces it.
    std::vector<TextView> m_subjectNames;  // the catalogue's, for "mente du" hints
};

void TodaysReader::read(const toml::table& root) {
    // The key of the rule set is allowed here but not read: nothing in this reader uses its value.
    std::vector<std::string_view> keys = {profilekey::RuleSetName, School, StartYear, OwnSubjects, Offer};
    keys.insert(keys.end(), profilekey::Areas.begin(), profilekey::Areas.end());
    keys.insert(keys.end(), {Slot, Requirements});
    for (auto&& [key, node] : root)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, "øverst i filen");

    // The school's own subjects first: every other list may name them.
    if (const toml::node* node = root.get(OwnSubjects)) readOwnSubjects(*node);
    // Taken only now, so that the hints can also suggest the school's own subjects.
    for (SubjectIndex s : m_profile.catalogue.subjects()) m_subjectNames.push_back(m_profile.catalogue.name(s));

    if (const toml::node* node = root.get(School)) {
        if (const auto name = shownText(*node, School)) {
            m_profile.schoolName = name->text;
            m_profile.schoolNameAt = name->at;
        }
    } else {
        missing({}, School, "i filen", "skriv skolens navn øverst: skole = \"...\"");
    }
    // When the year is missing or refused, startYear stays 0. No caller sees it, as the report
    // makes readTodaysProfile give no profile.
    if (const toml::node* node = root.get(StartYear)) {
        if (const auto year = number(*node, StartYear, FirstStartYear, LastStartYear,
                                     "skriv det år, eleverne begynder i 1.g, fx startaar = 2027; dagens regler "
                                     "gælder elever, der er begyndt fra 2017"))
            m_profile.startYear = *year;
    } else {
        missing({}, StartYear, "i filen", "skriv det år, eleverne begynder i 1.g: startaar = 2027");
    }
    if (const toml::node* node = root.get(Offer)) {
        if (const auto* t = table(*node, Offer)) readOffers(*t);
    } else {
        missing({}, Offer, "i filen", "skriv skolens udbud under overskriften [udbud]");
    }

    // Set as soon as the key of an area is there, even when what it holds is wrong. Such an area
    // gets its own report from table() or readArea, and the report of a file with no directions
    // would only repeat it.
    bool areaWritten = false;
    for (std::size_t a = 0; a < AreaCount; ++a) {
        // Each area gets its default name first, also one that the file leaves out; readArea
        // replaces it only with a name that is not blank. Going through the areas in order is also
        // what makes the list of directions run by area.
        m_profile.areaNames[a] = DefaultAreaNames[a];
        const toml::node* node = root.get(profilekey::Areas[a]);
        if (!node) continue;
        areaWritten = true;
        if (const auto* t = table(*node, profilekey::Areas[a])) readArea(*t, static_cast<AreaIndex>(a));
    }
    if (!areaWritten)
        report({}, Problem::MissingEntry, "filen har ingen studieretninger",
               "skriv skolens retninger under deres områder, fx [[naturvidenskabeligt.retning]] med "
               "fag = \"Bioteknologi A - Matematik A - Fysik B\"");

    // After the directions, which a slot may name.
    if (const toml::node* node = root.get(Slot))
        if (const auto* slots = tables(*node, "valgfagene", "begynd hvert valgfag med overskriften [[valgfag]]"))
            for (const toml::node& element : *slots) readSlot(*element.as_table());
    // The requirements look up subjects and areas but no directions, so of the steps above they
    // need only the catalogue.
    if (const toml::node* node = root.get(Requirements))
        if (const auto* t = table(*node, Requirements)) readRequirements(*t);
}

// What the screen cannot show, as the checker of the 2005 files tells it.
void TodaysReader::checkShown(const ProfileText& text) {
    checkShownText(text, diagnostics());
}

// The text is given back even when it holds something the screen cannot show. That has been
// reported, and reading on may find more to tell about the same text.
std::optional<ProfileText> TodaysReader::shownText(const toml::node& node, std::string_view key) {
    auto read = text(node, key);
    if (read) checkShown(*read);
    return read;
}

// Elements that are no texts are reported and left out: [1, "Kemi C"] gives one text. An empty
// result can thus come from a list with only faulty elements as well as from an empty one, and a
// caller that needs the difference must look at the node.
std::optional<std::vector<ProfileText>> TodaysReader::texts(const toml::node& node, std::string_view key,
                                                            std::string_view example) {
    const auto* list = node.as_array();
    if (!list) {
        report(positionOf(node.source()), Problem::WrongType, quoted(key) + " skal være en liste",
               "skriv teksterne i firkantede klammer: " + std::string(key) + " = " + std::string(example));
        return std::nullopt;
    }
    std::vector<ProfileText> read;
    for (const toml::node& element : *list)
        if (auto t = shownText(element, key)) read.push_back(std::move(*t));
    return read;
}

const toml::array* TodaysReader::tables(const toml::node& node, std::string_view what, std::string hint) {
    const auto* list = node.as_array();
    // Passes only when every element is a table, which is why the callers can use as_table() on
    // each element without testing for null.
    if (list && list->is_array_of_tables()) return list;
    report(positionOf(node.source()), Problem::WrongType, std::string(what) + " skal være tabeller", std::move(hint));
    return nullptr;
}

// Names compare ignoring case: "Spansk Begynder" is "Spansk begynder".
std::optional<SubjectIndex> TodaysReader::subjectNamed(TextView name) const {
    // Looks through national and own subjects alike. readOwnSubjects refuses a name that repeats
    // an earlier one or a national one, ignoring case, so an own subject is not hidden behind
    // another of the same name.
    const Text lower = lowerCased(name);
    for (SubjectIndex s : m_profile.catalogue.subjects())
        if (lowerCased(m_profile.catalogue.name(s)) == lower) return s;
    return std::nullopt;
}

// A hint only to names the counsellor plausibly meant: a beginning of them ("Bio"), or
// a name a few letters away; levels is what the item wrote after the name (" C").
void TodaysReader::unknownSubject(const ProfileText& written, SourcePosition at, TextView name, std::size_t start,
                                  TextView levels, ItemPlace place) {
    const std::string message = "ukendt fag " + quoted(name);
    // "Musik A/B", "Musik A-B": two levels, joined another way than the file's.
    const auto isLevel = [](char32_t c) { return c == U'A' || c == U'B' || c == U'C'; };
    // Looks at the last four characters. In "Musik A/B" they are a blank, A, a joining character
    // and B; the name before them is "Musik", and the hint offers "Musik A eller B" or "Musik A".
    // At least five characters are needed so that the name has a letter and no index falls before
    // the beginning. This goes before the search for separators, as "Musik A,B" is better told as
    // two levels.
    if (const std::size_t k = name.size();
        k >= 5 && isLevel(name[k - 1]) && isLevel(name[k - 3]) && name[k - 4] == U' ' && name[k - 2] != U' ') {
        if (const auto subject = subjectNamed(name.substr(0, k - 4))) {
            const Text subjectName(nameOf(*subject));
            const std::string one = quoted(TextView(subjectName + U" " + Text(1, name[k - 3])));
            const std::string two =
                quoted(TextView(subjectName + U" " + Text(1, name[k - 3]) + U" eller " + Text(1, name[k - 1])));
            report(at, Problem::UnknownSubject, message,
                   place == ItemPlace::Direction
                       ? "to niveauer, som eleven vælger imellem, skrives " + two + "; ét niveau skrives " + one
                       : "skriv ét niveau, fx " + one);
            return;
        }
    }
    // "Biologi C, Kemi C" arrives with its last letter taken off, as the name "Biologi C, Kemi".
    // The comma at 9 shows that several subjects were written as one, and the report points at the
    // comma itself rather than at the beginning of the item.
    if (const auto separator = name.find_first_of(WrongSeparators); separator != TextView::npos) {
        const std::string wrong = quoted(TextView(Text(1, name[separator])));
        report(written.positionOf(start + separator), Problem::UnknownSubject, message,
               place == ItemPlace::Direction
                   ? "skriv \" - \" (bindestreg med mellemrum) mellem fagene, ikke " + wrong
                   : "skriv hvert fag i sine egne anførselstegn med komma imellem, fx [\"Biologi C\", \"Kemi C\"]");
        return;
    }
    // A nearest name is tried only when no name begins with what was written. It may be two edits
    // away, or a quarter of the length for longer names: 8 letters allow 2 edits and 12 allow 3.
    std::vector<TextView> meant = namesBegun(name, m_subjectNames);
    // A far name would lead the counsellor astray.
    if (const TextView nearest = nearestName(name, m_subjectNames);
        meant.empty() && editDistance(name, nearest) <= std::max<std::size_t>(2, name.size() / 4))
        meant.push_back(nearest);
    // With nothing near enough, the hint tells what names are allowed instead of guessing. It also
    // keeps an empty list from meantHint.
    if (meant.empty()) {
        report(at, Problem::UnknownSubject, message,
               "fagene er dagens fag, som skolerne skriver dem (fx \"Biologi\", \"Spansk begynder\", \"Design og "
               "arkitektur\"), og skolens egne fag fra egne_fag");
        return;
    }
    // What was written after the name goes back onto each suggestion, so that it can be copied as
    // it stands: "Bio C" brings up "Biologi C".
    report(at, Problem::UnknownSubject, message, meantHint(meant, levels));
}

// One subject of written, which begins at `start` there and reads `text`.
std::optional<ReadItem> TodaysReader::item(const ProfileText& written, TextView text, std::size_t start,
                                           LevelsWritten levels, ItemPlace place) {
    // A list's item is its whole text, told at its opening quote as a value is.
    const SourcePosition at = place == ItemPlace::List ? written.at : written.positionOf(start);
    // Comes first, as an empty item has neither a name nor a letter to look at. It arises from a
    // dash too many in a direction or from blank quotes in a list.
    if (text.empty()) {
        report(at, Problem::EmptyItem, "tomt fag i " + quoted(TextView(written.text)),
               place == ItemPlace::Direction ? "fjern den overskydende bindestreg; fagene skilles ad med \" - \""
                                             : "skriv et fag med niveau, fx \"Biologi C\", eller fjern det tomme");
        return std::nullopt;
    }
    // The level letters, from the end: "Mediefag A eller B", "Biologi C".
    constexpr TextView Or = U" eller ";
    const std::size_t n = text.size();
    // Positions in text of the level letters, none, one or two. "Mediefag A eller B" has 18
    // characters: " eller " begins at 10, a blank stands at 8, and the letters are at 9 and 17.
    // "Biologi C" has its letter at 8. The least lengths leave room for a name of one character.
    // Any single character after the blank is taken for a letter here and tested further down, so
    // "Kemi c" is told that c is no level, not that the subject is unknown.
    std::vector<std::size_t> letters;
    if (n >= Or.size() + 4 && text.substr(n - 1 - Or.size(), Or.size()) == Or && text[n - Or.size() - 3] == U' ')
        letters = {n - Or.size() - 2, n - 1};
    else if (n >= 3 && text[n - 2] == U' ')
        letters = {n - 1};
    // The name ends before the blank in front of the first letter: 9 - 1 gives the 8 characters of
    // "Mediefag".
    const std::size_t nameLength = letters.empty() ? n : letters.front() - 1;
    const TextView name = TextView(text).substr(0, nameLength);

    const auto subject = subjectNamed(name);
    if (!subject) {
        // Asked before the general report, because "Spansk B" names a known language and lacks
        // only its form. The hint writes the beginner form at A and the continuation form at B,
        // the levels readLanguages demands, or without levels where the list has none.
        if (const today::LanguageForms* forms = languageWithoutForm(name)) {
            const auto form = [&](SubjectIndex s, Level level) {
                return levels == LevelsWritten::None ? quoted(nameOf(s)) : quotedItem(s, level);
            };
            report(at, Problem::LanguageWithoutForm,
                   quoted(text) + " siger ikke, om sproget er begyndersprog eller fortsættersprog",
                   "skriv formen: " + form(forms->beginner, LevelA) + " eller " + form(forms->continuation, LevelB));
        } else {
            unknownSubject(written, at, name, start, text.substr(nameLength), place);
        }
        return std::nullopt;
    }
    // The hints from here on use the catalogue's spelling, so a name written in other letter case
    // is corrected at the same time.
    const Text shownName(nameOf(*subject));
    // Here a level is what must not be there. The item is returned with empty levels, so atLevel
    // and ofKindAndLevel, which look at the first one, must not be used on it.
    if (levels == LevelsWritten::None) {
        if (letters.empty()) return ReadItem{*subject, {}, {}, at};
        report(written.positionOf(start + letters.front()), Problem::BadLevel,
               quoted(text) + " har et niveau, men her skrives fagene uden",
               "skriv " + quoted(TextView(shownName)) + "; niveauet står i " + std::string(AtLeast));
        return std::nullopt;
    }
    const std::string example = quoted(TextView(shownName + U" B"));
    if (letters.empty()) {
        report(at, Problem::MissingLevel, "faget " + quoted(text) + " har intet niveau",
               "skriv niveauet A, B eller C efter faget med et mellemrum imellem, fx " + example);
        return std::nullopt;
    }
    // The place is two past the first letter, which is the beginning of "eller": in "Musik A eller
    // B" the letter is at 6 and the word at 8. The first level alone would have been right.
    if (letters.size() > 1 && levels != LevelsWritten::OneOrOpen) {
        report(written.positionOf(start + letters.front() + 2), Problem::BadLevel,
               "kun et studieretningsfag kan stå på to niveauer, som eleven vælger imellem",
               "skriv ét niveau, fx " + example + "; to niveauer at vælge imellem er to fag i listen");
        return std::nullopt;
    }
    ReadItem read{*subject, {}, {}, at};
    for (const std::size_t l : letters) {
        const char32_t c = text[l];
        const SourcePosition letterAt = written.positionOf(start + l);
        // Only capitals are levels, although the names of subjects are compared ignoring case.
        if (c < U'A' || c > U'C') {
            report(letterAt, Problem::BadLevel, quoted(TextView(Text(1, c))) + " er ikke et niveau",
                   "niveauet er et stort A, B eller C, fx " + example);
            return std::nullopt;
        }
        const auto level = static_cast<Level>(c - U'A');
        // "Mediefag A eller A" leaves the pupil nothing to choose. Refusing it also means that an
        // item with two levels has two different ones.
        if (std::find(read.levels.begin(), read.levels.end(), level) != read.levels.end()) {
            report(letterAt, Problem::DuplicateEntry, quoted(text) + " nævner samme niveau to gange",
                   "skriv to forskellige niveauer, eleven kan vælge imellem, fx " +
                       quoted(TextView(shownName + U" A eller B")) + ", eller ét niveau");
            return std::nullopt;
        }
        read.levels.push_back(level);
        read.levelsAt.push_back(letterAt);
    }
    // "Mediefag B eller A" is turned into A, B. There are at most two levels, so one exchange
    // sorts them, and the places move along so that a report still points at the right letter.
    // readDirectionSubjects relies on the first being the highest and the last the lowest.
    if (read.levels.size() > 1 && read.levels[0] > read.levels[1]) {
        std::swap(read.levels[0], read.levels[1]);
        std::swap(read.levelsAt[0], read.levelsAt[1]);
    }
    return read;
}

// The subjects of a list; an entry written twice is told and read once.
std::vector<ReadItem> TodaysReader::subjectList(const toml::node& node, std::string_view key, LevelsWritten levels,
                                                std::string_view example) {
    std::vector<ReadItem> read;
    const auto list = texts(node, key, example);
    if (!list) return read;
    for (const ProfileText& written : *list) {
        const TextItem entry = trimmed(written.text);
        // The offset from trimming is passed on, so that places in an item with blanks before it
        // still come out right. item() has reported whatever made it fail, and the rest of the
        // list is read all the same.
        auto subject = item(written, entry.text, entry.position, levels, ItemPlace::List);
        if (!subject) continue;
        if (std::find(read.begin(), read.end(), *subject) != read.end()) {
            report(subject->at, Problem::DuplicateEntry,
                   quoted(TextView(entry.text)) + " står to gange i " + std::string(key),
                   "hvert fag må kun stå én gang");
            continue;
        }
        read.push_back(std::move(*subject));
    }
    return read;
}

// Whether the item is one of `kind` at `level`; else the counsellor is told which it is not.
bool TodaysReader::ofKindAndLevel(const ReadItem& item, SubjectSet kind, Level level, const std::string& notOfKind,
                                  const std::string& kindHint, const std::string& levelReason) {
    // The kind is tested before the level: there is no use in telling someone to change the level
    // of a subject that does not belong in the list at all. Only items read with a level may be
    // passed.
    if (!kind.contains(item.subject)) {
        report(item.at, Problem::WrongKindOfSubject, quoted(nameOf(item.subject)) + " " + notOfKind, kindHint);
        return false;
    }
    // The level must be exactly this one; a higher one is refused as well.
    if (item.levels.front() != level) {
        report(item.levelsAt.front(), Problem::BadLevel,
               quotedItem(item.subject, item.levels.front()) + ": " + levelReason,
               "skriv " + quotedItem(item.subject, level));
        return false;
    }
    return true;
}

// The names are gathered here and become the catalogue only at the end, in one go. The tests run
// as one chain, so a name gets a single report, from the first test it fails.
void TodaysReader::readOwnSubjects(const toml::node& node) {
    std::vector<Text> own;
    const auto list = texts(node, OwnSubjects, "[\"Musik og lydproduktion\"]");
    if (!list) return;
    for (const ProfileText& written : *list) {
        const TextItem entry = trimmed(written.text);
        const Text lower = lowerCased(entry.text);
        const auto sameName = [&](TextView name) { return lowerCased(name) == lower; };
        const SourcePosition at = written.at;
        // Any hyphen is refused, also one without blanks around it, because subjects in a
        // direction's text are separated by hyphens with blanks.
        const std::size_t dash = entry.text.find(U'-');
        const auto level = splitLevel(entry.text);
        if (entry.text.empty()) {
            report(at, Problem::EmptyItem, "tomt fag i " + std::string(OwnSubjects),
                   "skriv fagets navn, eller fjern det tomme");
        } else if (own.size() == MaxOwnSubjects) {
            // Only accepted names are counted, so faulty ones do not use up the limit. Reading
            // ends here with one report instead of one for each further name, and the catalogue is
            // left as it was.
            report(at, Problem::TooManyItems,
                   "skolen har over " + std::to_string(MaxOwnSubjects) + " egne fag; programmet kan højst regne med " +
                       std::to_string(MaxOwnSubjects),
                   "fjern de fag, der ikke udbydes");
            return;
        } else if (std::any_of(TodaysSubjectNames.begin(), TodaysSubjectNames.end(), sameName)) {
            report(at, Problem::DuplicateEntry, quoted(TextView(entry.text)) + " er et af de nationale fag",
                   "egne_fag er skolens fag ud over de nationale; fjern det herfra, så gælder det nationale fag");
        } else if (const today::LanguageForms* forms = languageWithoutForm(entry.text)) {
            report(at, Problem::LanguageWithoutForm,
                   quoted(TextView(entry.text)) + " er et nationalt sprog, som skrives med sin form",
                   "skriv " + quoted(TodaysSubjectNames[forms->beginner]) + " eller " +
                       quoted(TodaysSubjectNames[forms->continuation]) +
                       " der, hvor sproget udbydes, og fjern det her");
        } else if (std::any_of(own.begin(), own.end(), sameName)) {
            report(at, Problem::DuplicateEntry,
                   quoted(TextView(entry.text)) + " står to gange i " + std::string(OwnSubjects),
                   "hvert fag må kun stå én gang");
        } else if (dash != Text::npos) {
            // dash counts from the beginning of the trimmed name, so the blanks left out before it
            // are added again: " Tek-design" has position 1 and dash 3, and the report points at
            // character 4 of the text.
            report(written.positionOf(entry.position + dash), Problem::BadCharacter,
                   "et fags navn kan ikke have en bindestreg",
                   "bindestregen skiller en retnings fag ad; skriv navnet uden, fx med mellemrum");
        } else if (level) {
            report(
                written.positionOf(entry.position + entry.text.size() - 1), Problem::BadLevel,
                quoted(TextView(entry.text)) + " har et niveau, men egne fag skrives uden",
                "skriv " + quoted(TextView(level->name)) + "; niveauet står der, hvor faget udbydes, fx i et valgfag");
        } else {
            // Kept without its surrounding blanks but in the school's own spelling; the lower-case
            // form serves only for comparing.
            own.push_back(entry.text);
        }
    }
    // From here on the subject indices are those of this catalogue. Nothing that keeps an index or
    // a name from the earlier one may run before this step.
    m_profile.catalogue = TodaysCatalogue(std::move(own));
}

void TodaysReader::readOffers(const toml::table& offers) {
    using today::Latin;
    m_profile.offersAt = positionOf(offers.source());
    // Four keys are allowed but only the first three are demanded below. Leaving out the last is a
    // choice: with scienceRaise empty, the school has no science-raise step.
    const std::array<std::string_view, 4> keys = {Languages, Artistic, Sciences, ScienceRaise};
    for (auto&& [key, node] : offers)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, "under [udbud]");
    // An empty list counts as given. A school that offers nothing of a kind has to say so, and a
    // forgotten key is then not mistaken for that.
    for (std::string_view key : {Languages, Artistic, Sciences})
        if (!offers.contains(key))
            missing(m_profile.offersAt, key, "under [udbud]",
                    "skriv " + std::string(key) + " = [...] med fagene; en tom liste [] er også en mulighed");

    if (const toml::node* node = offers.get(Languages)) readLanguages(*node);
    // An entry of another kind or level is reported and left out, and those after it are still
    // read. The lists below work the same way, each with its own kind and level.
    if (const toml::node* node = offers.get(Artistic))
        for (const ReadItem& item : subjectList(*node, Artistic, LevelsWritten::One, "[\"Musik C\"]"))
            if (ofKindAndLevel(item, today::ArtisticSubjects, LevelC,
                               "er ikke et af de kunstneriske fag i gymnasieloven § 25, stk. 1, nr. 11",
                               "kunstneriske_fag kan være Billedkunst C, Design og arkitektur C, Dramatik C, "
                               "Mediefag C og Musik C",
                               "det kunstneriske fag, alle elever har, står på C-niveau (gymnasieloven § 25, stk. 1, "
                               "nr. 11); et højere niveau er et valgfag"))
                m_profile.artistic.push_back(atLevel(item));
    // Latin is let in beside the sciences here, though a direction's fixed sciences, read in
    // readFixedSciences, do not allow it.
    if (const toml::node* node = offers.get(Sciences))
        for (const ReadItem& item : subjectList(*node, Sciences, LevelsWritten::One, "[\"Biologi C\", \"Kemi C\"]"))
            if (ofKindAndLevel(item, today::Sciences12 | SubjectSet{Latin}, LevelC,
                               "er hverken et af de naturvidenskabelige fag i gymnasieloven § 25, stk. 1, nr. 12 "
                               "eller latin",
                               "naturfag kan være Biologi C, Informatik C, Kemi C, Naturgeografi C og Latin C (latin "
                               "kun i sproglige retninger, § 25, stk. 5)",
                               "naturfagene står på C-niveau (gymnasieloven § 25, stk. 1, nr. 12)"))
                m_profile.sciences.push_back(atLevel(item));
    // Tested against another set than the list above, and at B instead of C.
    if (const toml::node* node = offers.get(ScienceRaise))
        for (const ReadItem& item : subjectList(*node, ScienceRaise, LevelsWritten::One, "[\"Fysik B\", \"Kemi B\"]"))
            if (ofKindAndLevel(item, today::ScienceSubjects, LevelB,
                               "kan ikke være det naturvidenskabelige fag på B-niveau, som gymnasieloven § 25, stk. 2 "
                               "kræver",
                               "naturfag_til_b kan være Fysik B, Biologi B, Informatik B, Kemi B og Naturgeografi B",
                               "gymnasieloven § 25, stk. 2 kræver faget på B-niveau"))
                m_profile.scienceRaise.push_back(atLevel(item));
}

void TodaysReader::readLanguages(const toml::node& node) {
    for (const ReadItem& item :
         subjectList(node, Languages, LevelsWritten::One, "[\"Spansk begynder A\", \"Tysk fortsætter B\"]")) {
        // The level demanded follows from the form. A subject that is no foreign language gets B
        // here too, but that is never told: ofKindAndLevel tests the kind first and refuses it
        // there.
        const bool beginner = today::BeginnerLanguages.contains(item.subject);
        const Level level = beginner ? LevelA : LevelB;
        // The law's words: "på A-niveau, hvis det er et begyndersprog, og på B-niveau, hvis det er et fortsættersprog".
        const std::string form = beginner ? "et begyndersprog står på A-niveau" : "et fortsættersprog står på B-niveau";
        if (ofKindAndLevel(item, today::BeginnerLanguages | today::ContinuationLanguages, level,
                           "er ikke et af de fremmedsprog, gymnasieloven § 25, stk. 1, nr. 10 nævner",
                           "sprog kan være begyndersprog på A-niveau (Fransk begynder, Italiensk, Kinesisk, Russisk, "
                           "Spansk begynder, Tysk begynder) og fortsættersprog på B-niveau (Fransk fortsætter, "
                           "Spansk fortsætter, Tysk fortsætter)",
                           form + " (gymnasieloven § 25, stk. 1, nr. 10)"))
            m_profile.languages.push_back(atLevel(item));
    }
}

void TodaysReader::readArea(const toml::table& table, AreaIndex area) {
    const std::string_view key = profilekey::Areas[area];
    const std::array<std::string_view, 2> keys = {AreaName, Direction};
    for (auto&& [name, node] : table)
        if (std::find(keys.begin(), keys.end(), name.str()) == keys.end())
            unknownKey(name, keys, "under [" + std::string(key) + "]");
    // The name may be left out, and the area then keeps the default that read() has set. A blank
    // name is reported and does not replace the default.
    if (const toml::node* node = table.get(AreaName)) {
        if (const auto name = shownText(*node, AreaName)) {
            if (TrimBlanks(name->text).empty())
                report(
                    name->at, Problem::EmptyItem, "områdets navn er tomt",
                    "skriv det navn, eleven ser, fx navn = " + quoted(DefaultAreaNames[area]) + ", eller udelad navn");
            else
                m_profile.areaNames[area] = name->text;
        }
    }
    // The heading of an area promises directions. An area the school does not have is left out
    // altogether, and then read() never comes here.
    const toml::node* node = table.get(Direction);
    if (!node) {
        report(positionOf(table.source()), Problem::AreaWithoutDirection,
               "området " + quoted(key) + " har ingen retning",
               "skriv områdets retninger under [[" + std::string(key) + ".retning]], eller fjern overskriften [" +
                   std::string(key) + "]");
        return;
    }
    if (const auto* directions =
            tables(*node, "retningerne", "begynd hver retning med overskriften [[" + std::string(key) + ".retning]]"))
        for (const toml::node& element : *directions) readDirection(*element.as_table(), area);
}

void TodaysReader::readDirection(const toml::table& table, AreaIndex area) {
    const std::array<std::string_view, 3> keys = {DirectionSubjects, DirectionSciences, MathematicsAtC};
    const std::string where = "i en retning";
    for (auto&& [key, node] : table)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, where);

    // Built up here and added to the profile only at the end. A direction without a readable text,
    // or one that repeats another, is left by an early return and never added.
    TodaysDirection direction;
    direction.area = area;
    // Before the subjects: it decides Matematik's mandatory level among them.
    if (const toml::node* node = table.get(MathematicsAtC))
        direction.mathematicsAtC = flag(*node, MathematicsAtC).value_or(false);
    const toml::node* node = table.get(DirectionSubjects);
    if (!node) {
        missing(positionOf(table.source()), DirectionSubjects, where,
                "skriv retningens fag: fag = \"Bioteknologi A - Matematik A - Fysik B\"");
        return;
    }
    const auto written = shownText(*node, DirectionSubjects);
    if (!written) return;
    direction.name = written->text;
    direction.at = written->at;
    // Compared without surrounding blanks and ignoring case, just as readDirections looks a
    // direction up, so a slot's mention can fit one direction only.
    const Text key = lowerCased(TrimBlanks(written->text));
    // Goes through the directions of the areas before this one too: the same text under two areas
    // is also a duplicate, and the report names the line of the first.
    for (const TodaysDirection& earlier : m_profile.directions) {
        if (lowerCased(TrimBlanks(earlier.name)) != key) continue;
        report(direction.at, Problem::DuplicateEntry,
               "retningen " + quoted(TextView(written->text)) + " står også i linje " + std::to_string(earlier.at.line),
               "to retninger med samme fag er én retning for eleven; fjern den ene eller skriv dem forskelligt");
        return;
    }
    readDirectionSubjects(*written, direction);
    // Must follow the subjects, since a fixed science is compared with those the direction already
    // holds.
    if (const toml::node* sciences = table.get(DirectionSciences)) readFixedSciences(*sciences, direction);
    // Added even when some of its subjects were refused. A slot that names the direction then
    // still finds it, and one mistake does not bring a second report of an unknown direction.
    m_profile.directions.push_back(std::move(direction));
}

void TodaysReader::readDirectionSubjects(const ProfileText& written, TodaysDirection& direction) {
    const std::string example = "fx fag = \"Bioteknologi A - Matematik A - Fysik B\"";
    if (TrimBlanks(written.text).empty()) {
        report(written.at, Problem::EmptyItem, "retningen har ingen fag",
               "skriv 2 til 4 fag adskilt af \" - \", " + example);
        return;
    }
    const std::vector<TextItem> items = DirectionItems(written.text);
    // A wrong count is reported, but the subjects are read all the same, so that their own
    // mistakes come out in the same run. With more than four, the report points at the fifth,
    // items[4], the first one too many.
    const bool countFits = items.size() >= 2 && items.size() <= 4;
    if (!countFits)
        report(items.size() > 4 ? written.positionOf(items[4].position) : written.at, Problem::DirectionSubjectCount,
               "retningen har " + std::to_string(items.size()) + " fag; en studieretning har 2 til 4",
               "skriv 2 til 4 fag adskilt af \" - \", " + example);
    // Turns false as soon as a subject is left out, whatever the reason. It is needed for the last
    // test below, which makes sense only when the list is whole.
    bool allRead = true;
    for (const TextItem& entry : items) {
        const auto read = item(written, entry.text, entry.position, LevelsWritten::OneOrOpen, ItemPlace::Direction);
        allRead = allRead && read;
        if (!read) continue;
        const TextView name = nameOf(read->subject);
        // The rules below look at the lowest level the pupil may end up with: for a subject open
        // between A and B that is B.
        const Level lowest = read->levels.back();
        // As levels count from A, >= means at or below the mandatory level. With Matematik
        // mandatory at B, "Matematik B" (1 >= 1) adds nothing and is refused, "Matematik A" (0)
        // passes, and "Matematik A eller B" is refused for its B.
        if (const auto mandatory = mandatoryLevel(read->subject, direction.mathematicsAtC);
            mandatory && lowest >= *mandatory) {
            const bool atC = read->subject == today::Matematik && direction.mathematicsAtC;
            // The hint offers the level one above the mandatory one, mandatory - 1. It is only
            // worked out when that level is not A, so there is always one above.
            report(read->at, Problem::WrongKindOfSubject,
                   quotedItem(read->subject, lowest) + " står allerede i hver plan" +
                       (atC ? " af retningen, der har matematik_c = true" : ": faget er obligatorisk for alle elever"),
                   *mandatory == LevelA
                       ? "fjern " + quoted(name) + " fra retningen; faget står på A-niveau i alle planer"
                       : "en retning kan løfte faget over " + levelName(*mandatory) + ", fx " +
                             quotedItem(read->subject, static_cast<Level>(*mandatory - 1)) +
                             "; ellers skal det ikke stå i retningen");
            allRead = false;
            continue;
        }
        // With the lowest level at A there can be no other level, so this also refuses a beginner
        // language open between two levels.
        if (today::BeginnerLanguages.contains(read->subject) && lowest != LevelA) {
            report(read->at, Problem::BadLevel,
                   quotedItem(read->subject, lowest) + " kan ikke stå i en retning: et begyndersprog begynder på "
                                                       "A-niveau",
                   "skriv " + quotedItem(read->subject, LevelA) +
                       " (gymnasieloven § 25, stk. 1, nr. 10, og bekendtgørelsens § 13, stk. 2)");
            allRead = false;
            continue;
        }
        // Reached by Matematik above C, for instance "Matematik B", as C itself was refused above.
        // Both cannot hold: the flag says that C is the direction's level, and the subject says
        // that it is higher.
        if (read->subject == today::Matematik && direction.mathematicsAtC) {
            report(read->at, Problem::WrongKindOfSubject,
                   "retningen har både " + quotedItem(read->subject, read->levels.front()) + " og matematik_c = true",
                   "fjern matematik_c, når Matematik er et af retningens fag, eller fjern Matematik fra fag");
            allRead = false;
            continue;
        }
        // Finds the subject itself or the other form of the same language. The two are told apart
        // below, since the counsellor must mend them differently.
        const auto twice = std::find_if(direction.subjects.begin(), direction.subjects.end(), [&](const auto& s) {
            return s.subject == read->subject || formsOfOneLanguage(s.subject, read->subject);
        });
        if (twice != direction.subjects.end()) {
            if (twice->subject == read->subject)
                report(read->at, Problem::DuplicateEntry, quoted(name) + " står to gange i retningen",
                       "hvert fag må kun stå én gang");
            else
                report(read->at, Problem::DuplicateEntry,
                       quoted(nameOf(twice->subject)) + " og " + quoted(name) +
                           " er samme sprog, og en plan har kun den ene form",
                       "skriv sproget én gang, i den form retningen har");
            allRead = false;
            continue;
        }
        direction.subjects.push_back({read->subject, read->levels, read->at});
    }
    // The first level is the highest, so a subject that the pupil may choose at A counts as one at
    // A.
    const bool withA = std::any_of(direction.subjects.begin(), direction.subjects.end(),
                                   [](const auto& s) { return s.levels.front() == LevelA; });
    // Held back when a subject was left out or the count is wrong: the missing one may be the very
    // subject at A, and the report could then be false.
    if (allRead && countFits && !withA)
        report(written.at, Problem::DirectionWithoutA, "retningen har intet fag på A-niveau",
               "mindst ét af en studieretnings fag står på A-niveau, fx \"Biologi A - Kemi B\"; et fag, hvor eleven "
               "vælger niveauet, tæller, når A er et af niveauerne");
}

void TodaysReader::readFixedSciences(const toml::node& node, TodaysDirection& direction) {
    for (const ReadItem& item : subjectList(node, DirectionSciences, LevelsWritten::One, "[\"Kemi C\"]")) {
        if (!ofKindAndLevel(item, today::Sciences12, LevelC,
                            "er ikke et af de naturvidenskabelige fag i gymnasieloven § 25, stk. 1, nr. 12",
                            "en retnings naturfag kan være Biologi C, Informatik C, Kemi C og Naturgeografi C",
                            "naturfagene står på C-niveau (gymnasieloven § 25, stk. 1, nr. 12)"))
            continue;
        // The level does not matter here. A science that is one of the direction's subjects at any
        // level would stand in the plan twice if it were fixed at C as well.
        const bool inDirection = std::any_of(direction.subjects.begin(), direction.subjects.end(),
                                             [&](const DirectionSubject& s) { return s.subject == item.subject; });
        if (inDirection) {
            const std::string name = quoted(nameOf(item.subject));
            report(item.at, Problem::DuplicateEntry,
                   name + " er både naturfag og et af retningens fag, så faget står to gange i planen",
                   "naturfag er de naturvidenskabelige fag, retningen giver på C-niveau ud over sine egne; fjern " +
                       name + " fra naturfag eller fra fag");
            continue;
        }
        direction.fixedSciences.push_back(atLevel(item));
    }
}

void TodaysReader::readSlot(const toml::table& table) {
    const std::array<std::string_view, 5> keys = {SlotName, SlotSubjects, ContinuationLanguage, Areas, Directions};
    const std::string where = "i et valgfag [[valgfag]]";
    for (auto&& [key, node] : table)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, where);

    ElectiveSlot slot;
    slot.at = positionOf(table.source());
    // Tested with ==, and the slot is read and added all the same. With room for three, the fourth
    // slot finds three before it and is reported; the fifth finds four and is not, so the limit is
    // told once while mistakes in all the slots still come out.
    if (m_profile.slots.size() == MaxElectiveSlots)
        report(slot.at, Problem::TooManySlots,
               "skolen har flere end " + std::to_string(MaxElectiveSlots) + " valgfag [[valgfag]]",
               "planlæggeren viser højst " + std::to_string(MaxElectiveSlots) +
                   " valgfag; saml pladser med de samme fag, eller skriv til programmets udviklere");
    if (const toml::node* node = table.get(SlotName)) {
        if (const auto name = shownText(*node, SlotName)) {
            if (TrimBlanks(name->text).empty())
                report(name->at, Problem::EmptyItem, "valgfagets navn er tomt",
                       "skriv det navn, eleven ser, fx navn = \"Valgfag i 2.g\"");
            slot.name = name->text;
        }
    } else {
        missing(slot.at, SlotName, where, "skriv det navn, eleven ser: navn = \"Valgfag i 2.g\"");
    }
    if (const toml::node* node = table.get(SlotSubjects)) {
        // subjectList is silent about an empty list, since an empty one is allowed under [udbud].
        // A slot without subjects gives the pupil nothing to choose, so it is told here.
        if (const auto* list = node->as_array(); list && list->empty())
            report(positionOf(node->source()), Problem::EmptySlot, "valgfaget har ingen fag",
                   "skriv de fag, eleven kan vælge imellem, fx fag = [\"Psykologi C\", \"Fysik B\"], eller fjern "
                   "valgfaget");
        for (const ReadItem& item : subjectList(*node, SlotSubjects, LevelsWritten::One, "[\"Psykologi C\"]")) {
            // The law's answer depends on subject and level together, so both are passed; another
            // level of the same subject may be allowed.
            if (!law::allowedAsElective(item.subject, item.levels.front())) {
                report(item.at, Problem::ForbiddenElective,
                       quotedItem(item.subject, item.levels.front()) + " kan ikke være valgfag i stx",
                       "bekendtgørelsens § 8, stk. 3, nr. 3 udelukker kulturforståelse B og C, idehistorie B, "
                       "geovidenskab A og bioteknologi A som valgfag; fjern faget fra valgfaget");
                continue;
            }
            slot.items.push_back(atLevel(item));
        }
    } else {
        missing(slot.at, SlotSubjects, where, "skriv de fag, eleven kan vælge imellem: fag = [\"Psykologi C\"]");
    }

    // Any condition makes the slot only theirs who meet one.
    SlotAudience& audience = slot.audience;
    // Writing the flag as false is the same as leaving it out: it sets no condition.
    if (const toml::node* node = table.get(ContinuationLanguage))
        audience.continuationLanguage = flag(*node, ContinuationLanguage).value_or(false);
    const toml::node* areas = table.get(Areas);
    if (areas) readAreas(*areas, audience.areas);
    const toml::node* directions = table.get(Directions);
    if (directions) readDirections(*directions, audience.directions);
    // Goes by whether the two lists were written, not by what was read from them. A list with only
    // unknown names leaves a slot that is for nobody, where testing the contents would have opened
    // it to every pupil.
    audience.everyone = !audience.continuationLanguage && !areas && !directions;
    m_profile.slots.push_back(std::move(slot));
}

// The areas a list names by their keys.
void TodaysReader::readAreas(const toml::node& node, std::array<bool, AreaCount>& areas) {
    // Used for slots and for one-of requirements. It only sets areas to true, so the caller must
    // hand over an array that is false throughout.
    const auto list = texts(node, Areas, "[\"sprogligt\"]");
    if (!list) return;
    // Both are asked, because list is also empty when every element was of the wrong type, and
    // that has been reported already. as_array() cannot be null here, as texts() has returned a
    // list.
    if (list->empty() && node.as_array()->empty())
        report(positionOf(node.source()), Problem::EmptyItem, quoted(Areas) + " er en tom liste",
               "skriv mindst ét område, fx [\"sprogligt\"], eller udelad " + std::string(Areas));
    // Made in the order of profilekey::Areas, so that the place of a name in the list is the index
    // of its area. keys views these texts and is made when they are all in place.
    std::vector<Text> names;
    for (std::string_view key : profilekey::Areas) names.push_back(fromUtf8(key));
    const std::vector<TextView> keys(names.begin(), names.end());
    for (const ProfileText& written : *list) {
        const Text lower = lowerCased(TrimBlanks(written.text));
        const auto area = std::find_if(names.begin(), names.end(), [&](const Text& n) { return n == lower; });
        if (area == names.end()) {
            report(written.at, Problem::UnknownArea, "ukendt område " + quoted(TextView(written.text)),
                   meantHint(nearestOrBegun(written.text, keys)) +
                       " Områderne hedder som deres overskrifter: naturvidenskabeligt, samfundsvidenskabeligt, "
                       "sprogligt og kunstnerisk");
            continue;
        }
        // A reference into the caller's array. An area that is already true has been named earlier
        // in this same list, and that is how a repeated one is found.
        bool& named = areas[static_cast<std::size_t>(area - names.begin())];
        if (named)
            report(written.at, Problem::DuplicateEntry,
                   quoted(TextView(written.text)) + " står to gange i " + std::string(Areas),
                   "hvert område må kun stå én gang");
        named = true;
    }
}

// The directions a list names by their `fag`, as indices of the profile's directions.
void TodaysReader::readDirections(const toml::node& node, std::vector<std::size_t>& directions) {
    const auto list = texts(node, Directions, "[\"Bioteknologi A - Matematik A - Fysik B\"]");
    if (!list) return;
    if (list->empty() && node.as_array()->empty())
        report(positionOf(node.source()), Problem::EmptyItem, quoted(Directions) + " er en tom liste",
               "skriv mindst én retning, som dens fag står, eller udelad " + std::string(Directions));
    // Views of the names in the profile, used for hints only. The directions must not change while
    // they are held, and nothing here changes them.
    std::vector<TextView> names;
    for (const TodaysDirection& d : m_profile.directions) names.push_back(d.name);
    for (const ProfileText& written : *list) {
        const Text lower = lowerCased(TrimBlanks(written.text));
        const auto found =
            std::find_if(m_profile.directions.begin(), m_profile.directions.end(),
                         [&](const TodaysDirection& d) { return lowerCased(TrimBlanks(d.name)) == lower; });
        // Without any directions there is no nearest one to suggest, so the hint says that instead
        // and the search for a near name is not made.
        if (found == m_profile.directions.end()) {
            report(written.at, Problem::UnknownDirection, "ukendt retning " + quoted(TextView(written.text)),
                   names.empty()
                       ? std::string("filen har ingen retninger, som valgfaget kan nævne")
                       : meantHint(nearestOrBegun(written.text, names)) + " En retning nævnes, som dens fag står");
            continue;
        }
        // The slot keeps this index, not the name. It stays right because read() is done with the
        // directions before the slots, and they are neither sorted nor removed from afterwards.
        const auto index = static_cast<std::size_t>(found - m_profile.directions.begin());
        if (std::find(directions.begin(), directions.end(), index) != directions.end()) {
            report(written.at, Problem::DuplicateEntry,
                   quoted(TextView(written.text)) + " står to gange i " + std::string(Directions),
                   "hver retning må kun stå én gang");
            continue;
        }
        directions.push_back(index);
    }
}

void TodaysReader::readRequirements(const toml::table& requirements) {
    const std::array<std::string_view, 3> keys = {SubjectsAtA, SubjectRequirement, OneOf};
    for (auto&& [key, node] : requirements)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, "under [krav]");
    // The least allowed is 1, since 0 would demand nothing. A school without such a requirement
    // leaves the key out.
    if (const toml::node* node = requirements.get(SubjectsAtA)) {
        if (const auto n = number(*node, SubjectsAtA, 1, TodaysNationalSubjectCount,
                                  "skriv, hvor mange fag hver plan mindst skal have på A-niveau")) {
            // Created directly in the list and filled at once through the reference, which would
            // not outlast another addition to the list.
            TodaysRequirement& requirement = m_profile.requirements.emplace_back();
            requirement.kind = TodaysRequirement::Kind::SubjectsAtA;
            requirement.at = positionOf(node->source());
            requirement.subjectsAtA = *n;
        }
    }
    if (const toml::node* node = requirements.get(SubjectRequirement))
        if (const auto* list = tables(*node, "kravene til fag", "begynd hvert krav med overskriften [[krav.fag]]"))
            for (const toml::node& element : *list) readSubjectRequirement(*element.as_table());
    if (const toml::node* node = requirements.get(OneOf))
        if (const auto* list = tables(*node, "kravene et_af", "begynd hvert krav med overskriften [[krav.et_af]]"))
            for (const toml::node& element : *list) readOneOf(*element.as_table());
    // The parser hands the keys over sorted by name; the checker tells them in the file's order.
    std::stable_sort(m_profile.requirements.begin(), m_profile.requirements.end(),
                     [](const TodaysRequirement& x, const TodaysRequirement& y) {
                         // Pairs compare the line first and the column only within one line. Every
                         // requirement must therefore have its place set: a one-of requirement has
                         // that of its table, the others that of the value that was read.
                         return std::pair(x.at.line, x.at.column) < std::pair(y.at.line, y.at.column);
                     });
}

void TodaysReader::readSubjectRequirement(const toml::table& table) {
    const std::array<std::string_view, 2> keys = {AtLeast, ExemptingLanguages};
    const std::string where = "i et krav [[krav.fag]]";
    for (auto&& [key, node] : table)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, where);
    TodaysRequirement requirement;
    // Says whether the requirement is whole. It is added only when the subject could be read and
    // the number of languages, if written, is valid.
    bool read = false;
    if (const toml::node* node = table.get(AtLeast)) {
        if (const auto written = shownText(*node, AtLeast)) {
            const TextItem entry = trimmed(written->text);
            if (const auto subject = item(*written, entry.text, entry.position, LevelsWritten::One, ItemPlace::List)) {
                // Exactly one subject, as the kind is Subject by default. The level is the lowest
                // that satisfies the requirement.
                requirement.subjects = {subject->subject};
                requirement.level = subject->levels.front();
                requirement.at = written->at;
                read = true;
            }
        }
    } else {
        missing(positionOf(table.source()), AtLeast, where,
                "skriv faget og det laveste niveau, planen skal have det på: mindst = \"Matematik B\"");
    }
    if (const toml::node* node = table.get(ExemptingLanguages)) {
        // The smallest number is 1 because 0 is how the profile says that no plan is exempt, which
        // is what leaving out the key gives.
        const auto n =
            number(*node, ExemptingLanguages, 1, SubjectCount(today::ForeignLanguages),
                   "skriv, hvor mange fremmedsprog en plan mindst skal have for at være fritaget for kravet");
        read = read && n;
        requirement.exemptingLanguages = n.value_or(0);
    }
    if (read) m_profile.requirements.push_back(std::move(requirement));
}

void TodaysReader::readOneOf(const toml::table& table) {
    const std::array<std::string_view, 3> keys = {OneOfSubjects, AtLeast, Areas};
    const std::string where = "i et krav [[krav.et_af]]";
    for (auto&& [key, node] : table)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end()) unknownKey(key, keys, where);
    TodaysRequirement requirement;
    requirement.kind = TodaysRequirement::Kind::OneOf;
    requirement.at = positionOf(table.source());
    if (const toml::node* node = table.get(OneOfSubjects)) {
        if (const auto* list = node->as_array(); list && list->empty())
            report(positionOf(node->source()), Problem::EmptyItem, "kravet nævner intet fag",
                   "skriv de fag, planen skal have mindst ét af, fx fag = [\"Fysik\", \"Kemi\"]");
        // The subjects stand without levels here, because one level, given by its own key, holds
        // for them all.
        for (const ReadItem& subject :
             subjectList(*node, OneOfSubjects, LevelsWritten::None, "[\"Fysik\", \"Biologi\", \"Kemi\"]"))
            requirement.subjects.push_back(subject.subject);
    } else {
        missing(requirement.at, OneOfSubjects, where,
                "skriv de fag, planen skal have mindst ét af: fag = [\"Fysik\", \"Kemi\"]");
    }
    if (const toml::node* node = table.get(AtLeast)) {
        if (const auto written = shownText(*node, AtLeast)) {
            // Surrounding blanks are forgiven, but the rest must be one capital letter; "b" is
            // refused like any other text. The letter's distance from A is the level.
            const Text level = TrimBlanks(written->text);
            if (level.size() == 1 && level[0] >= U'A' && level[0] <= U'C')
                requirement.level = static_cast<Level>(level[0] - U'A');
            else
                report(written->at, Problem::BadLevel, quoted(TextView(written->text)) + " er ikke et niveau",
                       "skriv det laveste niveau, et af fagene skal have, som et stort A, B eller C: mindst = \"B\"");
        }
    } else {
        missing(requirement.at, AtLeast, where, "skriv det laveste niveau, et af fagene skal have: mindst = \"B\"");
    }
    if (const toml::node* node = table.get(Areas)) {
        // A requirement holds for all areas by default. Once areas are named that must be cleared,
        // or readAreas, which only sets areas, would leave all four on and report each named one
        // as written twice.
        requirement.areas.fill(false);
        readAreas(*node, requirement.areas);
    }
    // Added even when the subjects or the level could not be read. That does no harm, as each such
    // case has been reported and the profile will not be returned.
    m_profile.requirements.push_back(std::move(requirement));
}

}  // namespace

std::optional<TodaysProfile> readTodaysProfile(const toml::table& root, std::string_view content, std::string fileName,
                                               Diagnostics& diagnostics) {
    // The list may already hold problems from earlier steps. Only its growth during this reading
    // decides below, so those earlier ones do not make the reading fail.
    const std::size_t before = diagnostics.size();
    TodaysProfile profile;
    profile.fileName = std::move(fileName);
    // content must be the very text that root was parsed from, since the places of characters are
    // found by looking up root's lines and columns in it.
    TodaysReader(content, diagnostics, profile).read(root);
    // Whatever was added refuses the profile, with no regard to severity. The steps above count on
    // this when they leave a default or a half-filled entry behind after a report.
    if (diagnostics.size() != before) return std::nullopt;
    return profile;
}

}  // namespace fagmosaik
