#pragma once
// Which subjects each key of a profile accepts. A key asks for subjects of one kind
// (naturfag natural sciences, sprog languages, ...) and takes a subject only when the
// program reads its catalogue name back as that subject in every form it reads it:
// the parser goes by first letters, so the choice box's "Tyrkisk B" is read as Tysk
// Begynder and "Teknikfag C" as no subject at all. The checker and the counsellor's
// list of subjects (`fagmosaik-profile fag`) both go by this.

#include "ProfileFile.h"
#include "catalogue/Subjects.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fagmosaik {

// The keys of a profile that name subjects, in the order the list of subjects shows them.
enum class SubjectKey : std::uint8_t {
    Direction,
    Options,
    Sciences,
    ArtSubject,
    ThirdArtSubject,
    ElectivesA,
    ElectivesB,
    ElectivesC,
    ArtisticOffer,
    Languages,
};

inline constexpr std::array<SubjectKey, 10> AllSubjectKeys = {
    SubjectKey::Direction,       SubjectKey::Options,    SubjectKey::Sciences,   SubjectKey::ArtSubject,
    SubjectKey::ThirdArtSubject, SubjectKey::ElectivesA, SubjectKey::ElectivesB, SubjectKey::ElectivesC,
    SubjectKey::ArtisticOffer,   SubjectKey::Languages,
};

// The key as the counsellor writes it ("valgfag_b").
std::string_view keyName(SubjectKey key);
// The offer list a key stands for; none for the keys of a slot.
std::optional<OfferKind> offerOfKey(SubjectKey key);
SubjectKey keyOfOffer(OfferKind kind);

// The subject the program reads from a text: as a pick reads a line of the choice box,
// withLevel when the line ends in a level letter. NoSubject when it reads none.
SubjectIndex subjectRead(TextView text, bool withLevel);

// A line of the choice box for an offered subject, as the engine writes it.
struct OfferedLine {
    Text text;
    bool withLevel = false;  // the pick reads a level letter from the line
};

// Every line the choice box shows for subject s of an offer: "Kemi B" among the
// electives at B; an elective at C also as "Kemi" when the pupil picks an extra C
// subject; an artistic subject or a language by its name.
std::vector<OfferedLine> offeredLines(OfferKind kind, SubjectIndex s);

// The levels at which the catalogue name of s, written "Name L" in a direction or its
// options, is read back as s and leaves it in the plan once (not Engelsk C: every plan
// has Engelsk at B); empty when at none.
std::vector<Level> directionLevels(SubjectIndex s);

// Below the level every plan has s at (Engelsk C: every plan has Engelsk at B), a direction
// or a candidate would put s in the plan twice.
bool belowEveryPlan(SubjectIndex s, Level level);

bool accepts(SubjectKey key, SubjectIndex s);
SubjectSet acceptedSubjects(SubjectKey key);

}  // namespace fagmosaik
