/*
 * Looks through a parsed school profile for entries that the program would misread, cut, never
 * show or put into a plan twice, and appends a diagnostic with a position and a Danish hint for
 * each. checkStatically makes a Checker for one run, which goes through the school name, the areas
 * and then the offers. Within a slot the direction is read first, because its items decide how the
 * candidates and natural sciences are judged. Many checks call the same parsing functions as the
 * program and compare the result with the subject that was written. An entry that fails gives no
 * subject, so later checks pass over it and the run goes on.
 */
#include "StaticChecks.h"

#include "ListItemNumber.h"
#include "SubjectKeys.h"
#include "WrittenSubjects.h"
#include "catalogue/Parser.h"

#include <algorithm>
#include <string>

namespace fagmosaik {

namespace {

// Every table entry is a subject name of at most this many characters; longer ones are cut.

std::string number(std::size_t n) {
    return std::to_string(n);
}

std::string codePoint(char32_t c) {
    return "U+" + hexDigits(c, 4, HexCase::Upper);
}

// What the program reads a text as, for a message.
std::string readAs(SubjectIndex read) {
    // The comparison also guards the table: SubjectNames is not indexed for a value from
    // ChoiceSubject upwards.
    return read < ChoiceSubject ? quoted(SubjectNames[read]) : std::string("intet fag");
}

// "A", "A" eller "B", "A", "B" eller "C".
std::string names(SubjectSet subjects) {
    std::string text;
    for (SubjectIndex s : subjects.members()) text += (text.empty() ? "" : ", ") + toUtf8(SubjectNames[s]);
    return text;
}

// Separators of subjects that schools write where the program reads only "-".
constexpr TextView WrongSeparators = U",–—";

// The first character alone decides, so "3. fag" and "Valgfag" are both open. The empty test must
// come first, as front() needs at least one character.
bool isOpenSubject(TextView name) {
    return !name.empty() && (name.front() == U'3' || name.front() == U'V' || name.front() == U'v');
}

// The subject and level of one "Name L" item; open marks an open subject.
struct CheckedItem {
    // Empty for an open subject and for an item that could not be accepted; open tells the two
    // apart.
    std::optional<SubjectIndex> subject;
    // Has meaning only together with a subject or an open item that had a level; otherwise LevelA
    // is just a filler.
    Level level = LevelA;
    bool open = false;
};

// Holds references to the document and the diagnostics list, so both must outlive it. The checking
// methods report what is wrong and return only what could be read, which lets the next check build
// on their results without repeating an error.
class Checker {
public:
    Checker(const ProfileDocument& document, Diagnostics& out) : m_document(document), m_out(out) {}

    void run();

private:
    void error(SourcePosition at, Problem problem, std::string message, std::string hint,
               std::string footnote = {}) {
        m_out.push_back({at, Severity::Error, problem, std::move(message), std::move(hint), std::move(footnote)});
    }
    void warning(SourcePosition at, Problem problem, std::string message, std::string hint) {
        m_out.push_back({at, Severity::Warning, problem, std::move(message), std::move(hint)});
    }

    void checkCharacters(const ProfileText& text);
    void unknownSubject(SourcePosition at, TextView written, SubjectKey key);
    // Returns true when it has reported a separator; the caller must then drop the item, or the
    // same text would also be reported as an unknown subject.
    bool checkSeparators(const ProfileText& text, const TextItem& item);
    CheckedItem checkItem(const ProfileText& text, const TextItem& item, SubjectKey key);
    std::optional<SubjectIndex> checkName(const ProfileText& text, const TextItem& item, SubjectKey key);
    std::vector<CheckedItem> checkItems(const ProfileText& text, SubjectKey key);
    void checkArtSubject(const ProfileText& text, SubjectKey key);
    std::vector<std::pair<SubjectIndex, SourcePosition>> checkSciences(const ProfileText& text);
    void checkSciencesNotInDirection(const ProfileText& direction, const std::vector<CheckedItem>& items,
                                     const std::vector<std::pair<SubjectIndex, SourcePosition>>& sciences);
    void checkArea(std::size_t area);
    std::vector<CheckedItem> checkDirection(const ProfileArea& area, std::size_t slot, std::size_t firstEmpty);
    void checkOwnArtSubject(const ProfileText& direction, const std::vector<CheckedItem>& items);
    void checkCandidates(const ProfileArea& area, std::size_t slot, const ProfileText& options,
                         const std::vector<CheckedItem>& directionItems);
    void checkCandidateSciences(const ProfileSlot& row, std::size_t k, SubjectIndex candidate, const Text& shown,
                                SubjectSet direction);
    void checkOffer(std::size_t kind);
    void checkOfferedLines(const ProfileText& name, OfferKind kind, SubjectIndex subject);

