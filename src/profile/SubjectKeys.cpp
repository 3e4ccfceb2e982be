/*
 * Decides which subjects a key of the profile accepts by running the catalogue names through the
 * program's own parser. accepts first checks that the subject is of the kind the key asks for,
 * then builds the texts in which the program would meet it and demands that they read back as the
 * same subject. offeredLines supplies those texts for the offer lists and directionLevels tests
 * them for directions and options. One constant table ties each key to its name and offer list,
 * and lookups in both directions use it.
 */
#include "SubjectKeys.h"

#include "catalogue/Parser.h"

#include <algorithm>

namespace fagmosaik {

namespace {

struct KeyRow {
    std::string_view name;
    std::optional<OfferKind> offer;  // none for a key of a slot
};

// In the order of SubjectKey.
constexpr std::array<KeyRow, AllSubjectKeys.size()> KeyRows = {{
    {profilekey::SlotFields[FieldDirection], std::nullopt},
    {profilekey::SlotFields[FieldThirdOptions], std::nullopt},
    {profilekey::SlotFields[FieldSciences], std::nullopt},
    {profilekey::SlotFields[FieldArtSubject], std::nullopt},
    {profilekey::SlotFields[FieldThirdArtSubject], std::nullopt},
    {profilekey::Offers[OfferElectivesA], OfferElectivesA},
    {profilekey::Offers[OfferElectivesB], OfferElectivesB},
    {profilekey::Offers[OfferElectivesC], OfferElectivesC},
    {profilekey::Offers[OfferArtistic], OfferArtistic},
    {profilekey::Offers[OfferLanguages], OfferLanguages},
}};

// Indexes by the enum's value, so a new SubjectKey needs its row at the same position in KeyRows.
constexpr const KeyRow& keyRow(SubjectKey key) {
    return KeyRows[static_cast<std::size_t>(key)];
}

// The subjects of the kind a key asks for, whether or not the program reads them back.
SubjectSet subjectsOfKind(SubjectKey key) {
    switch (key) {
    case SubjectKey::Sciences:
        return rules::NaturalSciences;
    case SubjectKey::ArtSubject:
    case SubjectKey::ThirdArtSubject:
    case SubjectKey::ArtisticOffer:
        return rules::ArtisticSubjects;
    case SubjectKey::Languages:
        return rules::BeginnerLanguages | rules::ContinuationLanguages;
    case SubjectKey::Direction:
    case SubjectKey::Options:
    case SubjectKey::ElectivesA:
    case SubjectKey::ElectivesB:
    case SubjectKey::ElectivesC:
        break;
    }
    // Directions, options and electives are not bound to one kind; for them only the reading back
    // narrows the choice.
    return AllListedSubjects;
}

Text withLevel(SubjectIndex s, Level level) {
    return Text(SubjectNames[s]) + U' ' + LevelLetters[level];
}

bool readsBack(SubjectIndex s, TextView text, bool level) {
    return subjectRead(text, level) == s;
}

}  // namespace

std::optional<OfferKind> offerOfKey(SubjectKey key) {
    return keyRow(key).offer;
}

// Inverse of offerOfKey, found by search. Slot keys hold no offer and so match no kind; OfferCount
// matches nothing either and gets the fallback Languages.
SubjectKey keyOfOffer(OfferKind kind) {
    const auto key = std::find_if(AllSubjectKeys.begin(), AllSubjectKeys.end(),
                                  [kind](SubjectKey k) { return offerOfKey(k) == kind; });
    return key != AllSubjectKeys.end() ? *key : SubjectKey::Languages;
}

std::string_view keyName(SubjectKey key) {
    return keyRow(key).name;
}

SubjectIndex subjectRead(TextView text, bool withLevelLetter) {
    SubjectIndex read = NoSubject;
    Level unusedLevel = LevelA;
    SubjectCodeOf(text, withLevelLetter, read, unusedLevel);
    return read;
}

// The engine fills the lists with nameAndLevel (electives) and nameOf (the other steps).
std::vector<OfferedLine> offeredLines(OfferKind kind, SubjectIndex s) {
    const Text name(SubjectNames[s]);
    switch (kind) {
    case OfferElectivesA:
        return {{withLevel(s, LevelA), true}};
    case OfferElectivesB:
        return {{withLevel(s, LevelB), true}};
    case OfferElectivesC:
        // Both forms can appear, so an elective at C must be readable as "Kemi C" with its level
        // and as "Kemi" without.
        return {{withLevel(s, LevelC), true}, {name, false}};
    case OfferArtistic:
    case OfferLanguages:
    case OfferCount:
        break;
    }
    return {{name, false}};
}

// The direction splits its text at each "-", so "PP-fag A" is two items there.
std::vector<Level> directionLevels(SubjectIndex s) {
    std::vector<Level> levels;
    // The bare name must be readable before any level is tried.
    if (!readsBack(s, SubjectNames[s], false)) return levels;
    for (Level level = LevelA; level <= LevelC; ++level) {
        ItemSubjects subjects{};
        subjects.fill(NoSubject);
        ItemLevels unusedLevels{};
        // The text must give exactly one item and that item must be s; a name that is split or
        // read as another subject fails at this level.
        if (ParseDirectionText(withLevel(s, level), subjects, unusedLevels) == 1 && subjects[0] == s &&
            !belowEveryPlan(s, level))
            levels.push_back(level);
    }
    return levels;
}

bool belowEveryPlan(SubjectIndex s, Level level) {
    return level == LevelC && rules::MandatoryB.contains(s);
}

// An offer needs all its lines to read back, since the pupil may pick any of them. A direction or
// option needs just one usable level: a subject that works at A but not at C is still accepted.
bool accepts(SubjectKey key, SubjectIndex s) {
    if (!subjectsOfKind(key).contains(s)) return false;
    if (const auto offer = offerOfKey(key)) {
        const std::vector<OfferedLine> lines = offeredLines(*offer, s);
        return std::all_of(lines.begin(), lines.end(),
                           [s](const OfferedLine& line) { return readsBack(s, line.text, line.withLevel); });
    }
    if (key == SubjectKey::Direction || key == SubjectKey::Options) return !directionLevels(s).empty();
    // naturfag holds one or two subjects split at a "-"; an artistic subject stands alone.
    if (key == SubjectKey::Sciences) return ParseSubjectPair(SubjectNames[s]) == SubjectSet{s};
    // A hyphen rules the name out even if subjectRead would know it.
    return SubjectNames[s].find(U'-') == TextView::npos && readsBack(s, SubjectNames[s], false);
}

// Asks accepts about each listed subject, so this set cannot differ from the answer for a single
// one.
SubjectSet acceptedSubjects(SubjectKey key) {
    SubjectSet accepted;
    for (SubjectIndex s : AllListedSubjects.members())
        if (accepts(key, s)) accepted.add(s);
    return accepted;
}

}  // namespace fagmosaik
