/*
 * Writes a random school profile as TOML text, and hands one out only once the checker accepts it.
 * draftTodaysProfile puts the text together from the top: the offers under [udbud], then
 * directions area by area, then the elective slots, with the small helpers supplying the quoted
 * lists and direction strings. generateTodaysProfile drafts again with new choices until
 * checksClean passes one. Each random decision is drawn from the one Choices object passed along,
 * so adding, dropping or reordering a draw changes what later draws decide.
 */
#include "TodaysProfiles.h"

#include "check/LawCheck.h"
#include "profile/ProfileFile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fagmosaik::randomprofile {

namespace {

// A direction subject and the levels a direction may have it at, highest first.
struct Candidate {
    const char* name;
    // One character per level. Each entry must include A, since direction() gives its first
    // subject A without looking here.
    const char* levels;  // "A", "AB"
};

struct Area {
    // Written into the file as the table name and the prefix of ".retning", and named in a slot's
    // omraader.
    const char* key;
    std::vector<Candidate> subjects;  // as schools build the area's directions
};

const std::array<Area, AreaCount> Areas{{
    {"naturvidenskabeligt",
     {{"Biologi", "AB"}, {"Kemi", "AB"}, {"Fysik", "AB"}, {"Matematik", "A"}, {"Bioteknologi", "A"},
      {"Geovidenskab", "A"}, {"Naturgeografi", "AB"}, {"Informatik", "AB"}}},
    {"samfundsvidenskabeligt",
     {{"Samfundsfag", "AB"}, {"Matematik", "A"}, {"Engelsk", "A"}, {"Erhvervsøkonomi", "AB"}, {"Psykologi", "AB"},
      {"Filosofi", "AB"}}},
    {"sprogligt",
     {{"Engelsk", "A"}, {"Tysk fortsætter", "AB"}, {"Fransk fortsætter", "AB"}, {"Spansk begynder", "A"},
      {"Fransk begynder", "A"}, {"Italiensk", "A"}, {"Kinesisk", "A"}, {"Latin", "AB"}, {"Græsk", "A"}}},
    {"kunstnerisk",
     {{"Musik", "AB"}, {"Billedkunst", "AB"}, {"Mediefag", "AB"}, {"Dramatik", "AB"}, {"Design og arkitektur", "AB"},
      {"Engelsk", "A"}, {"Matematik", "A"}}},
}};

const std::vector<const char*> Languages{"Tysk fortsætter B", "Fransk fortsætter B", "Spansk begynder A",
                                         "Fransk begynder A", "Tysk begynder A",    "Italiensk A",
                                         "Kinesisk A"};
const std::vector<const char*> Artistic{"Musik C", "Billedkunst C", "Dramatik C", "Mediefag C",
                                        "Design og arkitektur C"};
const std::vector<const char*> Sciences{"Biologi C", "Kemi C", "Naturgeografi C", "Informatik C"};
const std::vector<const char*> Raises{"Biologi B", "Kemi B", "Fysik B", "Naturgeografi B"};
const std::vector<const char*> Electives{
    "Psykologi C", "Filosofi C",  "Erhvervsøkonomi C", "Astronomi C",   "Informatik C",      "Kemi B",
    "Biologi B",   "Fysik B",     "Samfundsfag B",     "Musik B",       "Billedkunst B",     "Mediefag B",
    "Idræt B",     "Religion B",  "Naturgeografi B",   "Matematik A",   "Fysik A",           "Kemi A",
    "Samfundsfag A", "Engelsk A", "Spansk begynder A", "Tysk fortsætter A", "Biologi A",     "Musik A"};

// The same language in its other form, which no direction may hold beside it.
std::string languageOf(const std::string& name) {
    // The first word, or the whole name when it has no blank, since substr then runs to the end:
    // "Fransk begynder" gives "Fransk", "Kemi" gives "Kemi".
    const std::size_t blank = name.find(' ');
    return name.substr(0, blank);
}

// A few of the items, at least `least`, in their own order.
std::vector<std::string> someOf(Choices& choices, const std::vector<const char*>& items, int least, int most) {
    std::vector<std::string> picked;
    for (const char* item : items)
        if (choices.chance(45)) picked.emplace_back(item);
    // Tops up with items not yet picked, added at the end in the order drawn. `least` must not
    // exceed the number of different items, or this loop never ends.
    while (static_cast<int>(picked.size()) < least) {
        const std::string extra = items[choices.below(static_cast<std::uint32_t>(items.size()))];
        if (std::find(picked.begin(), picked.end(), extra) == picked.end()) picked.push_back(extra);
    }
    // Cuts at random places rather than from the end, so late items in a list are not always the
    // ones lost.
    while (static_cast<int>(picked.size()) > most)
        picked.erase(picked.begin() + static_cast<std::ptrdiff_t>(choices.below(static_cast<std::uint32_t>(picked.size()))));
    return picked;
}

std::string list(const std::vector<std::string>& items) {
    std::string text = "[";
    // Nothing is escaped, so an item may hold no quote or backslash. Musik C and Dramatik C become
    // ["Musik C", "Dramatik C"].
    for (std::size_t k = 0; k < items.size(); ++k) text += (k ? ", \"" : "\"") + items[k] + "\"";
    return text + "]";
}

std::string direction(Choices& choices, const Area& area) {
    const int count = choices.chance(20) ? 3 : choices.between(2, 3);
    std::vector<std::string> subjects;
    std::vector<std::string> languages;
    bool open = false;
    // Refused candidates use up tries too, so the loop ends even when the draws keep repeating.
    // The result may then be shorter than count, but never empty, as the first draw is always
    // accepted.
    for (int tries = 0; static_cast<int>(subjects.size()) < count && tries < 20; ++tries) {
        const Candidate& c = area.subjects[choices.below(static_cast<std::uint32_t>(area.subjects.size()))];
        const std::string name = c.name;
        if (std::any_of(subjects.begin(), subjects.end(), [&](const std::string& s) { return s.starts_with(name + " "); }))
            continue;
        // Compares first words, so "Fransk begynder" is refused beside "Fransk fortsætter"
        // although the names differ.
        if (std::find(languages.begin(), languages.end(), languageOf(name)) != languages.end()) continue;
        languages.push_back(languageOf(name));
        const std::string levels = c.levels;
        // The first subject is at A, as every direction needs one; a later one may be open.
        if (!subjects.empty() && levels.size() > 1 && !open && choices.chance(20)) {
            // The text is fixed, so it fits only candidates whose levels are exactly "AB". At most
            // one subject in a direction is left open.
            subjects.push_back(name + " A eller B");
            open = true;
            continue;
        }
        const char level = subjects.empty() ? 'A' : levels[choices.below(static_cast<std::uint32_t>(levels.size()))];
        subjects.push_back(name + " " + level);
    }
    std::string text;
    for (std::size_t k = 0; k < subjects.size(); ++k) text += (k ? " - " : "") + subjects[k];
    return text;
}

// Whether every direction has a legal plan and nothing else is wrong, before the planner's walk.
bool checksClean(const std::string& toml) {
    ProfileReadResult read = readProfile(toml, "genereret.toml");
    // Must come before the law check, which dereferences todays.
    if (!read.todays || exitStatus(read.diagnostics) != 0) return false;
    // Adds to the diagnostics of the reading, so the exit status is asked for a second time
    // afterwards.
    addLawDiagnostics(*read.todays, law::legalPlans(*read.todays), read.diagnostics);
    return exitStatus(read.diagnostics) == 0;
}

}  // namespace