    const ProfileDocument& m_document;
    Diagnostics& m_out;
};

void Checker::run() {
    if (m_document.schoolName) checkCharacters(*m_document.schoolName);
    for (std::size_t area = 0; area < AreaCount; ++area) checkArea(area);
    for (std::size_t kind = 0; kind < OfferCount; ++kind) checkOffer(kind);
}

void Checker::checkCharacters(const ProfileText& text) {
    checkShownText(text, m_out);
}

// A hint only to a subject the counsellor plausibly meant; else to the names the key takes,
// which the report lists once at its end however many unknown names point to them.
void Checker::unknownSubject(SourcePosition at, TextView written, SubjectKey key) {
    // The list is built for each unknown name but kept in one fixed wording per key, which is what
    // lets equal footnotes be recognised and printed once.
    const std::string list = "I " + std::string(keyName(key)) + " kan stå: " + names(acceptedSubjects(key)) +
                             " (alle fag: fagmosaik-profile fag)";
    const std::string accepted = "fagene, der kan stå i " + std::string(keyName(key)) + ", står sidst i rapporten";
    const auto [message, hint] = offerOfKey(key) ? unknownOfferItemTexts(written, keyName(key), accepted)
                                                 : unknownSubjectTexts(written, accepted);
    // The hint itself shows which case applied. If it contains the phrase that points to the end
    // of the report, the list must go along as a footnote; if it suggests a particular subject
    // instead, the footnote stays empty.
    error(at, Problem::UnknownSubject, message, hint, hint.find(accepted) == std::string::npos ? "" : list);
}

// A "," or a dash other than "-" between subjects leaves them one unknown subject.
bool Checker::checkSeparators(const ProfileText& text, const TextItem& item) {
    // Only the first wrong separator is reported, at its own column. In "Kemi, Fysik B" the comma
    // has offset 4 in the item, so the position is that of the item plus 4.
    const auto separator = item.text.find_first_of(WrongSeparators);
    if (separator == Text::npos) return false;
    error(text.positionOf(item.position + separator), Problem::UnknownSubject, "ukendt fag " + quoted(item.text),
          "skriv \" - \" (bindestreg med mellemrum) mellem fagene, ikke " + quoted(Text(1, item.text[separator])));
    return true;
}

// Accepts a name only when two readings agree: the lookup of the written name, and the program's
// own reading by first letters. The tests run from the most basic fault to the most subtle, and
// each failure returns at once, so a name gets one error.
std::optional<SubjectIndex> Checker::checkName(const ProfileText& text, const TextItem& item, SubjectKey key) {
    const SourcePosition at = text.positionOf(item.position);
    if (item.text.empty()) {
        error(at, Problem::EmptyItem, "tomt fag i " + quoted(text.text),
              "fjern den overskydende bindestreg; fagene skilles ad med \" - \"");
        return std::nullopt;
    }
    // Natural sciences come here directly, while items with a level have had their separators
    // checked in checkItem before the name was split off.
    if (key == SubjectKey::Sciences && checkSeparators(text, item)) return std::nullopt;
    const auto subject = subjectOfWrittenName(item.text);
    if (!subject) {
        unknownSubject(at, item.text, key);
        return std::nullopt;
    }
    SubjectIndex read = NoSubject;
    Level unusedLevel = LevelA;
    // The call needs somewhere to put a level, but the name has none here, so that result is
    // ignored. Since read starts as NoSubject, a call that finds nothing counts as a misreading.
    SubjectCodeOf(item.text, false, read, unusedLevel);
    if (read != *subject) {
        error(at, Problem::MisreadSubject, "programmet læser " + quoted(item.text) + " som " + readAs(read),
              "programmet kender fagene på de første bogstaver, og " + quoted(SubjectNames[*subject]) +
                  " kan ikke stå her");
        return std::nullopt;
    }
    return subject;
}

// Gives one of three results: a subject with its level, an open subject, or neither when the item
// was rejected. Callers must test subject and open before using the level.
CheckedItem Checker::checkItem(const ProfileText& text, const TextItem& item, SubjectKey key) {
    const SourcePosition at = text.positionOf(item.position);
    const Text& written = item.text;
    // checkName reports the empty item and returns nothing, so the result has no subject.
    if (written.empty()) return {.subject = checkName(text, item, key)};
    // Must come before the level is split off: "Kemi, Fysik B" would otherwise be looked up as one
    // long name and get a less useful hint.
    if (checkSeparators(text, item)) return {};
    const auto split = splitLevel(written);
    if (!split) {
        error(at, Problem::MissingLevel, "faget " + quoted(written) + " har intet niveau",
              "skriv niveauet A, B eller C efter faget med et mellemrum imellem, fx \"Biologi A\"");
        // An open subject stays open without its level, so that its candidates are checked as such.
        return {
            .subject = std::nullopt, .level = LevelA, .open = key == SubjectKey::Direction && isOpenSubject(written)};
    }
    const auto& [name, level] = *split;
    if (isOpenSubject(name)) {
        if (key != SubjectKey::Direction) {
            error(at, Problem::WrongKindOfSubject, "en valgmulighed kan ikke selv være et åbent fag",
                  "skriv de fag, eleven kan vælge imellem, fx \"Kemi B - Fysik B\"");
            return {};
        }
        // In a direction, "3. fag B" ends here with level B and no subject; the subject comes from
        // the slot's candidates. Among candidates the same text was rejected just above.
        return {.subject = std::nullopt, .level = level, .open = true};
    }
    // The name is given the position of the whole item, so errors about it point to where the item
    // starts.
    auto subject = checkName(text, {name, item.position}, key);
    // The level letter takes part in how the parser reads an item ("Tyrkisk B").
    if (subject) {
        SubjectIndex read = NoSubject;
        Level readLevel = LevelA;
        // checkName tested the name alone; here the full item with its level goes through the
        // parser, and both readings must give the same subject.
        ParseSubjectItem(written, read, readLevel);
        if (read != *subject) {
            error(at, Problem::MisreadSubject, "programmet læser " + quoted(written) + " som " + readAs(read),
                  "programmet kender fagene på de første bogstaver; " + quoted(SubjectNames[*subject]) +
                      " kan ikke stå her på dette niveau");
            subject.reset();
        }
    }
    // Tested only if the subject survived the reading above, so one item does not get two errors.
    // A subject rejected here is also cleared, which keeps it out of the duplicate checks.
    if (subject && belowEveryPlan(*subject, level)) {
        const std::string quotedName = quoted(SubjectNames[*subject]);
        error(at, Problem::BadLevel,
              quotedName + " står på mindst B-niveau i alle planer, så på C-niveau står faget to gange",
              "skriv " + toUtf8(Text(SubjectNames[*subject])) + " A eller B, eller fjern faget herfra");
        subject.reset();
    }
    return {.subject = subject, .level = level};
}

// Checks every item of a direction or candidate text; only the ones the program reads are returned.
std::vector<CheckedItem> Checker::checkItems(const ProfileText& text, SubjectKey key) {
    // Entry i of the result belongs to item i of the text, because rejected items are kept as
    // entries without a subject. checkCandidates depends on this to find positions and candidate
    // numbers, so failed items must not be left out.
    const std::vector<TextItem> items = DirectionItems(text.text);
    // Reported once, at the first item beyond the limit. The items after the limit are not checked
    // further, since the program does not read them.
    if (items.size() > static_cast<std::size_t>(MaxDirectionItems))
        error(
            text.positionOf(items[static_cast<std::size_t>(MaxDirectionItems)].position), Problem::TooManyItems,
            "teksten har " + number(items.size()) + " fag; programmet læser kun de første " + number(MaxDirectionItems),
            "fjern fag, så der højst er " + number(MaxDirectionItems));
    std::vector<CheckedItem> checked;
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(MaxDirectionItems); ++i) {
        checked.push_back(checkItem(text, items[i], key));
        const CheckedItem& item = checked.back();
        for (std::size_t j = 0; j + 1 < checked.size(); ++j) {
            // The item must have a subject before the two are compared: two empty optionals are
            // equal, and without this test two rejected items would count as the same subject.
            const bool sameSubject = item.subject && checked[j].subject == item.subject;
            // Levels play no part, so "Kemi A - Kemi B" is a duplicate. Two open items also clash,
            // although neither has a subject to compare.
            if (!sameSubject && !(item.open && checked[j].open)) continue;
            error(text.positionOf(items[i].position), Problem::DuplicateEntry,
                  item.open ? std::string("teksten har mere end ét åbent fag")
                            : quoted(SubjectNames[*item.subject]) + " står to gange i teksten",
                  "hvert fag må kun stå én gang");
            // One match is enough: an item that repeats two earlier ones gets a single error.
            break;
        }
    }
    return checked;
}

// Expects exactly one name without a level. A dash is looked for first, because "Musik - Dramatik"
// would otherwise be reported as one unknown subject instead of as too many.
void Checker::checkArtSubject(const ProfileText& text, SubjectKey key) {
    checkCharacters(text);
    if (const auto dash = text.text.find(U'-'); dash != Text::npos) {
        error(text.positionOf(dash), Problem::TooManyItems, "der kan kun stå ét kunstnerisk fag",
              "skriv ét af fagene Billedkunst, Dramatik, Mediefag eller Musik");
        return;
    }
    const auto subject = checkName(text, {text.text, 0}, key);
    // A name that could not be read has been reported by checkName, so the kind is judged only for
    // a subject that was found.
    if (subject && !rules::ArtisticSubjects.contains(*subject))
        error(text.at, Problem::WrongKindOfSubject, quoted(SubjectNames[*subject]) + " er ikke et kunstnerisk fag",
              "skriv ét af fagene Billedkunst, Dramatik, Mediefag eller Musik");
}

// Returns the accepted natural sciences, each with its own position, so that a later clash with
// the direction can point at the right name rather than at the start of the text.
std::vector<std::pair<SubjectIndex, SourcePosition>> Checker::checkSciences(const ProfileText& text) {
    checkCharacters(text);
    const std::vector<TextItem> parts = SubjectPairParts(text.text);
    std::vector<std::pair<SubjectIndex, SourcePosition>> read;
    std::optional<SubjectIndex> first;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // A dash still inside a part after the split is taken as one subject too many, as in "Bio
        // - Geo - Kemi". Checking stops there, and the sciences accepted before it are still
        // returned.
        if (const auto dash = parts[p].text.find(U'-'); dash != Text::npos) {
            error(text.positionOf(parts[p].position + dash), Problem::TooManyItems,
                  "der kan højst stå to naturvidenskabelige fag",
                  "programmet læser kun to fag adskilt af \" - \", fx \"Bio - Geo\"");
            return read;
        }
        const auto subject = checkName(text, parts[p], SubjectKey::Sciences);
        if (!subject) continue;
        const SourcePosition at = text.positionOf(parts[p].position);
        if (!rules::NaturalSciences.contains(*subject)) {
            error(at, Problem::WrongKindOfSubject,
                  quoted(SubjectNames[*subject]) + " er ikke et naturvidenskabeligt fag",
                  "skriv Biologi, Fysik, Kemi eller Naturgeografi (kort: \"Bio\", \"Fys\", \"Kemi\", \"Geo\")");
        } else if (p == 1 && first == subject) {
            error(at, Problem::DuplicateEntry, quoted(SubjectNames[*subject]) + " står to gange",
                  "hvert fag må kun stå én gang");
        } else {
            read.emplace_back(*subject, at);
        }
        // When the first part could not be read, the continue above skips this line and first
        // stays empty. The duplicate test then compares an empty value with a subject, which is
        // false, so the second part is judged alone.
        if (p == 0) first = subject;
    }
    return read;
}

