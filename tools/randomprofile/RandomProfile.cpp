#include "RandomProfile.h"

#include "catalogue/Parser.h"
#include "profile/StaticChecks.h"
#include "profile/SubjectKeys.h"
#include "profile/WrittenSubjects.h"

#include <algorithm>
#include <utility>

namespace fagmosaik::randomprofile {

namespace {

using namespace subject;

std::string nameOf(SubjectIndex s) {
    return toUtf8(SubjectNames[s]);
}

std::string itemOf(SubjectIndex s, Level level) {
    return nameOf(s) + " " + static_cast<char>(LevelLetters[level]);
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) text += (k ? " - " : "") + items[k];
    return text;
}

// The subjects a direction of each area draws from first, as schools build them.
const std::array<SubjectSet, AreaCount> AreaSubjects{
    SubjectSet{Biologi, Kemi, Fysik, Matematik, Naturgeografi, Astronomi, Datalogi, Idraet},
    SubjectSet{Samfundsfag, Matematik, Engelsk, Erhvervsoekonomi, Psykologi, Filosofi, Kulturforstaaelse, Organisation,
               Retorik},
    SubjectSet{Engelsk, FranskBegynder, FranskFortsaetter, TyskBegynder, TyskFortsaetter, Spansk, Italiensk, Kinesisk,
               Russisk, Japansk, Arabisk, Latin, Graesk, Tyrkisk},
    SubjectSet{Musik, Billedkunst, Dramatik, Mediefag, Design, FilmOgTv, Multimedier, Engelsk},
};

const std::array<const char*, AreaCount> AreaNames{"naturvidenskabelige", "samfundsvidenskabelige", "sproglige",
                                                   "kunstneriske"};

// A direction as drawn: its items, the subjects among them, and an open subject's candidates.
struct DirectionDraft {
    std::vector<std::string> items;
    SubjectSet subjects;
    bool open = false;
    std::vector<std::string> candidates;
};

class Drafter {
public:
    Drafter(Choices& choices, Size size) : m_choices(choices), m_size(size) {}

    ProfileModel profile() {
        ProfileModel profile;
        profile.school = "Genereret Gymnasium";
        profile.musikRule = m_choices.chance(30);
        profile.continuationRule = m_choices.chance(30);
        drawOffers(profile);
        if (m_choices.chance(10)) profile.subjectsAtA = m_choices.between(3, 5);
        if (m_choices.chance(10)) {
            const std::vector<SubjectIndex> required{Matematik, Engelsk, Fysik, Kemi, Biologi, Samfundsfag};
            profile.requirements.push_back(
                {itemOf(pick(required), m_choices.chance(80) ? LevelB : LevelA), m_choices.chance(50) ? 3 : 0});
        }
        for (std::size_t area = 0; area < AreaCount; ++area) profile.areas[area] = drawArea(area);
        return profile;
    }

private:
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[m_choices.below(static_cast<std::uint32_t>(from.size()))];
    }

    SubjectIndex pickFrom(SubjectSet set) { return pick(set.members().toVector()); }

    // Each subject of the set with a chance the list draws once, in catalogue order or shuffled.
    std::vector<std::string> drawList(SubjectSet set, std::uint32_t percent) {
        std::vector<std::string> list;
        for (SubjectIndex s : set.members())
            if (m_choices.chance(percent)) list.push_back(nameOf(s));
        if (m_choices.chance(50))
            for (std::size_t k = list.size(); k > 1; --k)
                std::swap(list[k - 1], list[m_choices.below(static_cast<std::uint32_t>(k))]);
        return list;
    }

