#pragma once
// A school profile as written in its TOML file (profiles/*.toml, described for the
// counsellor in docs/skoleprofil.md): every text with the place it was written, so
// that the checker can point at it. Reading never throws and never trusts the input:
// a file that is not UTF-8 TOML, or that is far larger than any profile, is refused
// with a diagnostic instead of a document. A file names the rules it follows
// (`regler`); one that does not keeps the 2005 rules, which the document holds, and
// one under today's rules is read into a TodaysProfile instead.

#include "Diagnostic.h"
#include "PlanRequirements.h"
#include "SchoolProfile.h"
#include "TodaysProfile.h"
#include "catalogue/RuleSet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fagmosaik {

inline constexpr std::size_t MaxProfileFileBytes = 256 * 1024;
// A text longer than this is no mistake of length but not a profile at all.
inline constexpr std::size_t MaxReadTextLength = 1000;
// Tables, arrays and values together; a real profile has a few hundred.
inline constexpr std::size_t MaxProfileNodes = 2000;
// Dots outside a key path of this depth only serve to nest tables endlessly.
inline constexpr std::size_t MaxDotsPerLine = 64;

struct ProfileText {
    Text text;
    SourcePosition at;                       // the value: its opening quote
    std::vector<SourcePosition> characters;  // where each character of text stands, when known

    // Where character index of text was written; the value's place when not known.
    SourcePosition positionOf(std::size_t index) const;
};

// The five entries of one slot of an area, in the order of the direction tables.
enum SlotField : std::size_t {
    FieldDirection,
    FieldArtSubject,
    FieldThirdOptions,
    FieldThirdArtSubject,
    FieldSciences,
    SlotFieldCount
};

struct ProfileSlot {
    SourcePosition at;  // its [[...plads]] header
    std::array<std::optional<ProfileText>, SlotFieldCount> fields;

    const ProfileText* field(SlotField f) const { return fields[f] ? &*fields[f] : nullptr; }
};

struct ProfileArea {
    bool present = false;
    SourcePosition at;
    std::optional<ProfileText> name;
    std::vector<ProfileSlot> slots;  // at most DirectionSlots
};

enum OfferKind : std::size_t {
    OfferElectivesA,
    OfferElectivesB,
    OfferElectivesC,
    OfferArtistic,
    OfferLanguages,
    OfferCount
};

struct ProfileOffer {
    bool present = false;
    SourcePosition at;
    std::vector<ProfileText> subjects;
};

struct ProfileDocument {
    std::string fileName;
    std::optional<ProfileText> schoolName;
    std::array<ProfileArea, AreaCount> areas;
    std::array<ProfileOffer, OfferCount> offers;
    bool MusikWithFirstLanguageDirection = false;
    bool ContinuationLanguagesOnlyInArtisticArea = false;
    std::vector<PlanRequirement> requirements;  // [krav]; those written wrongly are reported and left out
};

struct ProfileReadResult {
    RuleSet rules = RuleSet::Reform2005;      // the rules the file names
    std::optional<ProfileDocument> document;  // the 2005 rules: none when the file is unusable
    // Today's rules: the profile, only when reading found no error (document stays empty).
    std::optional<TodaysProfile> todays;
    Diagnostics diagnostics;  // what reading found: syntax, keys, types, missing entries
};

// The keys of the file, as the counsellor writes them.
namespace profilekey {
// Which rules the file follows: "2005" (also when left out) or "2017".
inline constexpr std::string_view RuleSetName = "regler";
inline constexpr std::string_view School = "skole";
inline constexpr std::string_view Rules = "skoleregler";
inline constexpr std::string_view MusikRule = "musik_med_foerste_sproglige_retning";
inline constexpr std::string_view ContinuationRule = "kun_fortsaettersprog_i_kunstnerisk_omraade";
inline constexpr std::string_view Offer = "udbud";
inline constexpr std::array<std::string_view, OfferCount> Offers = {"valgfag_a", "valgfag_b", "valgfag_c",
                                                                    "kunstneriske_fag", "sprog"};
inline constexpr std::array<std::string_view, AreaCount> Areas = {"naturvidenskabeligt", "samfundsvidenskabeligt",
                                                                  "sprogligt", "kunstnerisk"};
inline constexpr std::string_view Requirements = "krav";
inline constexpr std::string_view SubjectsAtA = "mindst_a_fag";
inline constexpr std::string_view SubjectRequirement = "fag";
inline constexpr std::string_view AtLeast = "mindst";
inline constexpr std::string_view ExemptingLanguages = "medmindre_fremmedsprog";
inline constexpr std::string_view AreaName = "navn";
inline constexpr std::string_view Slot = "plads";
inline constexpr std::array<std::string_view, SlotFieldCount> SlotFields = {
    "retning", "kunstnerisk_fag", "valgmuligheder", "kunstnerisk_fag_efter_valg", "naturfag"};
}  // namespace profilekey

// fileName is only used in what is reported.
ProfileReadResult readProfile(std::string_view content, std::string fileName);
ProfileReadResult readProfileFile(const std::string& path);

// The document as the program's profile. Offer entries that are no catalogue name are
// left out. The result views the document's texts: document must outlive it.
SchoolProfile schoolProfileOf(const ProfileDocument& document, TextView scrambledName);

}  // namespace fagmosaik