// The slot's natural sciences come into the plan at C beside the direction's own
// subjects, before any pick: one of the direction's subjects there stands twice.
void Checker::checkSciencesNotInDirection(const ProfileText& direction, const std::vector<CheckedItem>& items,
                                          const std::vector<std::pair<SubjectIndex, SourcePosition>>& sciences) {
    // With the direction "Biologi A - Kemi B" and the natural sciences "Bio - Geo", Biologi is
    // reported at "Bio" and Naturgeografi passes. The level in the direction does not matter.
    for (const auto& science : sciences) {
        const SubjectIndex subject = science.first;
        const auto inDirection = std::find_if(items.begin(), items.end(), [subject](const CheckedItem& item) {
            return !item.open && item.subject == subject;
        });
        if (inDirection == items.end()) continue;
        const std::string name = quoted(SubjectNames[subject]);
        error(science.second, Problem::DuplicateEntry,
              name + " er både naturfag og et af retningens fag, så faget står to gange i planen",
              "naturfag er de naturvidenskabelige fag, eleven får på C-niveau ud over retningens egne; fjern " + name +
                  " fra naturfag eller fra retningen " + quoted(direction.text));
    }
}

// Goes through the slots of one area in order. Directions bring their candidates with them through
// checkDirection, while the other fields are checked here, because they can have a use even in a
// slot without a direction.
void Checker::checkArea(std::size_t areaIndex) {
    const ProfileArea& area = m_document.areas[areaIndex];
    // An area missing from the document is passed over without a diagnostic here.
    if (!area.present) return;
    if (area.name) checkCharacters(*area.name);

    // Becomes the 0-based index of the first slot without a direction, or the number of slots when
    // all have one. With directions in slots 1, 2 and 4 it is 2, and the direction in slot 4 is
    // later reported as never shown.
    std::size_t firstEmpty = 0;
    while (firstEmpty < area.slots.size() && area.slots[firstEmpty].field(FieldDirection)) ++firstEmpty;
    if (firstEmpty == 0)
        error(area.at, Problem::AreaWithoutDirection,
              "området " + quoted(fromUtf8(profilekey::Areas[areaIndex])) + " har ingen retning på plads 1",
              "hvert område skal have mindst én retning, og den første skal stå i områdets første plads");

    for (std::size_t s = 0; s < area.slots.size(); ++s) {
        const ProfileSlot& slot = area.slots[s];
        // Stays empty when the slot has no direction.
        std::vector<CheckedItem> items;
        if (slot.field(FieldDirection)) items = checkDirection(area, s, firstEmpty);
        const ProfileText* options = slot.field(FieldThirdOptions);
        // Candidates beside a direction are handled in checkDirection, so this branch takes only
        // those that no direction can use. Their characters are checked but their subjects are
        // not.
        if (options && !slot.field(FieldDirection)) {
            checkCharacters(*options);
            warning(options->at, Problem::UnusedEntry, "\"valgmuligheder\" på en plads uden retning bruges aldrig",
                    "valgmuligheder hører til pladsen med den retning, der har det åbne fag");
        }
        // Checked with or without a direction, because a candidate of an open subject in an
        // earlier slot may take its artistic subject and natural sciences from this one.
        if (const ProfileText* art = slot.field(FieldArtSubject)) checkArtSubject(*art, SubjectKey::ArtSubject);
        if (const ProfileText* art = slot.field(FieldThirdArtSubject))
            checkArtSubject(*art, SubjectKey::ThirdArtSubject);
        if (const ProfileText* sciences = slot.field(FieldSciences)) {
            const auto read = checkSciences(*sciences);
            // The comparison needs both texts; in a slot without a direction the sciences are
            // compared through checkCandidates instead, if a candidate leads there.
            if (const ProfileText* direction = slot.field(FieldDirection))
                checkSciencesNotInDirection(*direction, items, read);
        }
    }
}