    void drawOffers(ProfileModel& profile) {
        // Long elective lists make a walk branch at every elective a pupil picks.
        const std::vector<std::uint32_t> fullness = m_size == Size::Full
                                                        ? std::vector<std::uint32_t>{0, 15, 30, 30, 40, 50}
                                                        : std::vector<std::uint32_t>{0, 10, 20};
        for (OfferKind kind : {OfferElectivesA, OfferElectivesB, OfferElectivesC})
            profile.offers[kind] = drawList(acceptedSubjects(keyOfOffer(kind)), pick(fullness));
        profile.offers[OfferArtistic] =
            drawList(acceptedSubjects(SubjectKey::ArtisticOffer), m_choices.chance(5) ? 0 : 60);
        profile.offers[OfferLanguages] =
            drawList(acceptedSubjects(SubjectKey::Languages), m_choices.chance(5) ? 0 : 50);
    }

    Level levelFor(SubjectIndex s, Level wanted) {
        const std::vector<Level> levels = directionLevels(s);
        return std::find(levels.begin(), levels.end(), wanted) != levels.end() ? wanted : pick(levels);
    }

    // The first item mostly at A, the second at A or B, the others at B or C.
    Level wantedLevel(std::size_t item) {
        const std::uint32_t roll = m_choices.below(100);
        if (item == 0) return roll < 80 ? LevelA : LevelB;
        if (item == 1) return roll < 35 ? LevelA : roll < 90 ? LevelB : LevelC;
        return roll < 10 ? LevelA : roll < 60 ? LevelB : LevelC;
    }

    DirectionDraft drawDirection(std::size_t area, bool mayBeOpen, int maxCandidates) {
        const SubjectSet all = acceptedSubjects(SubjectKey::Direction);
        const SubjectSet own = AreaSubjects[area] & all;
        DirectionDraft d;
        const int count = m_choices.chance(30) ? 2 : m_choices.chance(80) ? 3 : 4;
        const std::size_t openItem =
            mayBeOpen && m_choices.chance(20) ? m_choices.below(static_cast<std::uint32_t>(count)) : SIZE_MAX;
        Level openLevel = LevelB;
        for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
            const Level wanted = wantedLevel(k);
            if (k == openItem) {
                d.open = true;
                openLevel = wanted;
                d.items.push_back(std::string("3. fag ") + static_cast<char>(LevelLetters[wanted]));
                continue;
            }
            const SubjectIndex s = pickFrom((m_choices.chance(75) ? own : all) - d.subjects);
            d.subjects.add(s);
            d.items.push_back(itemOf(s, levelFor(s, wanted)));
        }
        if (d.open) {
            const SubjectSet candidates = (m_choices.chance(60) ? AreaSubjects[0] & all : all) - d.subjects;
            const int n = m_choices.between(1, std::min(3, maxCandidates));
            SubjectSet taken;
            for (int k = 0; k < n; ++k) {
                const SubjectIndex s = pickFrom(candidates - taken);
                taken.add(s);
                d.candidates.push_back(itemOf(s, levelFor(s, m_choices.chance(70) ? openLevel : wantedLevel(2))));
            }
        }
        return d;
    }

    std::optional<std::string> drawArtSubject(std::uint32_t percent) {
        if (!m_choices.chance(percent)) return std::nullopt;
        return nameOf(pickFrom(acceptedSubjects(SubjectKey::ArtSubject)));
    }

    // Zero, one or two natural sciences outside the direction, mostly in the short forms schools write.
    std::optional<std::string> drawSciences(SubjectSet direction) {
        const std::uint32_t roll = m_choices.below(100);
        const int count = roll < 30 ? 0 : roll < 60 ? 1 : 2;
        SubjectSet left = acceptedSubjects(SubjectKey::Sciences) - direction;
        if (!m_choices.chance(10)) left.remove(Fysik);  // Fysik C is every pupil's already
        std::vector<std::string> written;
        for (int k = 0; k < count && !left.empty(); ++k) {
            const SubjectIndex s = pickFrom(left);
            left.remove(s);
            const bool shortForm = m_choices.chance(70);
            written.push_back(!shortForm           ? nameOf(s)
                              : s == Biologi       ? "Bio"
                              : s == Naturgeografi ? "Geo"
                              : s == Fysik         ? "Fys"
                                                   : nameOf(s));
        }
        if (written.empty()) return std::nullopt;
        return joined(written);
    }

    SlotModel directionSlot(const DirectionDraft& d) {
        SlotModel slot;
        slot.fields[FieldDirection] = joined(d.items);
        const SubjectSet ownArt = d.subjects & acceptedSubjects(SubjectKey::ArtSubject);
        if (!ownArt.empty() && m_choices.chance(70))
            slot.fields[FieldArtSubject] = nameOf(pickFrom(ownArt));
        else
            slot.fields[FieldArtSubject] = drawArtSubject(40);
        if (d.open) slot.fields[FieldThirdOptions] = joined(d.candidates);
        slot.fields[FieldThirdArtSubject] = drawArtSubject(d.open ? 40 : 15);
        slot.fields[FieldSciences] = drawSciences(d.subjects);
        return slot;
    }

    // A slot without a direction that holds the natural sciences and artistic subject
    // of an open subject's later candidate.
    SlotModel candidateSlot() {
        SlotModel slot;
        if (m_choices.chance(60)) slot.fields[FieldSciences] = drawSciences({});
        slot.fields[FieldThirdArtSubject] = drawArtSubject(50);
        return slot;
    }

    AreaModel drawArea(std::size_t area) {
        AreaModel model{AreaNames[area], {}};
        const int directions = m_choices.between(1, m_size == Size::Full ? DirectionSlots : 2);
        std::vector<std::string> texts;
        for (int k = 0; k < directions && model.slots.size() < DirectionSlots; ++k) {
            const bool last = k + 1 == directions;
            // An open subject before the last direction shares its later candidates' slots with the next directions.
            const bool mayBeOpen = last || m_choices.chance(10);
            const int room = DirectionSlots - static_cast<int>(model.slots.size());
            DirectionDraft d = drawDirection(area, mayBeOpen, room);
            if (std::find(texts.begin(), texts.end(), joined(d.items)) != texts.end()) continue;
            texts.push_back(joined(d.items));
            model.slots.push_back(directionSlot(d));
            if (d.open && last)
                for (std::size_t c = 1; c < d.candidates.size(); ++c) model.slots.push_back(candidateSlot());
        }
        if (model.slots.size() < DirectionSlots && m_choices.chance(5)) {
            SlotModel unused;  // as a school's table may have: a slot the program never reads
            unused.fields[FieldArtSubject] = drawArtSubject(100);
            model.slots.push_back(unused);
        }
        return model;
    }

    Choices& m_choices;
    Size m_size;
};

