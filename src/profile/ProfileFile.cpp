#include "ProfileFile.h"

#include "TodaysProfileFile.h"
#include "TomlMessage.h"
#include "WrittenSubjects.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace fagmosaik {

SourcePosition ProfileText::positionOf(std::size_t index) const {
    return index < characters.size() ? characters[index] : at;
}

namespace {

using namespace std::string_literals;
using profileread::positionOf;

class Reader : public profileread::ValueReader {
public:
    using ValueReader::ValueReader;

    void readRoot(const toml::table& root, ProfileDocument& document);

private:
    void readRules(const toml::table& rules, ProfileDocument& document);
    void readRequirements(const toml::table& requirements, ProfileDocument& document);
    void readSubjectRequirements(const toml::node& node, ProfileDocument& document);
    std::optional<PlanRequirement> subjectAtLevel(const ProfileText& written);
    void readOffers(const toml::table& offers, ProfileDocument& document);
    void readArea(const toml::table& table, std::string_view key, ProfileArea& area);
    void readSlots(const toml::node& node, std::string_view areaKey, ProfileArea& area);
    void readSlot(const toml::table& table, ProfileSlot& slot);
};

void Reader::readRoot(const toml::table& root, ProfileDocument& document) {
    using namespace profilekey;
    std::vector<std::string_view> rootKeys = {School, Rules, Offer, Requirements};
    rootKeys.insert(rootKeys.end(), Areas.begin(), Areas.end());
    bool schoolSeen = false;

    for (auto&& [key, node] : root) {
        const std::string_view name = key.str();
        // The file's rules are the 2005 ones, or readProfile would not have chosen this reader.
        if (name == RuleSetName) continue;
        if (name == School) {
            schoolSeen = true;
            document.schoolName = text(node, School);
        } else if (name == Rules) {
            if (const auto* t = table(node, Rules)) readRules(*t, document);
        } else if (name == Offer) {
            if (const auto* t = table(node, Offer)) readOffers(*t, document);
        } else if (name == Requirements) {
            if (const auto* t = table(node, Requirements)) readRequirements(*t, document);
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
        } else if (const auto value = flag(node, key.str())) {
            *setting = *value;
        }
    }
}

void Reader::readRequirements(const toml::table& requirements, ProfileDocument& document) {
    using namespace profilekey;
    const std::array<std::string_view, 2> keys = {SubjectsAtA, SubjectRequirement};
    for (auto&& [key, node] : requirements) {
        if (key.str() == SubjectsAtA) {
            const auto n = number(node, SubjectsAtA, 1, SubjectCount(AllListedSubjects),
                                  "skriv, hvor mange fag hver plan mindst skal have på A-niveau");
            if (!n) continue;
            PlanRequirement& requirement = document.requirements.emplace_back();
            requirement.kind = PlanRequirement::Kind::SubjectsAtA;
            requirement.at = positionOf(node.source());
            requirement.subjectsAtA = *n;
        } else if (key.str() == SubjectRequirement) {
            readSubjectRequirements(node, document);
        } else {
            unknownKey(key, keys, "under [krav]");
        }
    }
    // The parser hands the keys over sorted by name; the checker tells them in the file's order.
    std::stable_sort(document.requirements.begin(), document.requirements.end(),
                     [](const PlanRequirement& x, const PlanRequirement& y) {
                         return std::pair(x.at.line, x.at.column) < std::pair(y.at.line, y.at.column);
                     });
}

void Reader::readSubjectRequirements(const toml::node& node, ProfileDocument& document) {
    using namespace profilekey;
    const auto* list = node.as_array();
    if (!list || !list->is_array_of_tables()) {
        report(positionOf(node.source()), Problem::WrongType, "kravene til fag skal være tabeller",
               "begynd hvert krav med overskriften [[krav.fag]]");
        return;
    }
    const std::array<std::string_view, 2> keys = {AtLeast, ExemptingLanguages};
    const std::string where = "i et krav [[krav.fag]]";
    for (const toml::node& element : *list) {
        const toml::table& table = *element.as_table();
        std::optional<PlanRequirement> requirement;
        std::optional<int> exemptingLanguages = 0;
        for (auto&& [key, value] : table) {
            if (key.str() == AtLeast) {
                if (const auto written = text(value, AtLeast)) requirement = subjectAtLevel(*written);
            } else if (key.str() == ExemptingLanguages) {
                exemptingLanguages =
                    number(value, ExemptingLanguages, 1, SubjectCount(rules::ForeignLanguages),
                           "skriv, hvor mange fremmedsprog en plan mindst skal have for at være fritaget for kravet");
            } else {
                unknownKey(key, keys, where);
            }
        }
        if (!table.contains(AtLeast))
            missing(positionOf(element.source()), AtLeast, where,
                    "skriv faget og det laveste niveau, planen skal have det på: mindst = \"Matematik B\"");
        if (requirement && exemptingLanguages) {
            requirement->exemptingLanguages = *exemptingLanguages;
            document.requirements.push_back(*requirement);
        }
    }
}

// "Matematik B": a catalogue name, a blank and the lowest level that meets the requirement.
std::optional<PlanRequirement> Reader::subjectAtLevel(const ProfileText& written) {
    const Text& w = written.text;
    if (w.empty()) {
        report(written.at, Problem::EmptyItem, "kravet nævner intet fag",
               "skriv faget og det laveste niveau, planen skal have det på, fx \"Matematik B\"");
        return std::nullopt;
    }
    const auto blank = w.rfind(U' ');
    const bool levelWritten = blank != Text::npos && blank + 2 == w.size();
    const TextView name = levelWritten ? TextView(w).substr(0, blank) : TextView(w);
    // quoted() takes views here: a Text would find std::quoted, which <fstream> declares.
    const std::string example = quoted(TextView(Text(name) + U" B"));
    const auto subject = subjectOfCatalogueName(name);
    if (!subject) {
        const auto [message, hint] = unknownSubjectTexts(name, "et krav kan nævne ethvert fag (alle fag: fagmosaik-profile fag)");
        report(written.at, Problem::UnknownSubject, message, hint);
        return std::nullopt;
    }
    if (!levelWritten) {
        report(written.at, Problem::MissingLevel, "kravet " + quoted(TextView(w)) + " har intet niveau",
               "skriv det laveste niveau, planen skal have faget på, efter et mellemrum, fx " + example);
        return std::nullopt;
    }
    const char32_t letter = w.back();
    if (letter < U'A' || letter > U'C') {
        report(written.positionOf(w.size() - 1), Problem::BadLevel, quoted(TextView(&letter, 1)) + " er ikke et niveau",
               "niveauet er et stort A, B eller C, fx " + example);
        return std::nullopt;
    }
    PlanRequirement requirement;
    requirement.kind = PlanRequirement::Kind::Subject;
    requirement.at = written.at;
    requirement.subject = *subject;
    requirement.level = static_cast<Level>(letter - U'A');
    return requirement;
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

// The character at a place of the file (columns count characters); a line's end, the
// file's end or a place past them gives U'\n'.
char32_t characterAt(std::string_view content, SourcePosition at) {
    std::size_t start = 0;
    for (int line = 1; line < at.line; ++line) {
        start = content.find('\n', start);
        if (start == std::string_view::npos) return U'\n';
        ++start;
    }
    Text line = fromUtf8(content.substr(start, content.find('\n', start) - start));
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    const auto column = static_cast<std::size_t>(at.column);
    return column >= 1 && column <= line.size() ? line[column - 1] : U'\n';
}

// Where a byte of the file stands; the text before it on its line is UTF-8.
SourcePosition positionOfByte(std::string_view content, std::size_t offset) {
    const std::string_view before = content.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    return {1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')),
            1 + static_cast<int>(fromUtf8(before.substr(lineStart)).size())};
}

// Refuses what no profile looks like before it reaches the parser: too many bytes, bytes
// that are no UTF-8 (told at the first of them, which the parser places less exactly), or
// key paths nested so deep that the parser's tables would recurse without end.
std::optional<Diagnostic> refuseBeforeParsing(std::string_view content) {
    if (content.size() > MaxProfileFileBytes)
        return Diagnostic{{},
                          Severity::Error,
                          Problem::TooLarge,
                          "filen fylder " + std::to_string(content.size()) + " byte; en skoleprofil må højst fylde " +
                              std::to_string(MaxProfileFileBytes) + " byte",
                          "er det den rigtige fil? En skoleprofil fylder normalt nogle få kilobyte"};
    if (const auto bad = firstNonUtf8Byte(content)) {
        const auto byte = static_cast<std::uint8_t>(content[*bad]);
        const char32_t asCp1252 = fromCp1252(byte);
        std::string message = "filen er ikke gemt som UTF-8: her står byten 0x" + hexDigits(byte, 2, HexCase::Upper);
        if (!isControlCharacter(asCp1252)) message += ", som i Windows-1252 er " + fagmosaik::quoted(Text(1, asCp1252));
        return Diagnostic{positionOfByte(content, *bad), Severity::Error, Problem::NotUtf8, std::move(message),
                          std::string(SaveAsUtf8Hint)};
    }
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

// The rules the file names; none, with a message, for a value that names none. A file
// without `regler` keeps the 2005 rules, so that every older file means what it meant.
std::optional<RuleSet> rulesOf(const toml::table& root, Diagnostics& out) {
    const toml::node* node = root.get(profilekey::RuleSetName);
    if (!node) return RuleSet::Reform2005;
    const auto* written = node->as_string();
    if (written && written->get() == "2005") return RuleSet::Reform2005;
    if (written && written->get() == "2017") return RuleSet::Law2017;
    const auto* year = node->as_integer();
    std::string message = quoted(profilekey::RuleSetName) + " skal være en tekst: \"2005\" eller \"2017\"";
    if (written)
        message = "ukendte regler " + quoted(std::string_view(written->get()));
    else if (year && (year->get() == 2005 || year->get() == 2017))
        message = "årstallet for reglerne skal stå i anførselstegn";
    out.push_back({positionOf(node->source()), Severity::Error, Problem::UnknownRuleSet, message,
                   "skriv regler = \"2017\" for dagens regler (gymnasieloven fra 2017) eller regler = \"2005\" for "
                   "2005-reformens; uden regler gælder 2005-reglerne"});
    return std::nullopt;
}

}  // namespace

ProfileReadResult readProfile(std::string_view content, std::string fileName) {
    ProfileReadResult result;
    if (auto refusal = refuseBeforeParsing(content)) {
        result.diagnostics.push_back(std::move(*refusal));
        return result;
    }
    toml::parse_result parsed = toml::parse(content, std::string_view(fileName));
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        const SourcePosition at = positionOf(error.source());
        TomlMessage told = tomlMessage(error.description(), characterAt(content, at));
        result.diagnostics.push_back(
            {at, Severity::Error, told.problem, std::move(told.message), std::move(told.hint)});
        return result;
    }
    toml::table root = std::move(parsed).table();
    if (auto refusal = refuseAfterParsing(root)) {
        result.diagnostics.push_back(std::move(*refusal));
        return result;
    }
    const auto rules = rulesOf(root, result.diagnostics);
    if (!rules) return result;
    result.rules = *rules;
    if (*rules == RuleSet::Law2017) {
        result.todays = readTodaysProfile(root, content, std::move(fileName), result.diagnostics);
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