// The slot must have a direction, as the field is dereferenced without a test; checkArea makes
// sure of it. The items are returned so that checkArea can compare them with the slot's natural
// sciences.
std::vector<CheckedItem> Checker::checkDirection(const ProfileArea& area, std::size_t s, std::size_t firstEmpty) {
    const ProfileText& direction = *area.slots[s].field(FieldDirection);
    checkCharacters(direction);
    const std::vector<CheckedItem> items = checkItems(direction, SubjectKey::Direction);

    // s cannot equal firstEmpty here, since this slot has a direction, so a larger s means that an
    // empty slot comes before it. The message adds 1 because slots are numbered from 1 for the
    // reader.
    if (s > firstEmpty)
        error(direction.at, Problem::DirectionAfterEmptySlot,
              "retningen på plads " + number(s + 1) + " vises aldrig, fordi plads " + number(firstEmpty + 1) +
                  " ikke har nogen retning",
              "programmet viser retningerne fra plads 1 og frem til den første plads uden retning; ryk retningen op");
    // Directions are compared as cut to the shown length, so two long texts that differ only after
    // the cut count as the same.
    const Text name = cutText(direction.text, MaxShownTextLength);
    for (std::size_t earlier = 0; earlier < s; ++earlier) {
        const ProfileText* other = area.slots[earlier].field(FieldDirection);
        if (!other || cutText(other->text, MaxShownTextLength) != name) continue;
        error(direction.at, Problem::DuplicateEntry, "retningen står også på plads " + number(earlier + 1),
              "programmet finder altid den første af to ens retninger; fjern den ene eller skriv dem forskelligt");
        // Only the earliest equal direction is named, so a third copy gets one error, not two.
        break;
    }

    // Open subject and candidates belong together. An open subject without candidates is an error,
    // both together lead to checkCandidates, candidates alone give a warning, and a direction with
    // neither needs nothing more.
    const bool open = std::any_of(items.begin(), items.end(), [](const CheckedItem& i) { return i.open; });
    if (!open && !area.slots[s].field(FieldArtSubject)) checkOwnArtSubject(direction, items);
    const ProfileText* options = area.slots[s].field(FieldThirdOptions);
    if (open && !options) {
        error(direction.at, Problem::MissingEntry,
              "retningen har et åbent fag, men pladsen har ingen \"valgmuligheder\"",
              "skriv de fag, eleven kan vælge imellem, fx valgmuligheder = \"Kemi B - Fysik B\"");
    } else if (open) {
        checkCharacters(*options);
        checkCandidates(area, s, *options, items);
    } else if (options) {
        checkCharacters(*options);
        warning(options->at, Problem::UnusedEntry, "\"valgmuligheder\" bruges kun, når retningen har et åbent fag",
                "et åbent fag skrives som et fag, der begynder med \"3\" eller \"V\", fx \"3. fag B\"");
    }
    return items;
}