// The subject and level of a direction item as written ("Spansk Begynder A"); none for an open one.
struct ReadItem {
    SubjectIndex subject;
    Level level;
};
std::optional<ReadItem> readItem(TextView written) {
    const auto split = splitLevel(written);
    if (!split) return std::nullopt;
    const auto subject = subjectOfWrittenName(split->name);
    if (!subject) return std::nullopt;
    return ReadItem{*subject, split->level};
}

std::vector<std::string> itemsOf(const std::string& text) {
    std::vector<std::string> items;
    for (const TextItem& item : DirectionItems(fromUtf8(text))) items.push_back(toUtf8(item.text));
    return items;
}

// Small edits of a real profile. Each says in words what it changed, or nothing when the
// profile has nothing it applies to.
class Editor {
public:
    Editor(Choices& choices, ProfileModel& profile) : m_choices(choices), m_profile(profile) {}

    std::optional<std::string> edit() {
        using Edit = std::optional<std::string> (Editor::*)();
        static constexpr std::array<Edit, 9> Edits{
            &Editor::swapDirections, &Editor::moveDirection,  &Editor::dropOffered,
            &Editor::addOffered,     &Editor::changeLevel,    &Editor::swapListOrder,
            &Editor::toggleRule,     &Editor::changeSciences, &Editor::changeArtSubject,
        };
        for (int tries = 0; tries < 20; ++tries)
            if (auto done = (this->*Edits[m_choices.below(static_cast<std::uint32_t>(Edits.size()))])()) return done;
        return std::nullopt;
    }

private:
    static std::string areaKey(std::size_t area) { return std::string(profilekey::Areas[area]); }