std::string draftTodaysProfile(Choices& choices, Size size) {
    const bool small = size == Size::Small;
    std::string toml = "regler = \"2017\"\nskole = \"Genereret Gymnasium\"\nstartaar = 2027\n\n[udbud]\n";
    toml += "sprog = " + list(someOf(choices, Languages, 1, small ? 2 : 7)) + "\n";
    toml += "kunstneriske_fag = " + list(someOf(choices, Artistic, 1, small ? 2 : 5)) + "\n";
    toml += "naturfag = " + list(someOf(choices, Sciences, 1, small ? 2 : 4)) + "\n";
    // The key is left out altogether rather than written with an empty list. It must stand before
    // the first area header, because a TOML key belongs to the latest table opened.
    if (choices.chance(60)) toml += "naturfag_til_b = " + list(someOf(choices, Raises, 1, small ? 2 : 4)) + "\n";

    int directions = 0;
    for (const Area& area : Areas) {
        const int count = choices.between(small ? 0 : 1, small ? 1 : 3);
        // Reached only for small profiles; an area without directions gets no header either.
        if (count == 0) continue;
        toml += std::string("\n[") + area.key + "]\n";
        std::vector<std::string> written;
        for (int k = 0; k < count; ++k) {
            const std::string d = direction(choices, area);
            // Compares the whole text, so the same subjects in another order or at other levels
            // count as a different direction. A repeat is dropped, not redrawn, so an area may end
            // with fewer than count.
            if (std::find(written.begin(), written.end(), d) != written.end()) continue;
            written.push_back(d);
            toml += std::string("[[") + area.key + ".retning]]\nfag = \"" + d + "\"\n";
            ++directions;
        }
    }
    // Possible only when a small profile drew zero for every area. No area table has been written
    // then, so this header cannot be a second one of its name.
    if (directions == 0)
        toml += "\n[samfundsvidenskabeligt]\n[[samfundsvidenskabeligt.retning]]\nfag = \"Samfundsfag A - Engelsk A\"\n";

    const int slots = choices.between(1, small ? 2 : 3);
    for (int s = 0; s < slots; ++s) {
        toml += "\n[[valgfag]]\nnavn = \"Valgfag " + std::to_string(s + 1) + "\"\n";
        toml += "fag = " + list(someOf(choices, Electives, 2, small ? 4 : 10)) + "\n";
        // 0 to 6 writes no restriction, 7 and 8 limit the slot by fortsaettersprog, and 9 limits
        // it to one area.
        const std::uint32_t audience = choices.below(10);
        if (audience == 7 || audience == 8) toml += "fortsaettersprog = true\n";
        if (audience == 9) toml += std::string("omraader = [\"") + Areas[choices.below(AreaCount)].key + "\"]\n";
    }
    return toml;
}

std::optional<GeneratedProfile> generateTodaysProfile(std::uint64_t seed, Size size) {
    constexpr int Attempts = 1000;
    // The seed is multiplied so that neighbouring seeds do not share choices: with plain addition,
    // attempt 1 of seed 5 would repeat attempt 0 of seed 6.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Each attempt has choices of its own, as generateProfile's have.
        SeededChoices choices(seed * 0x100000001B3u + static_cast<std::uint64_t>(attempt));
        std::string toml = "# Genereret profil efter dagens regler: frø " + std::to_string(seed) + ", forsøg " +
                           std::to_string(attempt) + "\n\n" + draftTodaysProfile(choices, size);
        // The text returned is the very one checked, heading comment included, and attempt equals
        // the number of drafts refused before it.
        if (checksClean(toml)) return GeneratedProfile{seed, attempt, "ny profil efter dagens regler", std::move(toml)};
    }
    return std::nullopt;
}

}  // namespace fagmosaik::randomprofile