// Only the slot's kunstnerisk_fag spares the pupil the choice of an artistic subject:
// without it, an artistic subject of the direction does not count, and the pupil is
// asked for another one from kunstneriske_fag.
void Checker::checkOwnArtSubject(const ProfileText& direction, const std::vector<CheckedItem>& items) {
    // Takes the first item that the artistic subject key accepts; if there are more, the warning
    // speaks of that one alone. Rejected items have no subject and are passed over.
    const auto art = std::find_if(items.begin(), items.end(), [](const CheckedItem& i) {
        return i.subject && accepts(SubjectKey::ArtSubject, *i.subject);
    });
    if (art == items.end()) return;
    const std::string subject = quoted(SubjectNames[*art->subject]);
    const std::string key(profilekey::SlotFields[FieldArtSubject]);
    const std::string item = toUtf8(Text(SubjectNames[*art->subject]) + U' ' + LevelLetters[art->level]);
    // What the engine charges more for the subject when it is not the slot's own.
    const std::string extraBlocks = art->level == LevelB                                      ? "en C-blok"
                                    : art->level == LevelA && *art->subject == subject::Musik ? "en B-blok og en C-blok"
                                                                                              : "";
    // The cost clause appears only when extraBlocks has text. "Musik A" is said to cost a B and a
    // C block more, "Dramatik B" a C block, and for "Dramatik A" or any C level the sentence ends
    // earlier.
    warning(direction.at, Problem::SecondArtSubject,
            "retningen har " + subject + ", men pladsen har intet " + key +
                ", så eleven skal vælge endnu et kunstnerisk fag fra " + std::string(profilekey::Offers[OfferArtistic]),
            "skriv " + key + " = " + subject + " på pladsen, hvis retningens " + item +
                " skal være elevens kunstneriske fag" +
                (extraBlocks.empty() ? "" : "; uden det koster " + item + " også " + extraBlocks + " mere"));
}