    std::size_t anyArea() { return m_choices.below(AreaCount); }

    // The slots of an area that hold a direction.
    std::vector<std::size_t> directionSlots(std::size_t area) const {
        std::vector<std::size_t> slots;
        const auto& all = m_profile.areas[area].slots;
        for (std::size_t s = 0; s < all.size(); ++s)
            if (all[s].fields[FieldDirection]) slots.push_back(s);
        return slots;
    }

    template <class T>
    std::size_t anyIndex(const std::vector<T>& of) {
        return m_choices.below(static_cast<std::uint32_t>(of.size()));
    }

    // Two different indices below n (n at least 2).
    std::pair<std::size_t, std::size_t> twoIndices(std::size_t n) {
        const std::size_t i = m_choices.below(static_cast<std::uint32_t>(n));
        const std::size_t j = (i + 1 + m_choices.below(static_cast<std::uint32_t>(n - 1))) % n;
        return {i, j};
    }

    std::optional<std::string> swapDirections() {
        const std::size_t area = anyArea();
        const std::vector<std::size_t> slots = directionSlots(area);
        if (slots.size() < 2) return std::nullopt;
        const auto [i, j] = twoIndices(slots.size());
        auto& all = m_profile.areas[area].slots;
        std::swap(all[slots[i]], all[slots[j]]);
        return "byttede plads " + std::to_string(slots[i] + 1) + " og " + std::to_string(slots[j] + 1) + " i " +
               areaKey(area);
    }

