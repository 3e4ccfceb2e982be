#pragma once
// The subject catalogue, levels, subject sets and the reform's rule sets.

#include "Text.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fagmosaik {

using SubjectIndex = std::uint8_t;
using Level = std::uint8_t;

inline constexpr Level LevelA = 0;
inline constexpr Level LevelB = 1;
inline constexpr Level LevelC = 2;
inline constexpr char32_t LevelLetters[] = U"ABC";

// Placeholder for an open study-direction subject ("Valg"); never listed or counted.
inline constexpr SubjectIndex ChoiceSubject = 43;
// Start value of an in-out subject code that no rule has decided yet.
inline constexpr SubjectIndex NoSubject = 255;
inline constexpr int SubjectCatalogueSize = 44;

extern const std::array<TextView, SubjectCatalogueSize> SubjectNames;

namespace subject {
inline constexpr SubjectIndex Arabisk = 0, Astronomi = 1, Billedkunst = 2, Biologi = 3, Dansk = 4, Datalogi = 5,
                              Design = 6, Dramatik = 7, Engelsk = 8, Erhvervsfag = 9, Erhvervsoekonomi = 10,
                              FilmOgTv = 11, Filosofi = 12, FranskBegynder = 13, FranskFortsaetter = 14, Fysik = 15,
                              Graesk = 16, Historie = 17, Idraet = 18, Italiensk = 19, Japansk = 20, Kemi = 21,
                              Kinesisk = 22, Kulturforstaaelse = 23, Latin = 24, Matematik = 25, Mediefag = 26,
                              Multimedier = 27, Musik = 28, Naturgeografi = 29, Oldtidskundskab = 30, Organisation = 31,
                              PPFag = 32, Psykologi = 33, Religion = 34, Retorik = 35, Russisk = 36, Samfundsfag = 37,
                              Spansk = 38, Teknikfag = 39, Tyrkisk = 40, TyskBegynder = 41, TyskFortsaetter = 42,
                              Valg = 43;
}

// A set of subject indices 0..47 (48 bits). Members above 47 are never stored:
// testing one yields false and adding one leaves the set unchanged.
class SubjectSet {
public:
    constexpr SubjectSet() = default;
    constexpr SubjectSet(std::initializer_list<SubjectIndex> members) {
        for (SubjectIndex s : members) add(s);
    }

    constexpr bool contains(unsigned s) const { return s < 48 && ((m_bits >> s) & 1u); }
    constexpr void add(unsigned s) {
        if (s < 48) m_bits |= std::uint64_t{1} << s;
    }
    constexpr void remove(unsigned s) {
        if (s < 48) m_bits &= ~(std::uint64_t{1} << s);
    }
    constexpr bool empty() const { return m_bits == 0; }

    friend constexpr SubjectSet operator|(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr SubjectSet operator&(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits & b.m_bits); }
    friend constexpr SubjectSet operator-(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits & ~b.m_bits); }
    friend constexpr bool operator==(SubjectSet a, SubjectSet b) = default;

    // Members among 0..42 in ascending order (the placeholder 43 is never listed).
    std::vector<SubjectIndex> members() const;

private:
    static constexpr SubjectSet fromBits(std::uint64_t bits) {
        SubjectSet s;
        s.m_bits = bits;
        return s;
    }
    std::uint64_t m_bits = 0;
};

// Number of members among 0..42.
int SubjectCount(SubjectSet set);

namespace rules {
using namespace subject;
inline constexpr SubjectSet ArtisticSubjects{Billedkunst, Dramatik, Mediefag, Musik};
inline constexpr SubjectSet BeginnerLanguages{FranskBegynder, Italiensk, Kinesisk, Russisk, Spansk, TyskBegynder};
inline constexpr SubjectSet ContinuationLanguages{FranskFortsaetter, TyskFortsaetter};
inline constexpr SubjectSet MandatoryA{Dansk, Historie};
inline constexpr SubjectSet MandatoryB{Engelsk};
inline constexpr SubjectSet MandatoryC{Fysik, Idraet, Matematik, Oldtidskundskab, Religion, Samfundsfag};
inline constexpr SubjectSet NewAtASubjects{Biologi, FranskBegynder, Italiensk, Kemi,
                                           Latin,   Russisk,        Spansk,    TyskBegynder};
inline constexpr SubjectSet RaisedToASubjects{Dramatik, Fysik, Graesk, Matematik, Musik, Samfundsfag};
inline constexpr SubjectSet NewAtBSubjects{Biologi,           Erhvervsfag,   Filosofi,  FranskFortsaetter, Kemi,
                                           Kulturforstaaelse, Naturgeografi, Psykologi, TyskFortsaetter};
inline constexpr SubjectSet NaturalSciences{Biologi, Fysik, Kemi, Naturgeografi};
inline constexpr SubjectSet NaturalScienceOptions{Biologi, Kemi, Naturgeografi};
}  // namespace rules

}  // namespace fagmosaik