// The candidate k of the open subject of the direction in slot s reads its natural
// sciences and artistic subject from slot s + k - 1, where k is found by where the
// candidate's text ("Kemi B") first stands in the list.
void Checker::checkCandidates(const ProfileArea& area, std::size_t s, const ProfileText& options,
                              const std::vector<CheckedItem>& directionItems) {
    // Supplies the positions, while checkItems supplies the subjects from the same text. The two
    // share their indexes, and items may be the shorter because of the item limit, so the loop
    // must be bounded by items.
    const std::vector<TextItem> written = DirectionItems(options.text);
    const std::vector<CheckedItem> items = checkItems(options, SubjectKey::Options);
    const Text cutList = cutText(options.text, MaxShownTextLength);
    // Holds the subjects that could be read from the direction; open and rejected items add
    // nothing.
    SubjectSet direction;
    for (const CheckedItem& item : directionItems)
        if (item.subject) direction.add(*item.subject);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].subject) continue;
        const SourcePosition at = options.positionOf(written[i].position);
        // Built from the catalogue name and the level letter, not from the written text, because
        // this is what the pupil sees and what the program later searches for in the list.
        const Text shown = Text(SubjectNames[*items[i].subject]) + U' ' + LevelLetters[items[i].level];
        // Tested before the position in the list, since a candidate that must be removed anyway
        // needs no advice about its spelling or its row.
        if (direction.contains(*items[i].subject)) {
            error(
                at, Problem::DuplicateEntry,
                "valgmulighed " + number(i + 1) + " (" + quoted(shown) +
                    ") er også et af retningens fag, så faget står to gange i planen",
                "fjern valgmuligheden eller faget fra retningen " + quoted(area.slots[s].field(FieldDirection)->text));
            continue;
        }
        // Numbers count from 1, so candidate i must be found as i + 1. Any other answer means that
        // the program would use another candidate's data, or that the shown text is not in the
        // list; going on with the wrong k would check the wrong row.
        const auto k = static_cast<std::size_t>(ListItemNumber(shown, options.text));
        if (k != i + 1) {
            // Only chooses the wording: either the text is missing, or it was found first in
            // another candidate.
            const bool absent = cutList.find(shown) == Text::npos;
            error(at, Problem::CandidateNotFound,
                  "valgmulighed " + number(i + 1) + " vises for eleven som " + quoted(shown) +
                      (absent ? ", men den tekst står ikke i listen"
                              : ", men programmet finder den tekst i valgmulighed " + number(k)),
                  "skriv hver valgmulighed præcis som " + quoted(shown) + ", og hver kun én gang");
            continue;
        }
        // The row is a 0-based slot index. For a direction in the fourth slot, s is 3, and its
        // third candidate gets 3 + 3 - 1 = 5, past the last index 4. The message then speaks of
        // slot 6 and allows at most 5 - 3 = 2 candidates.
        const std::size_t row = s + k - 1;
        if (row >= DirectionSlots) {
            error(at, Problem::RowOffsetPastEnd,
                  "valgmulighed " + number(k) + " (" + quoted(shown) + ") henter sine data fra plads " +
                      number(row + 1) + ", men et område har kun " + number(DirectionSlots) + " pladser",
                  "valgmulighed nr. k henter naturfag og kunstnerisk fag fra pladsen k-1 under retningen; ryk "
                  "retningen op eller brug højst " +
                      number(DirectionSlots - s) + " valgmuligheder");
        } else if (k >= 2 && row < area.slots.size() && area.slots[row].field(FieldDirection)) {
            // The first candidate reads the direction's own slot, so sharing is of interest only
            // from the second. With s = 0 and k = 2 the row is 1, and a direction in the second
            // slot shares its data with the candidate.
            warning(at, Problem::SharedRow,
                    "valgmulighed " + number(k) + " (" + quoted(shown) + ") henter sine data fra plads " +
                        number(row + 1) + ", hvor retningen " + quoted(area.slots[row].field(FieldDirection)->text) +
                        " står",
                    "de to deler naturfag og kunstnerisk fag; er det ikke meningen, så ryk retningerne");
        }
        // An area can have fewer slots than the limit, so the size is tested before the row is
        // indexed. A shared row, which gives only a warning, is still checked here.
        if (row < area.slots.size()) checkCandidateSciences(area.slots[row], k, *items[i].subject, shown, direction);
    }
}