    std::optional<std::string> moveDirection() {
        const std::size_t from = anyArea();
        const std::size_t to = (from + 1 + m_choices.below(AreaCount - 1)) % AreaCount;
        std::vector<std::size_t> slots = directionSlots(from);
        auto& source = m_profile.areas[from].slots;
        auto& target = m_profile.areas[to].slots;
        // An open subject's direction stays with the slots of its candidates.
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [&](std::size_t s) { return source[s].fields[FieldThirdOptions].has_value(); }),
                    slots.end());
        if (slots.empty() || directionSlots(from).size() < 2 || target.size() >= DirectionSlots) return std::nullopt;
        const std::size_t s = slots[anyIndex(slots)];
        const SlotModel moved = source[s];
        source.erase(source.begin() + static_cast<std::ptrdiff_t>(s));
        // Into the list of the target's directions: before its first slot without one.
        const auto firstEmpty =
            std::find_if(target.begin(), target.end(), [](const SlotModel& t) { return !t.fields[FieldDirection]; });
        target.insert(firstEmpty, moved);
        return "flyttede " + *moved.fields[FieldDirection] + " fra " + areaKey(from) + " til " + areaKey(to);
    }

    std::optional<std::string> dropOffered() {
        const auto kind = static_cast<OfferKind>(m_choices.below(OfferCount));
        auto& offer = m_profile.offers[kind];
        if (offer.empty()) return std::nullopt;
        const std::size_t k = anyIndex(offer);
        const std::string dropped = offer[k];
        offer.erase(offer.begin() + static_cast<std::ptrdiff_t>(k));
        return "fjernede " + dropped + " fra " + std::string(profilekey::Offers[kind]);
    }

    std::optional<std::string> addOffered() {
        const auto kind = static_cast<OfferKind>(m_choices.below(OfferCount));
        auto& offer = m_profile.offers[kind];
        std::vector<std::string> missing;
        for (SubjectIndex s : acceptedSubjects(keyOfOffer(kind)).members())
            if (std::find(offer.begin(), offer.end(), nameOf(s)) == offer.end()) missing.push_back(nameOf(s));
        if (missing.empty()) return std::nullopt;
        const std::string added = missing[anyIndex(missing)];
        offer.insert(
            offer.begin() + static_cast<std::ptrdiff_t>(m_choices.below(static_cast<std::uint32_t>(offer.size() + 1))),
            added);
        return "tilføjede " + added + " til " + std::string(profilekey::Offers[kind]);
    }

    std::optional<std::string> changeLevel() {
        const std::size_t area = anyArea();
        const std::vector<std::size_t> slots = directionSlots(area);
        if (slots.empty()) return std::nullopt;
        std::string& direction = *m_profile.areas[area].slots[slots[anyIndex(slots)]].fields[FieldDirection];
        std::vector<std::string> items = itemsOf(direction);
        if (items.empty()) return std::nullopt;
        const std::size_t k = anyIndex(items);
        const auto read = readItem(fromUtf8(items[k]));
        if (!read) return std::nullopt;
        std::vector<Level> others = directionLevels(read->subject);
        others.erase(std::remove(others.begin(), others.end(), read->level), others.end());
        if (others.empty()) return std::nullopt;
        const std::string was = direction;
        items[k] = itemOf(read->subject, others[anyIndex(others)]);
        direction = joined(items);
        return "ændrede retningen " + was + " til " + direction;
    }

    // Swaps two items of a "-"-separated text; nothing when it has fewer than two.
    std::optional<std::string> swapItems(std::string& text) {
        std::vector<std::string> items = itemsOf(text);
        if (items.size() < 2) return std::nullopt;
        const auto [i, j] = twoIndices(items.size());
        std::swap(items[i], items[j]);
        const std::string was = text;
        text = joined(items);
        return was + " blev til " + text;
    }

    std::optional<std::string> swapListOrder() {
        if (m_choices.chance(40)) {
            const auto kind = static_cast<OfferKind>(m_choices.below(OfferCount));
            auto& offer = m_profile.offers[kind];
            if (offer.size() < 2) return std::nullopt;
            const auto [i, j] = twoIndices(offer.size());
            std::swap(offer[i], offer[j]);
            return "byttede " + offer[j] + " og " + offer[i] + " i " + std::string(profilekey::Offers[kind]);
        }
        const std::size_t area = anyArea();
        auto& slots = m_profile.areas[area].slots;
        if (slots.empty()) return std::nullopt;
        SlotModel& slot = slots[anyIndex(slots)];
        const SlotField field = std::array{FieldDirection, FieldSciences, FieldThirdOptions}[m_choices.below(3)];
        if (!slot.fields[field]) return std::nullopt;
        auto swapped = swapItems(*slot.fields[field]);
        if (!swapped) return std::nullopt;
        return std::string(profilekey::SlotFields[field]) + " " + *swapped;
    }

    std::optional<std::string> toggleRule() {
        bool& rule = m_choices.chance(50) ? m_profile.musikRule : m_profile.continuationRule;
        rule = !rule;
        return std::string(&rule == &m_profile.musikRule ? profilekey::MusikRule : profilekey::ContinuationRule) +
               (rule ? " slået til" : " slået fra");
    }

    std::optional<std::string> changeSciences() {
        const std::size_t area = anyArea();
        const std::vector<std::size_t> slots = directionSlots(area);
        if (slots.empty()) return std::nullopt;
        SlotModel& slot = m_profile.areas[area].slots[slots[anyIndex(slots)]];
        SubjectSet direction;
        for (const std::string& item : itemsOf(*slot.fields[FieldDirection]))
            if (const auto read = readItem(fromUtf8(item))) direction.add(read->subject);
        std::vector<SubjectIndex> left = (rules::NaturalScienceOptions - direction).members().toVector();
        std::vector<std::string> sciences;
        const int count = static_cast<int>(m_choices.below(3));
        for (int k = 0; k < count && !left.empty(); ++k) {
            const std::size_t i = anyIndex(left);
            sciences.push_back(nameOf(left[i]));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const std::string was = slot.fields[FieldSciences].value_or("intet");
        slot.fields[FieldSciences] = sciences.empty() ? std::nullopt : std::optional(joined(sciences));
        return "naturfag ved " + *slot.fields[FieldDirection] + ": " + was + " blev til " +
               slot.fields[FieldSciences].value_or("intet");
    }

    std::optional<std::string> changeArtSubject() {
        const std::size_t area = anyArea();
        const std::vector<std::size_t> slots = directionSlots(area);
        if (slots.empty()) return std::nullopt;
        SlotModel& slot = m_profile.areas[area].slots[slots[anyIndex(slots)]];
        const std::vector<SubjectIndex> art = acceptedSubjects(SubjectKey::ArtSubject).members().toVector();
        const std::size_t k = m_choices.below(static_cast<std::uint32_t>(art.size() + 1));
        const std::string was = slot.fields[FieldArtSubject].value_or("intet");
        slot.fields[FieldArtSubject] = k < art.size() ? std::optional(nameOf(art[k])) : std::nullopt;
        return "kunstnerisk_fag ved " + *slot.fields[FieldDirection] + ": " + was + " blev til " +
               slot.fields[FieldArtSubject].value_or("intet");
    }

    Choices& m_choices;
    ProfileModel& m_profile;
};

}  // namespace

