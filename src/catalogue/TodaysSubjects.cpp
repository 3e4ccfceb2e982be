#include "TodaysSubjects.h"

#include <algorithm>
#include <utility>

namespace fagmosaik {

const std::array<TextView, TodaysNationalSubjectCount> TodaysSubjectNames = {
    U"Arabisk",
    U"Astronomi",
    U"Billedkunst",
    U"Biologi",
    U"Bioteknologi",
    U"Dansk",
    U"Design og arkitektur",
    U"Dramatik",
    U"Engelsk",
    U"Erhvervsøkonomi",
    U"Filosofi",
    U"Fransk begynder",
    U"Fransk fortsætter",
    U"Fysik",
    U"Geovidenskab",
    U"Græsk",
    U"Historie",
    U"Idehistorie",
    U"Idræt",
    U"Informatik",
    U"Innovation",
    U"Italiensk",
    U"Japansk",
    U"Kemi",
    U"Kinesisk",
    U"Kulturforståelse",
    U"Latin",
    U"Matematik",
    U"Mediefag",
    U"Musik",
    U"Naturgeografi",
    U"Oldtidskundskab",
    U"Psykologi",
    U"Religion",
    U"Retorik",
    U"Russisk",
    U"Samfundsfag",
    U"Spansk begynder",
    U"Spansk fortsætter",
    U"Tyrkisk",
    U"Tysk begynder",
    U"Tysk fortsætter",
};

TodaysCatalogue::TodaysCatalogue(std::vector<Text> ownSubjects) : m_own(std::move(ownSubjects)) {
    if (m_own.size() > MaxOwnSubjects) m_own.resize(MaxOwnSubjects);
}

bool TodaysCatalogue::isSubject(SubjectIndex subject) const {
    return subject < TodaysNationalSubjectCount ||
           (subject >= FirstOwnSubject && subject - FirstOwnSubject < static_cast<int>(m_own.size()));
}

TextView TodaysCatalogue::name(SubjectIndex subject) const {
    if (subject < TodaysNationalSubjectCount) return TodaysSubjectNames[subject];
    return m_own[static_cast<std::size_t>(subject - FirstOwnSubject)];
}

std::string TodaysCatalogue::nameAt(SubjectIndex subject, Level level) const {
    return toUtf8(Text(name(subject)) + U' ' + LevelLetters[level]);
}

std::optional<SubjectIndex> TodaysCatalogue::find(TextView name) const {
    const auto national = std::find(TodaysSubjectNames.begin(), TodaysSubjectNames.end(), name);
    if (national != TodaysSubjectNames.end())
        return static_cast<SubjectIndex>(national - TodaysSubjectNames.begin());
    const auto own = std::find(m_own.begin(), m_own.end(), name);
    if (own != m_own.end()) return static_cast<SubjectIndex>(FirstOwnSubject + (own - m_own.begin()));
    return std::nullopt;
}

std::vector<SubjectIndex> TodaysCatalogue::subjects() const {
    std::vector<SubjectIndex> all;
    for (int s = 0; s < TodaysNationalSubjectCount; ++s) all.push_back(static_cast<SubjectIndex>(s));
    for (std::size_t k = 0; k < m_own.size(); ++k) all.push_back(static_cast<SubjectIndex>(FirstOwnSubject + k));
    return all;
}

}  // namespace fagmosaik