// The natural sciences of a candidate's row come into the plan at C with the candidate:
// the candidate itself, or one of the direction's subjects, among them stands twice. The
// first candidate's row is the direction's own, whose naturfag is checked against the
// direction already.
void Checker::checkCandidateSciences(const ProfileSlot& row, std::size_t k, SubjectIndex candidate, const Text& shown,
                                     SubjectSet direction) {
    const ProfileText* sciences = row.field(FieldSciences);
    if (!sciences) return;
    // Takes the sciences as the program's parser reads them and keeps those already in the plan.
    // For the direction "Biologi A - 3. fag B", the second candidate "Fysik B" and "Bio - Fys" in
    // its row, both are kept: Biologi from the direction and Fysik as the candidate itself.
    const SubjectSet twice =
        ParseSubjectPair(sciences->text) & (k == 1 ? SubjectSet{candidate} : direction | SubjectSet{candidate});
    for (const SubjectIndex subject : twice.members()) {
        const std::string name = quoted(SubjectNames[subject]);
        error(sciences->at, Problem::DuplicateEntry,
              name + " er naturfag for valgmulighed " + number(k) + " (" + quoted(shown) + ") og er også " +
                  (subject == candidate ? std::string("valgmuligheden selv") : "et af retningens fag") +
                  ", så faget står to gange i planen",
              "fjern " + name + " fra naturfag her, eller skriv en anden valgmulighed end " + quoted(shown));
    }
}