std::vector<BaseProfile> readBases(const std::vector<std::string>& paths) {
    std::vector<BaseProfile> bases;
    for (const std::string& path : paths) {
        ProfileReadResult read = readProfileFile(path);
        if (!read.document || exitStatus(read.diagnostics) != 0) continue;
        bases.push_back({path.substr(path.find_last_of('/') + 1), modelOf(*read.document)});
    }
    return bases;
}

Draft draftProfile(Choices& choices, std::span<const BaseProfile> bases, Size size) {
    // A new profile where the choices run out: a fuzzer's short input walks fast.
    if (bases.empty() || choices.chance(70)) return {Drafter(choices, size).profile(), "ny profil"};
    const BaseProfile& base = bases[choices.below(static_cast<std::uint32_t>(bases.size()))];
    Draft draft{base.profile, base.name + " med:"};
    Editor editor(choices, draft.profile);
    const int edits = choices.between(1, 3);
    std::string separator = " ";
    for (int k = 0; k < edits; ++k) {
        if (auto done = editor.edit()) {
            draft.origin += separator + *done;
            separator = "; ";
        }
    }
    return draft;
}

bool passesStaticChecks(const std::string& toml) {
    ProfileReadResult read = readProfile(toml, "genereret.toml");
    if (!read.document) return false;
    checkStatically(*read.document, read.diagnostics);
    return exitStatus(read.diagnostics) == 0;
}

std::optional<GeneratedProfile> generateProfile(std::uint64_t seed, std::span<const BaseProfile> bases, Size size) {
    constexpr int Attempts = 1000;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Each attempt has choices of its own, so that a seed's profile does not depend on
        // how many choices the failed attempts before it made.
        SeededChoices choices(seed * 0x100000001B3u + static_cast<std::uint64_t>(attempt));
        const Draft draft = draftProfile(choices, bases, size);
        std::string toml = "# Genereret profil: frø " + std::to_string(seed) + ", forsøg " + std::to_string(attempt) +
                           "\n# " + draft.origin + "\n\n" + tomlOf(draft.profile);
        if (passesStaticChecks(toml)) return GeneratedProfile{seed, attempt, draft.origin, std::move(toml)};
    }
    return std::nullopt;
}

std::string fuzzedProfile(std::span<const std::uint8_t> bytes, std::span<const BaseProfile> bases) {
    ByteChoices choices(bytes);
    // Small profiles: many inputs a minute rather than a few explosive ones.
    const Draft draft = draftProfile(choices, bases, Size::Small);
    return "# " + draft.origin + "\n" + tomlOf(draft.profile);
}

}  // namespace fagmosaik::randomprofile
