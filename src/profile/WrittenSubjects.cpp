/*
 * Reads a subject name as a person wrote it and, when it fits no catalogue entry, words the Danish
 * message and hint about it. The readers go from strict to loose: the exact name, a short form,
 * the same beginning with case ignored, then the nearest spelling. The text builders at the end
 * run through them by way of meantSubjects, which stops at the first that finds something. A
 * subject known to be outside the catalogue is turned away before that, so that no similar name is
 * suggested for it.
 */
#include "WrittenSubjects.h"

#include "Diagnostic.h"
#include "NearestName.h"
#include "catalogue/Parser.h"

#include <array>

namespace fagmosaik {

namespace {

// The real subjects; the placeholder "Valg" is never written as a subject.
constexpr std::size_t RealSubjects = ChoiceSubject;
constexpr std::size_t ShortestShortForm = 3;
constexpr TextView BeginnerSuffix = U" Begynder";
// One edit per this many characters of a name is still a near miss.
constexpr std::size_t CharactersPerEdit = 4;

// Subjects taught at Danish upper-secondary schools that the catalogue lacks.
constexpr std::array<TextView, 16> SubjectsOutsideCatalogue = {
    U"Afsætning",
    U"Bioteknologi",
    U"Dans",
    U"Design og arkitektur",
    U"Erhvervsjura",
    U"Geovidenskab",
    U"Idéhistorie",
    U"Informatik",
    U"Innovation",
    U"International økonomi",
    U"Kommunikation og it",
    U"Markedskommunikation",
    U"Programmering",
    U"Samtidshistorie",
    U"Teknologi",
    U"Virksomhedsøkonomi",
};

// A name as it is typed without Danish letters: "Idræt" as "Idraet".
Text asciiSpelling(TextView name) {
    // The length may change, which matters for the edit count: "Idraet" is two edits from "Idræt"
    // but none from its spelling here, and its six letters allow just one.
    Text spelt;
    for (char32_t c : name) {
        switch (c) {
        case U'æ':
            spelt += U"ae";
            break;
        case U'ø':
            spelt += U"oe";
            break;
        case U'å':
            spelt += U"aa";
            break;
        default:
            spelt += c;
        }
    }
    return spelt;
}

std::optional<SubjectIndex> uniqueBeginning(TextView name) {
    if (name.size() < ShortestShortForm) return std::nullopt;
    std::optional<SubjectIndex> found;
    for (std::size_t s = 0; s < RealSubjects; ++s) {
        if (!SubjectNames[s].starts_with(name)) continue;
        // A second match makes the beginning ambiguous, so none is returned rather than the first:
        // "Fransk" begins both Fransk Begynder and Fransk Fortsætter.
        if (found) return std::nullopt;
        found = static_cast<SubjectIndex>(s);
    }
    return found;
}

}  // namespace

std::optional<SubjectIndex> subjectOfCatalogueName(TextView name) {
    for (std::size_t s = 0; s < RealSubjects; ++s)
        if (SubjectNames[s] == name) return static_cast<SubjectIndex>(s);
    return std::nullopt;
}

std::optional<SubjectIndex> subjectOfWrittenName(TextView name) {
    // Goes first, since a full name may also begin a longer one; uniqueBeginning would then find
    // two and give none.
    if (const auto exact = subjectOfCatalogueName(name)) return exact;
    // Naturgeografi does not begin with "Geo", so uniqueBeginning could not find it.
    if (name == U"Geo") return subject::Naturgeografi;
    if (name.ends_with(BeginnerSuffix)) {
        // The suffix goes with its blank: "Spansk Begynder" has 15 characters, less 9 leaves
        // "Spansk". What is left must be a beginner language, or the name is not read.
        const auto language = subjectOfCatalogueName(name.substr(0, name.size() - BeginnerSuffix.size()));
        if (language && rules::BeginnerLanguages.contains(*language)) return language;
        return std::nullopt;
    }
    return uniqueBeginning(name);
}

std::vector<SubjectIndex> subjectsOfShortForm(TextView name) {
    if (const auto read = subjectOfWrittenName(name)) return {*read};
    if (name.size() < ShortestShortForm) return {};
    const Text beginning = lowerCased(name);
    std::vector<SubjectIndex> found;
    for (std::size_t s = 0; s < RealSubjects; ++s)
        if (lowerCased(SubjectNames[s]).starts_with(beginning)) found.push_back(static_cast<SubjectIndex>(s));
    return found;
}

std::optional<SubjectIndex> nearMissSubject(TextView name) {
    std::optional<SubjectIndex> nearest;
    // Starts as the largest distance allowed and shrinks to the best found: 10 characters allow 10
    // / 4 = 2 edits, 3 characters allow 0.
    std::size_t nearestDistance = name.size() / CharactersPerEdit;
    const auto consider = [&](std::size_t s, TextView spelling) {
        const std::size_t distance = editDistance(name, spelling);
        // The first candidate may lie exactly at the limit, later ones must be strictly nearer, so
        // on a tie the earlier subject stays.
        if (distance > nearestDistance || (nearest && distance == nearestDistance)) return;
        nearest = static_cast<SubjectIndex>(s);
        nearestDistance = distance;
    };
    for (std::size_t s = 0; s < RealSubjects; ++s) {
        consider(s, SubjectNames[s]);
        consider(s, asciiSpelling(SubjectNames[s]));
        // "Spansk Begyndr" is 8 edits from "Spansk", over its limit of 14 / 4 = 3, but 1 from
        // "Spansk Begynder".
        if (rules::BeginnerLanguages.contains(static_cast<unsigned>(s)) && !SubjectNames[s].ends_with(BeginnerSuffix))
            consider(s, Text(SubjectNames[s]) + Text(BeginnerSuffix));
    }
    return nearest;
}

bool isSubjectOutsideCatalogue(TextView name) {
    const Text lower = lowerCased(name);
    for (TextView outside : SubjectsOutsideCatalogue)
        if (lowerCased(outside) == lower) return true;
    return false;
}

std::optional<NameAndLevel> splitLevel(TextView written) {
    const std::size_t n = written.size();
    // The length check keeps n - 2 in range and leaves at least one character before the blank.
    // "Kemi B" has n = 6 and gives "Kemi" and level 'B' - 'A' = 1, so Level must count from A = 0.
    if (n < 3 || written[n - 2] != U' ' || written[n - 1] < U'A' || written[n - 1] > U'C') return std::nullopt;
    return NameAndLevel{TrimBlanks(written.substr(0, n - 1)), static_cast<Level>(written[n - 1] - U'A')};
}

namespace {

// The subjects a name not in the catalogue may stand for: a short form's, else a near
// miss; none for a subject that the catalogue lacks.
std::vector<SubjectIndex> meantSubjects(TextView written) {
    if (isSubjectOutsideCatalogue(written)) return {};
    std::vector<SubjectIndex> meant = subjectsOfShortForm(written);
    if (meant.empty())
        if (const auto nearMiss = nearMissSubject(written)) meant.push_back(*nearMiss);
    return meant;
}

// "A", "A" eller "B", "A", "B" eller "C".
std::string eitherName(const std::vector<SubjectIndex>& subjects) {
    std::string either;
    for (std::size_t i = 0; i < subjects.size(); ++i)
        either += (i == 0 ? "" : i + 1 == subjects.size() ? " eller " : ", ") + quoted(SubjectNames[subjects[i]]);
    return either;
}

}  // namespace

UnknownSubjectTexts unknownSubjectTexts(TextView written, std::string_view accepted) {
    // Asked here as well as in meantSubjects, whose empty answer does not tell such a subject from
    // a wholly unknown name.
    if (isSubjectOutsideCatalogue(written))
        return {quoted(written) + " findes ikke i programmets fagkatalog",
                "programmet kan ikke regne med faget; " + std::string(accepted)};
    const std::vector<SubjectIndex> meant = meantSubjects(written);
    if (meant.empty())
        return {"ukendt fag " + quoted(written) + ": det findes ikke i programmets fagkatalog", std::string(accepted)};
    return {"ukendt fag " + quoted(written), "mente du " + eitherName(meant) + "?"};
}

UnknownSubjectTexts unknownOfferItemTexts(TextView written, std::string_view key, std::string_view accepted) {
    const auto split = splitLevel(written);
    if (!split) return unknownSubjectTexts(written, accepted);
    const std::vector<SubjectIndex> meant = meantSubjects(split->name);
    // Without a subject to name, tell about the name alone ("Informatik C": no Informatik).
    if (meant.empty()) return unknownSubjectTexts(split->name, accepted);
    return {quoted(written) + " har et niveau, men i " + std::string(key) + " skrives fagene uden niveau",
            "listen giver selv niveauet; skriv " + eitherName(meant)};
}

}  // namespace fagmosaik