// After the character check, each name gets at most one diagnostic, because a failed test goes
// straight to the next name. Names are looked up as catalogue names here, not with the lookup used
// for directions.
void Checker::checkOffer(std::size_t kind) {
    const ProfileOffer& offer = m_document.offers[kind];
    const std::string key(profilekey::Offers[kind]);
    SubjectSet seen;
    for (const ProfileText& name : offer.subjects) {
        checkCharacters(name);
        const auto subject = subjectOfCatalogueName(name.text);
        if (!subject) {
            unknownSubject(name.at, name.text, keyOfOffer(static_cast<OfferKind>(kind)));
            continue;
        }
        if (seen.contains(*subject)) {
            error(name.at, Problem::DuplicateEntry, quoted(name.text) + " står to gange i " + key,
                  "hvert fag må kun stå én gang");
            continue;
        }
        // Added before the kind is judged, so a name of the wrong kind that is listed twice gets
        // the kind error first and the duplicate error the second time.
        seen.add(*subject);
        // Only the artistic and language offers restrict the kind of subject here; in the other
        // lists each known subject goes on to the check of its lines.
        if (kind == OfferArtistic && !rules::ArtisticSubjects.contains(*subject)) {
            error(name.at, Problem::WrongKindOfSubject, quoted(name.text) + " er ikke et kunstnerisk fag",
                  "kunstneriske_fag kan være Billedkunst, Dramatik, Mediefag og Musik");
            continue;
        }
        if (kind == OfferLanguages && !(rules::BeginnerLanguages | rules::ContinuationLanguages).contains(*subject)) {
            error(name.at, Problem::WrongKindOfSubject, quoted(name.text) + " er ikke et sprog, der kan vælges",
                  "sprog kan være begyndersprog (fx \"Spansk\", \"Fransk Begynder\") og fortsættersprog "
                  "(\"Fransk Fortsætter\", \"Tysk Fortsætter\")");
            continue;
        }
        checkOfferedLines(name, static_cast<OfferKind>(kind), *subject);
    }
}

// The pupil picks a line of the choice box, and the program reads the subject from
// its first letters again: every line an offer gives must be read as its subject.
void Checker::checkOfferedLines(const ProfileText& name, OfferKind kind, SubjectIndex subject) {
    for (const OfferedLine& line : offeredLines(kind, subject)) {
        // Each line is read with its own withLevel setting, so the check follows the line as it is
        // offered, with or without a level.
        const SubjectIndex read = subjectRead(line.text, line.withLevel);
        if (read == subject) continue;
        error(name.at, Problem::MisreadSubject,
              "eleven kan vælge " + quoted(line.text) + ", men programmet læser valget som " + readAs(read) +
                  (read < ChoiceSubject ? "" : ", så det gør intet"),
              "programmet kender fagene på de første bogstaver og kan ikke tilbyde " + quoted(name.text) + " i " +
                  std::string(profilekey::Offers[kind]) + "; fjern det fra listen");
        // The advice is to remove the subject from the list, which settles its other lines too, so
        // one misread line is enough.
        return;
    }
}

}  // namespace

// Makes two independent checks, so a text can get both an unsuitable character and a length error.
// Of the unsuitable characters only the first is reported.
void checkShownText(const ProfileText& text, Diagnostics& diagnostics) {
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        const char32_t c = text.text[i];
        // Control characters need their own test, because many of them, such as a tab, do have a
        // byte in the code page.
        if (toCp1252(c) && !isControlCharacter(c)) continue;
        // What reaches this point below 0xA0 has no visible form, so a tab is named as U+0009
        // alone, while a higher character is also shown in quotes.
        const bool printable = c >= 0xA0;
        diagnostics.push_back(
            {text.positionOf(i), Severity::Error, Problem::BadCharacter,
             "tegnet " + (printable ? quoted(Text(1, c)) + " (" + codePoint(c) + ")" : codePoint(c)) +
                 " kan programmet ikke vise",
             "brug kun tegn fra tegnsættet Windows-1252: bogstaver som æ, ø, å og é, tal og almindelige tegn"});
        break;
    }
    // A text of exactly MaxShownTextLength characters fits. In a longer one, the 0-based index
    // MaxShownTextLength is the first character that would be cut, and the error points there.
    if (text.text.size() > MaxShownTextLength)
        diagnostics.push_back({text.positionOf(MaxShownTextLength), Severity::Error, Problem::TextTooLong,
                               "teksten har " + number(text.text.size()) + " tegn; der er højst plads til " +
                                   number(MaxShownTextLength),
                               "forkort teksten; programmet ville skære den af efter tegn " +
                                   number(MaxShownTextLength)});
}

// Appends to the list and leaves earlier entries in place, so the results of several checks can be
// gathered in one list.
void checkStatically(const ProfileDocument& document, Diagnostics& diagnostics) {
    Checker(document, diagnostics).run();
}

}  // namespace fagmosaik
