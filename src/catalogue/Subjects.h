#pragma once
// The subject catalogue, levels, subject sets and the reform's rule sets.

#include "Text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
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
    // The set as bit n for subject n, for keys and hashes.
    constexpr std::uint64_t bits() const { return m_bits; }

    friend constexpr SubjectSet operator|(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr SubjectSet operator&(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits & b.m_bits); }
    friend constexpr SubjectSet operator-(SubjectSet a, SubjectSet b) { return fromBits(a.m_bits & ~b.m_bits); }
    friend constexpr bool operator==(SubjectSet a, SubjectSet b) = default;

    // Every subject from the first of the catalogue up to and including `last`.
    static constexpr SubjectSet upTo(SubjectIndex last) {
        return fromBits(last >= 47 ? (std::uint64_t{1} << 48) - 1 : (std::uint64_t{2} << last) - 1);
    }

    // Members among 0..42 in ascending order (the placeholder 43 is never listed),
    // as a range that walks the bits: listing a set allocates nothing.
    class Members;
    constexpr Members members() const;

private:
    static constexpr SubjectSet fromBits(std::uint64_t bits) {
        SubjectSet s;
        s.m_bits = bits;
        return s;
    }
    std::uint64_t m_bits = 0;
};

class SubjectSet::Members {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SubjectIndex;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = SubjectIndex;
        constexpr iterator() = default;
        constexpr explicit iterator(std::uint64_t bits) : m_bits(bits) {}
        constexpr SubjectIndex operator*() const { return static_cast<SubjectIndex>(std::countr_zero(m_bits)); }
        constexpr iterator& operator++() {
            m_bits &= m_bits - 1;  // drops the lowest member
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend constexpr bool operator==(iterator, iterator) = default;

    private:
        std::uint64_t m_bits = 0;
    };

    constexpr explicit Members(std::uint64_t bits) : m_bits(bits) {}
    constexpr iterator begin() const { return iterator(m_bits); }
    constexpr iterator end() const { return iterator(0); }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr std::size_t size() const { return static_cast<std::size_t>(std::popcount(m_bits)); }
    std::vector<SubjectIndex> toVector() const { return {begin(), end()}; }

private:
    std::uint64_t m_bits;
};

constexpr SubjectSet::Members SubjectSet::members() const {
    return Members(m_bits & ((std::uint64_t{1} << ChoiceSubject) - 1));
}

// Number of members among 0..42.
constexpr int SubjectCount(SubjectSet set) {
    return static_cast<int>(set.members().size());
}

// The last subject of the catalogue that lists show; only the placeholder comes after it.
inline constexpr SubjectIndex LastListedSubject = subject::TyskFortsaetter;
inline constexpr SubjectSet AllListedSubjects = SubjectSet::upTo(LastListedSubject);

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
// The languages a school's requirement counts as foreign languages: every language of the
// catalogue but Dansk, with the classical Latin and Græsk, which the three-language
// question counts too.
inline constexpr SubjectSet ForeignLanguages{
    Arabisk, Engelsk, FranskBegynder, FranskFortsaetter, Graesk,       Italiensk,      Japansk, Kinesisk,
    Latin,   Russisk, Spansk,         Tyrkisk,           TyskBegynder, TyskFortsaetter};
}  // namespace rules

}  // namespace fagmosaik
