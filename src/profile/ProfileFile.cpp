#include "ProfileFile.h"

#include "NearestName.h"
#include "WrittenSubjects.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// A profile nests no value deeper than an array of strings; a low limit keeps the
// parser's recursion shallow on any input.
#define TOML_MAX_NESTED_VALUES 8
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

namespace fagmosaik {

SourcePosition ProfileText::positionOf(std::size_t index) const {
    return index < characters.size() ? characters[index] : at;
}

namespace {

using namespace std::string_literals;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string quoted(TextView text) {
    return quoted(toUtf8(text));
}

SourcePosition positionOf(const toml::source_region& region) {
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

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
    if (at.line < 1 || static_cast<std::size_t>(at.line) > lines.size() || at.column < 1) return {};
    const Text& line = lines[static_cast<std::size_t>(at.line - 1)];
    auto i = static_cast<std::size_t>(at.column - 1);
    if (i >= line.size() || (line[i] != U'"' && line[i] != U'\'')) return {};
    const char32_t quote = line[i];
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
    if (positions.size() != length) return {};
    return positions;
}

std::string allowedKeys(std::span<const std::string_view> keys) {
    std::string list;
    for (std::string_view key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

class Reader {
public:
    Reader(std::string_view content, Diagnostics& out) : m_lines(splitLines(content)), m_out(out) {}

    void readRoot(const toml::table& root, ProfileDocument& document);

private:
    void report(SourcePosition at, Problem problem, std::string message, std::string hint) {
        m_out.push_back({at, Severity::Error, problem, std::move(message), std::move(hint)});
    }
    void unknownKey(const toml::key& key, std::span<const std::string_view> allowed, std::string_view where);
    void missing(SourcePosition at, std::string_view key, std::string_view where, std::string hint) {
        report(at, Problem::MissingEntry, quoted(key) + " mangler " + std::string(where), std::move(hint));
    }
    std::optional<ProfileText> text(const toml::node& node, std::string_view key);
    const toml::table* table(const toml::node& node, std::string_view key);
    void readRules(const toml::table& rules, ProfileDocument& document);
    void readOffers(const toml::table& offers, ProfileDocument& document);
    void readArea(const toml::table& table, std::string_view key, ProfileArea& area);
    void readSlots(const toml::node& node, std::string_view areaKey, ProfileArea& area);
    void readSlot(const toml::table& table, ProfileSlot& slot);

    std::vector<Text> m_lines;
    Diagnostics& m_out;
};

void Reader::unknownKey(const toml::key& key, std::span<const std::string_view> allowed, std::string_view where) {
    const Text written = fromUtf8(key.str());
    std::vector<Text> names;
    for (std::string_view k : allowed) names.push_back(fromUtf8(k));
    const std::vector<TextView> views(names.begin(), names.end());
    const TextView nearest = nearestName(written, views);
    std::string hint = editDistance(written, nearest) <= 3 ? "mente du " + quoted(nearest) + "?"
                                                           : "her kan stå: " + allowedKeys(allowed);
    report(positionOf(key.source()), Problem::UnknownKey,
           "ukendt nøgle " + quoted(key.str()) + " " + std::string(where), std::move(hint));
}

std::optional<ProfileText> Reader::text(const toml::node& node, std::string_view key) {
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

const toml::table* Reader::table(const toml::node& node, std::string_view key) {
    if (const auto* t = node.as_table()) return t;
    report(positionOf(node.source()), Problem::WrongType, quoted(key) + " skal være en tabel",
           "skriv en overskrift [" + std::string(key) + "] med nøglerne under den");
    return nullptr;
}

void Reader::readRoot(const toml::table& root, ProfileDocument& document) {
    using namespace profilekey;
    std::vector<std::string_view> rootKeys = {School, Rules, Offer};
    rootKeys.insert(rootKeys.end(), Areas.begin(), Areas.end());
    bool schoolSeen = false;

    for (auto&& [key, node] : root) {
        const std::string_view name = key.str();
        if (name == School) {
            schoolSeen = true;
            document.schoolName = text(node, School);
        } else if (name == Rules) {
            if (const auto* t = table(node, Rules)) readRules(*t, document);
        } else if (name == Offer) {
            if (const auto* t = table(node, Offer)) readOffers(*t, document);
        } else if (const auto area = std::find(Areas.begin(), Areas.end(), name); area != Areas.end()) {
            if (const auto* t = table(node, name))
                readArea(*t, name, document.areas[static_cast<std::size_t>(area - Areas.begin())]);
        } else {
            unknownKey(key, rootKeys, "øverst i filen");
        }
    }
    if (!schoolSeen) missing({}, School, "i filen", "skriv skolens navn øverst: skole = \"...\"");
    if (!root.contains(Offer)) missing({}, Offer, "i filen", "skriv skolens udbud under overskriften [udbud]");
    for (std::size_t a = 0; a < AreaCount; ++a)
        if (!root.contains(Areas[a]))
            missing(
                {}, Areas[a], "i filen",
                "hvert af de fire områder skal have en overskrift [" + std::string(Areas[a]) + "] med navn og pladser");
}

void Reader::readRules(const toml::table& rules, ProfileDocument& document) {
    using namespace profilekey;
    const std::array<std::string_view, 2> keys = {MusikRule, ContinuationRule};
    for (auto&& [key, node] : rules) {
        bool* setting = key.str() == MusikRule          ? &document.MusikWithFirstLanguageDirection
                        : key.str() == ContinuationRule ? &document.ContinuationLanguagesOnlyInArtisticArea
                                                        : nullptr;
        if (!setting) {
            unknownKey(key, keys, "under [skoleregler]");
        } else if (const auto* value = node.as_boolean()) {
            *setting = value->get();
        } else {
            report(positionOf(node.source()), Problem::WrongType, quoted(key.str()) + " skal være true eller false",
                   "skriv " + std::string(key.str()) + " = true eller " + std::string(key.str()) + " = false");
        }
    }
}

void Reader::readOffers(const toml::table& offers, ProfileDocument& document) {
    using namespace profilekey;
    for (auto&& [key, node] : offers) {
        const auto kind = std::find(Offers.begin(), Offers.end(), key.str());
        if (kind == Offers.end()) {
            unknownKey(key, Offers, "under [udbud]");
            continue;
        }
        ProfileOffer& offer = document.offers[static_cast<std::size_t>(kind - Offers.begin())];
        offer.present = true;
        offer.at = positionOf(node.source());
        const auto* list = node.as_array();
        if (!list) {
            report(offer.at, Problem::WrongType, quoted(key.str()) + " skal være en liste af fag",
                   "skriv fagene i firkantede klammer: " + std::string(key.str()) + " = [\"Biologi\", \"Kemi\"]");
            continue;
        }
        for (const toml::node& element : *list)
            if (auto subject = text(element, key.str())) offer.subjects.push_back(std::move(*subject));
    }
    const SourcePosition at = positionOf(offers.source());
    for (std::size_t k = 0; k < OfferCount; ++k)
        if (!document.offers[k].present)
            missing(at, Offers[k], "under [udbud]",
                    "skriv " + std::string(Offers[k]) + " = [...] med fagene; en tom liste [] er også en mulighed");
}

void Reader::readArea(const toml::table& table, std::string_view key, ProfileArea& area) {
    using namespace profilekey;
    area.present = true;
    area.at = positionOf(table.source());
    const std::array<std::string_view, 2> keys = {AreaName, Slot};
    const std::string where = "under [" + std::string(key) + "]";
    for (auto&& [name, node] : table) {
        if (name.str() == AreaName) {
            area.name = text(node, AreaName);
        } else if (name.str() == Slot) {
            readSlots(node, key, area);
        } else {
            unknownKey(name, keys, where);
        }
    }
    if (!table.contains(AreaName))
        missing(area.at, AreaName, where, "skriv områdets navn, som det bruges i en sætning: navn = \"...\"");
}

void Reader::readSlots(const toml::node& node, std::string_view areaKey, ProfileArea& area) {
    const auto* slots = node.as_array();
    if (!slots || !slots->is_array_of_tables()) {
        report(positionOf(node.source()), Problem::WrongType, "pladserne skal være tabeller",
               "begynd hver plads med overskriften [[" + std::string(areaKey) + ".plads]]");
        return;
    }
    for (const toml::node& element : *slots) {
        if (area.slots.size() == DirectionSlots) {
            report(positionOf(element.source()), Problem::TooManyEntries,
                   "for mange pladser i " + quoted(areaKey) + "; et område har højst " +
                       std::to_string(DirectionSlots) + " pladser",
                   "fjern de overskydende [[" + std::string(areaKey) + ".plads]]");
            return;
        }
        ProfileSlot& slot = area.slots.emplace_back();
        slot.at = positionOf(element.source());
        readSlot(*element.as_table(), slot);
    }
}

void Reader::readSlot(const toml::table& table, ProfileSlot& slot) {
    using namespace profilekey;
    for (auto&& [key, node] : table) {
        const auto field = std::find(SlotFields.begin(), SlotFields.end(), key.str());
        if (field == SlotFields.end()) {
            unknownKey(key, SlotFields, "i en plads");
            continue;
        }
        auto value = text(node, key.str());
        // An empty text is no entry, as in the program's tables.
        if (value && !value->text.empty())
            slot.fields[static_cast<std::size_t>(field - SlotFields.begin())] = std::move(value);
    }
}

// Refuses what no profile looks like before it reaches the parser: too many bytes,
// or key paths nested so deep that the parser's tables would recurse without end.
std::optional<Diagnostic> refuseBeforeParsing(std::string_view content) {
    if (content.size() > MaxProfileFileBytes)
        return Diagnostic{{},
                          Severity::Error,
                          Problem::TooLarge,
                          "filen fylder " + std::to_string(content.size()) + " byte; en skoleprofil må højst fylde " +
                              std::to_string(MaxProfileFileBytes) + " byte",
                          "er det den rigtige fil? En skoleprofil fylder normalt nogle få kilobyte"};
    int line = 1;
    std::size_t dots = 0;
    for (char c : content) {
        if (c == '\n') ++line, dots = 0;
        if (c == '.' && ++dots > MaxDotsPerLine)
            return Diagnostic{{line, 1},
                              Severity::Error,
                              Problem::TooLarge,
                              "linjen har over " + std::to_string(MaxDotsPerLine) + " punktummer",
                              "så dybt indlejrede nøgler hører ikke hjemme i en skoleprofil"};
    }
    return std::nullopt;
}

// Refuses a parsed document far larger than any profile: too many values or a huge text.
std::optional<Diagnostic> refuseAfterParsing(const toml::table& root) {
    std::vector<const toml::node*> pending = {&root};
    std::size_t nodes = 0;
    while (!pending.empty()) {
        const toml::node* node = pending.back();
        pending.pop_back();
        if (++nodes > MaxProfileNodes)
            return Diagnostic{{},
                              Severity::Error,
                              Problem::TooLarge,
                              "filen har over " + std::to_string(MaxProfileNodes) + " nøgler og værdier",
                              "en skoleprofil har nogle få hundrede; er det den rigtige fil?"};
        if (const auto* t = node->as_table()) {
            for (auto&& [key, value] : *t) pending.push_back(&value);
        } else if (const auto* a = node->as_array()) {
            for (const toml::node& value : *a) pending.push_back(&value);
        } else if (const auto* s = node->as_string(); s && fromUtf8(s->get()).size() > MaxReadTextLength) {
            return Diagnostic{positionOf(s->source()), Severity::Error, Problem::TooLarge,
                              "teksten har over " + std::to_string(MaxReadTextLength) + " tegn",
                              "teksterne i en skoleprofil har højst 100 tegn"};
        }
    }
    return std::nullopt;
}

}  // namespace

ProfileReadResult readProfile(std::string_view content, std::string fileName) {
    ProfileReadResult result;
    if (auto refusal = refuseBeforeParsing(content)) {
        result.diagnostics.push_back(std::move(*refusal));
        return result;
    }
    toml::table root;
    try {
        root = toml::parse(content, std::string_view(fileName));
    } catch (const toml::parse_error& error) {
        result.diagnostics.push_back({positionOf(error.source()), Severity::Error, Problem::Syntax,
                                      "filen er ikke gyldig TOML: " + toUtf8(fromUtf8(error.description())),
                                      "ret stavemåden på stedet; formatet er beskrevet i docs/skoleprofil.md"});
        return result;
    }
    if (auto refusal = refuseAfterParsing(root)) {
        result.diagnostics.push_back(std::move(*refusal));
        return result;
    }
    ProfileDocument document;
    document.fileName = std::move(fileName);
    Reader(content, result.diagnostics).readRoot(root, document);
    result.document = std::move(document);
    return result;
}

ProfileReadResult readProfileFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ProfileReadResult result;
        result.diagnostics.push_back(
            {{}, Severity::Error, Problem::Unreadable, "filen kan ikke læses", "findes filen, og må du læse den?"});
        return result;
    }
    // One byte more than allowed is enough to know that the file is too large.
    std::string content(MaxProfileFileBytes + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        ProfileReadResult result;
        result.diagnostics.push_back({{}, Severity::Error, Problem::Unreadable, "filen kan ikke læses til ende", ""});
        return result;
    }
    return readProfile(content, path);
}

SchoolProfile schoolProfileOf(const ProfileDocument& document, TextView scrambledName) {
    SchoolProfile profile{};
    profile.scrambledName = scrambledName;
    const std::array<DirectionTable*, SlotFieldCount> tables = {
        &profile.DirectionNames, &profile.DirectionArtSubject, &profile.ThirdSubjectOptions,
        &profile.ThirdChoiceArtSubject, &profile.DirectionNaturalSciences};
    for (std::size_t a = 0; a < AreaCount; ++a) {
        const ProfileArea& area = document.areas[a];
        if (area.name) profile.AreaNames[a] = area.name->text;
        for (std::size_t s = 0; s < area.slots.size() && s < DirectionSlots; ++s)
            for (std::size_t f = 0; f < SlotFieldCount; ++f)
                if (const ProfileText* t = area.slots[s].field(static_cast<SlotField>(f))) (*tables[f])[a][s] = t->text;
    }
    const std::array<SubjectSet*, OfferCount> sets = {&profile.ElectivesA, &profile.ElectivesB, &profile.ElectivesC,
                                                      &profile.ArtisticOffer, &profile.LanguageOffer};
    for (std::size_t k = 0; k < OfferCount; ++k)
        for (const ProfileText& name : document.offers[k].subjects)
            if (const auto s = subjectOfCatalogueName(name.text)) sets[k]->add(*s);
    profile.MusikWithFirstLanguageDirection = document.MusikWithFirstLanguageDirection;
    profile.ContinuationLanguagesOnlyInArtisticArea = document.ContinuationLanguagesOnlyInArtisticArea;
    return profile;
}

}  // namespace fagmosaik
