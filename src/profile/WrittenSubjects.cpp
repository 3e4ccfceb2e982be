#include "WrittenSubjects.h"

#include "NearestName.h"

#include <vector>

namespace fagmosaik {

namespace {

// The real subjects; the placeholder "Valg" is never written as a subject.
constexpr std::size_t RealSubjects = ChoiceSubject;
constexpr std::size_t ShortestShortForm = 3;
constexpr TextView BeginnerSuffix = U" Begynder";

std::span<const TextView> realSubjectNames() {
    return std::span<const TextView>(SubjectNames.data(), RealSubjects);
}

std::optional<SubjectIndex> uniqueBeginning(TextView name) {
    if (name.size() < ShortestShortForm) return std::nullopt;
    std::optional<SubjectIndex> found;
    for (std::size_t s = 0; s < RealSubjects; ++s) {
        if (!SubjectNames[s].starts_with(name)) continue;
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
    if (const auto exact = subjectOfCatalogueName(name)) return exact;
    if (name == U"Geo") return subject::Naturgeografi;
    if (name.ends_with(BeginnerSuffix)) {
        const auto language = subjectOfCatalogueName(name.substr(0, name.size() - BeginnerSuffix.size()));
        if (language && rules::BeginnerLanguages.contains(*language)) return language;
        return std::nullopt;
    }
    return uniqueBeginning(name);
}

TextView nearestSubjectName(TextView name) {
    return nearestName(name, realSubjectNames());
}

std::string catalogueNameHint(TextView name) {
    if (const auto shortForm = subjectOfWrittenName(name))
        return "skriv fagets fulde navn \"" + toUtf8(SubjectNames[*shortForm]) + "\"";
    return "mente du \"" + toUtf8(nearestSubjectName(name)) + "\"?";
}

}  // namespace fagmosaik
