#pragma once
// Today's subject catalogue (stx under the gymnasium law of 2017), beside the 2005 one
// in Subjects.h. The national subjects are numbered 0..41, so that the groups the law
// names are plain SubjectSets; a school's own subjects follow from FirstOwnSubject on.
// SubjectIndex, Level, SubjectSet and Text are the same types as under the 2005 rules.

#include "Subjects.h"
#include "Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fagmosaik {

inline constexpr int TodaysNationalSubjectCount = 42;
// The own subjects start past the placeholder index, which keeps its meaning in both catalogues.
inline constexpr SubjectIndex FirstOwnSubject = 44;
inline constexpr int MaxOwnSubjects = 20;
// Every index of today's catalogue is below this.
inline constexpr int TodaysCatalogueCapacity = FirstOwnSubject + MaxOwnSubjects;

extern const std::array<TextView, TodaysNationalSubjectCount> TodaysSubjectNames;

namespace today {
inline constexpr SubjectIndex Arabisk = 0, Astronomi = 1, Billedkunst = 2, Biologi = 3, Bioteknologi = 4, Dansk = 5,
                              DesignOgArkitektur = 6, Dramatik = 7, Engelsk = 8, Erhvervsoekonomi = 9, Filosofi = 10,
                              FranskBegynder = 11, FranskFortsaetter = 12, Fysik = 13, Geovidenskab = 14, Graesk = 15,
                              Historie = 16, Idehistorie = 17, Idraet = 18, Informatik = 19, Innovation = 20,
                              Italiensk = 21, Japansk = 22, Kemi = 23, Kinesisk = 24, Kulturforstaaelse = 25, Latin = 26,
                              Matematik = 27, Mediefag = 28, Musik = 29, Naturgeografi = 30, Oldtidskundskab = 31,
                              Psykologi = 32, Religion = 33, Retorik = 34, Russisk = 35, Samfundsfag = 36,
                              SpanskBegynder = 37, SpanskFortsaetter = 38, Tyrkisk = 39, TyskBegynder = 40,
                              TyskFortsaetter = 41;

// The artistic subjects of gymnasieloven § 25, stk. 1, nr. 11.
inline constexpr SubjectSet ArtisticSubjects{Billedkunst, DesignOgArkitektur, Dramatik, Mediefag, Musik};
// The natural sciences of § 25, stk. 1, nr. 12.
inline constexpr SubjectSet Sciences12{Biologi, Informatik, Kemi, Naturgeografi};
// Fysik and the nr. 12 sciences: the sciences § 25, stk. 2 and 4 speak of.
inline constexpr SubjectSet ScienceSubjects = Sciences12 | SubjectSet{Fysik};
// The second foreign languages of § 25, stk. 1, nr. 10, by form; the beginner languages
// start at A and so need no lower level first (bekendtgørelsens § 13).
inline constexpr SubjectSet BeginnerLanguages{FranskBegynder, Italiensk, Kinesisk, Russisk, SpanskBegynder, TyskBegynder};
inline constexpr SubjectSet ContinuationLanguages{FranskFortsaetter, SpanskFortsaetter, TyskFortsaetter};
// Every language subject but Dansk counts as a foreign language.
inline constexpr SubjectSet ForeignLanguages =
    BeginnerLanguages | ContinuationLanguages | SubjectSet{Arabisk, Engelsk, Graesk, Japansk, Latin, Tyrkisk};
// The languages written with their form: both forms are one language.
struct LanguageForms {
    SubjectIndex beginner;
    SubjectIndex continuation;
};
inline constexpr std::array<LanguageForms, 3> TwoFormLanguages{{
    {FranskBegynder, FranskFortsaetter},
    {SpanskBegynder, SpanskFortsaetter},
    {TyskBegynder, TyskFortsaetter},
}};
// The other form of a language written with its form; NoSubject for every other subject.
constexpr SubjectIndex otherForm(SubjectIndex language) {
    for (const LanguageForms& f : TwoFormLanguages) {
        if (f.beginner == language) return f.continuation;
        if (f.continuation == language) return f.beginner;
    }
    return NoSubject;
}
}  // namespace today

// The catalogue one profile under today's rules uses: the national subjects, then the
// school's own in the order the profile names them.
class TodaysCatalogue {
public:
    TodaysCatalogue() = default;
    // Precondition: at most MaxOwnSubjects names, none a national subject's.
    explicit TodaysCatalogue(std::vector<Text> ownSubjects);

    // Precondition: isSubject(subject).
    TextView name(SubjectIndex subject) const;
    // The subject at a level as profiles and messages write it, UTF-8: "Kemi A".
    std::string nameAt(SubjectIndex subject, Level level) const;
    bool isSubject(SubjectIndex subject) const;
    // The subject of exactly this name.
    std::optional<SubjectIndex> find(TextView name) const;
    // Every subject: the national ones, then the school's own.
    std::vector<SubjectIndex> subjects() const;
    const std::vector<Text>& ownSubjects() const { return m_own; }

private:
    std::vector<Text> m_own;
};

}  // namespace fagmosaik
