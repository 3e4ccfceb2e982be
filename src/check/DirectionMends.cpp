#include "DirectionMends.h"

#include "PathCheck.h"
#include "catalogue/Parser.h"
#include "profile/StaticChecks.h"
#include "profile/SubjectKeys.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace fagmosaik {

namespace {

// One change to try: the slot's direction text and kunstnerisk_fag with it, and its words.
struct Change {
    Text direction;
    std::optional<Text> artSubject;
    std::string words;
};

Text joinedItems(const std::vector<TextItem>& items, std::size_t left, std::optional<Text> replacement) {
    Text text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == left && !replacement) continue;
        if (!text.empty()) text += U" - ";
        text += k == left ? *replacement : items[k].text;
    }
    return text;
}

// The changes in the order of their cost: the slot's own artistic subject changes no
// subject of the plan, a level down keeps the subject, taking it out loses it.
std::vector<Change> changesOf(TextView direction, bool slotHasArtSubject) {
    const std::vector<TextItem> items = DirectionItems(direction);
    std::vector<Change> fields, lower, out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        SubjectIndex s = NoSubject;
        Level level = LevelA;
        ParseSubjectItem(items[k].text, s, level);
        if (s == NoSubject || s == ChoiceSubject) continue;  // an open subject is the pupil's to choose
        const Text written = items[k].text;
        if (!slotHasArtSubject && accepts(SubjectKey::ArtSubject, s))
            fields.push_back({Text(direction), Text(SubjectNames[s]),
                              "skriv kunstnerisk_fag = " + quoted(SubjectNames[s]) + " på pladsen"});
        if (level != LevelC) {
            const Text lowered = Text(SubjectNames[s]) + U' ' + LevelLetters[level + 1];
            lower.push_back({joinedItems(items, k, lowered), std::nullopt,
                             "skriv " + quoted(lowered) + " for " + quoted(written) + " i retningen"});
        }
        if (items.size() > 1)
            out.push_back(
                {joinedItems(items, k, std::nullopt), std::nullopt, "tag " + quoted(written) + " ud af retningen"});
    }
    for (auto* more : {&lower, &out}) fields.insert(fields.end(), more->begin(), more->end());
    return fields;
}

// What a walk of the direction found wrong: each error, an empty step with its step.
std::vector<std::pair<explore::FaultKind, Step>> errorsOf(const explore::DirectionReport& d) {
    std::vector<std::pair<explore::FaultKind, Step>> errors;
    for (const explore::Fault& f : d.faults)
        if (explore::isError(f.kind))
            errors.emplace_back(f.kind, f.kind == explore::FaultKind::EmptyStep ? f.end.step : Step::Count);
    return errors;
}

}  // namespace

std::vector<std::string> mendsOfEmptyStep(const ProfileDocument& document, const explore::DirectionReport& d, Step step,
                                          std::size_t& statesLeft) {
    const std::optional<std::size_t> inSlot = directionSlot(document, d);
    if (!inSlot) return {};
    const std::size_t slot = *inSlot;
    const ProfileSlot& written = document.areas[d.area].slots[slot];

    std::vector<std::pair<explore::FaultKind, Step>> allowed = errorsOf(d);
    std::erase(allowed, std::pair{explore::FaultKind::EmptyStep, step});

    std::vector<std::string> mends;
    for (const Change& change : changesOf(d.direction, written.field(FieldArtSubject) != nullptr)) {
        if (statesLeft == 0) break;
        // The changed file must pass the static checks, as the counsellor's would.
        ProfileDocument changed = document;
        ProfileSlot& changedSlot = changed.areas[d.area].slots[slot];
        changedSlot.fields[FieldDirection] = ProfileText{change.direction, written.field(FieldDirection)->at, {}};
        if (change.artSubject) changedSlot.fields[FieldArtSubject] = ProfileText{*change.artSubject, written.at, {}};
        Diagnostics found;
        checkStatically(changed, found);
        if (exitStatus(found) != 0) continue;

        // The direction walked alone in its slot: the other slots are left empty, so the rules
        // that go by a slot's place still see it where it is.
        SchoolProfile alone = profileToWalk(changed);
        for (std::size_t a = 0; a < AreaCount; ++a)
            for (std::size_t s = 0; s < DirectionSlots; ++s)
                if (a != d.area || s != slot) alone.DirectionNames[a][s] = TextView();
        const explore::Report report = explore::exploreProfile(alone, {}, {.states = statesLeft});
        if (report.directions.size() != 1) continue;
        statesLeft -= std::min(statesLeft, report.directions[0].states);
        const auto errors = errorsOf(report.directions[0]);
        const bool mended = std::all_of(errors.begin(), errors.end(), [&](const auto& e) {
            return e.first != explore::FaultKind::TooLarge &&
                   std::find(allowed.begin(), allowed.end(), e) != allowed.end();
        });
        if (mended) mends.push_back(change.words);
    }
    return mends;
}

}  // namespace fagmosaik
