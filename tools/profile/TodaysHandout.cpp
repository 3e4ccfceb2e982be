#include "TodaysHandout.h"

#include "check/LawCheck.h"

#include "HandoutPage.h"
#include "Overview.h"
#include "law/Equivalences.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace fagmosaik {

namespace {

using namespace handout;

// The steps of the pupil's way after the direction that are not the open levels or the
// elective slots, in their order (LegalPlans.h), with the name the pupil knows them by.
constexpr std::array<std::pair<law::Origin, const char*>, 4> LawSteps{{
    {law::Origin::Language, "Andet fremmedsprog"},
    {law::Origin::Artistic, "Kunstnerisk fag"},
    {law::Origin::Science, "Naturvidenskabelige fag"},
    {law::Origin::ScienceRaise, "Naturvidenskabeligt fag på B"},
}};

// A step of a direction's way as its legal plans pass it: the options they take there,
// by level and then in the catalogue's order, how many plans pass it, and how many
// picks a plan makes there (the science step asks until the plan has enough).
struct PupilStep {
    std::string name;
    std::set<std::pair<Level, SubjectIndex>> options;
    std::size_t plans = 0;
    std::size_t fewestPicks = std::numeric_limits<std::size_t>::max(), mostPicks = 0;
};

// The steps in the pupil's order: each open direction subject's level, the law's steps,
// then each elective slot. Each entry of a plan's way is put at the step that brought it;
// an elective at the first slot, after the one before it, that the plan as it stood then
// gets, as the pupil's way gives the slots.
std::vector<PupilStep> stepsOf(const TodaysProfile& profile, const law::DirectionPlans& d) {
    const TodaysDirection& direction = profile.directions[d.direction];
    std::vector<PupilStep> steps;
    std::vector<SubjectIndex> open;
    for (const DirectionSubject& s : direction.subjects)
        if (s.open()) {
            open.push_back(s.subject);
            steps.push_back({"Niveau i " + toUtf8(profile.catalogue.name(s.subject)), {}});
        }
    const std::size_t firstLawStep = steps.size();
    for (const auto& [origin, name] : LawSteps) steps.push_back({name, {}});
    const std::size_t firstSlot = steps.size();
    for (const ElectiveSlot& slot : profile.slots) steps.push_back({toUtf8(slot.name), {}});

    for (const law::LegalPlan& plan : d.plans) {
        std::vector<std::size_t> picks(steps.size(), 0);
        law::PlanLevels before;
        std::size_t slot = 0;
        for (const law::PlanEntry& e : plan.way.entries) {
            std::size_t step = steps.size();
            if (e.origin == law::Origin::Direction && law::isPupilsChoice(direction, e)) {
                step = static_cast<std::size_t>(std::find(open.begin(), open.end(), e.subject) - open.begin());
            } else if (e.origin == law::Origin::Elective) {
                while (slot < profile.slots.size() &&
                       !law::getsSlot(profile.slots[slot].audience, before, direction.area, d.direction))
                    ++slot;
                step = firstSlot + slot++;
            } else {
                for (std::size_t k = 0; k < LawSteps.size(); ++k)
                    if (LawSteps[k].first == e.origin) step = firstLawStep + k;
            }
            if (step < steps.size()) {
                steps[step].options.insert({e.level, e.subject});
                ++picks[step];
            }
            before.raise(e.subject, e.level);
        }
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (!picks[k]) continue;
            ++steps[k].plans;
            steps[k].fewestPicks = std::min(steps[k].fewestPicks, picks[k]);
            steps[k].mostPicks = std::max(steps[k].mostPicks, picks[k]);
        }
    }
    return steps;
}

// A count of subjects, 1 or more, as a word where Danish writes one.
std::string numberWord(std::size_t n) {
    constexpr std::array<const char*, 3> Words{"et", "to", "tre"};
    return n <= Words.size() ? Words[n - 1] : std::to_string(n);
}

// How many subjects the pupil picks at a step, where it is more than one: " (et eller to fag)".
std::string picksText(const PupilStep& step) {
    if (step.mostPicks < 2) return {};
    const std::string most = numberWord(step.mostPicks) + " fag)";
    return step.fewestPicks == step.mostPicks ? " (" + most : " (" + numberWord(step.fewestPicks) + " eller " + most;
}

// The subjects at each level, in the catalogue's order, each with its count when asked for.
void addSubjects(Row& row, const TodaysProfile& profile, const std::set<std::pair<Level, SubjectIndex>>& subjects,
                 const law::DirectionPlans* counted) {
    for (Level level : Levels) {
        std::vector<Entry> entries;
        for (const auto& entry : subjects) {
            const SubjectIndex subject = entry.second;
            if (entry.first != level) continue;
            std::string after;
            if (counted) {
                const auto n = std::count_if(counted->plans.begin(), counted->plans.end(),
                                             [&](const law::LegalPlan& p) { return p.levels.level(subject) == level; });
                after = " (" + std::to_string(n) + ")";
            }
            entries.push_back({toUtf8(profile.catalogue.name(subject)), after});
        }
        addLevel(row, level, entries);
    }
}

Card cardOf(const TodaysProfile& profile, const law::DirectionPlans& d, bool counts) {
    const TodaysDirection& direction = profile.directions[d.direction];
    Card card{toUtf8(direction.name), counts ? legalPlanCount(d.plans.size()) : std::string(), {}};
    // The tool stops at a direction without a legal plan before it prints; here it keeps its name.
    if (d.plans.empty()) return card;

    // What every plan holds before the pupil's first pick: the same on every way.
    law::PlanLevels fixed;
    for (const law::PlanEntry& e : d.plans.front().way.entries)
        if (!law::isPupilsChoice(direction, e))
            fixed.raise(e.subject, e.level);
    std::set<std::pair<Level, SubjectIndex>> fixedSubjects;
    for (SubjectIndex s : fixed.subjects()) fixedSubjects.insert({fixed.level(s), s});
    Row fixedRow{"Faste fag", {}, true, {}};
    addSubjects(fixedRow, profile, fixedSubjects, nullptr);
    card.rows.push_back(std::move(fixedRow));

    std::size_t number = 0;
    for (const PupilStep& step : stepsOf(profile, d)) {
        if (!step.plans) continue;
        Row row{std::to_string(++number) + ". " + step.name + picksText(step),
                step.plans < d.plans.size() ? ForSomePupils : "",
                false,
                {}};
        addSubjects(row, profile, step.options, counts ? &d : nullptr);
        card.rows.push_back(std::move(row));
    }
    return card;
}

LevelTable levelTableOf(const TodaysProfile& profile, const std::vector<const law::DirectionPlans*>& directions) {
    LevelTable table;
    for (const law::DirectionPlans* d : directions)
        table.directions.push_back(toUtf8(profile.directions[d->direction].name));
    for (SubjectIndex s : profile.catalogue.subjects()) {
        std::vector<std::array<bool, 3>> ends;
        bool held = false;
        for (const law::DirectionPlans* d : directions) {
            std::array<bool, 3>& at = ends.emplace_back();
            for (const law::LegalPlan& p : d->plans)
                if (p.levels.holds(s)) at[p.levels.level(s)] = held = true;
        }
        if (!held) continue;
        table.subjects.push_back(toUtf8(profile.catalogue.name(s)));
        table.ends.push_back(std::move(ends));
    }
    return table;
}

// The legend of an area's page: how to read it, what it marks, the school's
// requirements that hold for its directions, and the law the plans follow.
std::vector<Line> legend(const TodaysProfile& profile, AreaIndex area,
                         const std::vector<const law::DirectionPlans*>& directions, const std::vector<Card>& cards,
                         bool levelTable, bool counts) {
    std::vector<Line> paragraphs{levelsParagraph(), fixedParagraph()};
    paragraphs.push_back(
        paragraph("1., 2., …",
                  "er de valg, eleven selv træffer, i den rækkefølge Fagmosaik spørger. Ved hvert valg vælger eleven "
                  "et af fagene, ved de naturvidenskabelige fag så mange, som der står; et valg, som planen allerede "
                  "opfylder, kommer ikke. Et valgfag er et nyt fag eller et fag, eleven har, løftet ét niveau."));
    const bool forSome = std::any_of(cards.begin(), cards.end(), [](const Card& c) {
        return std::any_of(c.rows.begin(), c.rows.end(), [](const Row& r) { return !r.only.empty(); });
    });
    if (forSome) paragraphs.push_back(forSomeParagraph());

    // Gymnasieloven § 25, stk. 4 and 6: what a subject at A counts as, where a plan on the page holds it.
    std::vector<std::string> counted;
    for (const law::Equivalence& e : law::Equivalences) {
        const bool held = std::any_of(directions.begin(), directions.end(), [&](const law::DirectionPlans* d) {
            return std::any_of(d->plans.begin(), d->plans.end(),
                               [&](const law::LegalPlan& p) { return p.levels.holdsAtLeast(e.subject, LevelA); });
        });
        if (!held) continue;
        std::vector<std::string> covered;
        for (SubjectIndex s : e.covers)
            if (s != NoSubject) covered.push_back(profile.catalogue.nameAt(s, e.coveredLevel));
        counted.push_back(toUtf8(profile.catalogue.name(e.subject)) + " A tæller som " + law::listed(covered, "og"));
    }
    if (!counted.empty())
        paragraphs.push_back(paragraph("Fag, der tæller som andre:",
                                       law::listed(counted, "og") + "; de fag står ikke for sig selv i planen."));
    if (levelTable) paragraphs.push_back(levelTableParagraph());
    if (counts) paragraphs.push_back(countsParagraph());

    std::string requirements;
    for (const TodaysRequirement& r : profile.requirements)
        if (r.kind != TodaysRequirement::Kind::OneOf || r.areas[area])
            requirements += (requirements.empty() ? "" : " ") + todaysRequirementText(profile, r) + ".";
    if (!requirements.empty()) paragraphs.push_back(paragraph("Skolens krav:", requirements));
    paragraphs.push_back(
        paragraph("Reglerne:", std::string("alle planer, valgene på siden fører til, følger gymnasieloven (2017) og "
                                           "bekendtgørelsen om de gymnasiale uddannelser") +
                                   (requirements.empty() ? "." : ", og de opfylder skolens krav.")));
    return paragraphs;
}

}  // namespace

std::string todaysHandoutHtml(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                              const HandoutOptions& options) {
    std::vector<AreaPage> pages;
    for (AreaIndex area = 0; area < AreaCount; ++area) {
        std::vector<const law::DirectionPlans*> directions;
        std::vector<Card> cards;
        for (const law::DirectionPlans& d : plans.directions) {
            if (profile.directions[d.direction].area != area) continue;
            directions.push_back(&d);
            cards.push_back(cardOf(profile, d, options.counts));
        }
        if (cards.empty()) continue;
        std::vector<Line> legendWithout = legend(profile, area, directions, cards, false, options.counts);
        std::vector<Line> legendWith = legend(profile, area, directions, cards, true, options.counts);
        pages.push_back({toUtf8(capitalized(profile.areaNames[area])), std::move(cards),
                         levelTableOf(profile, directions), std::move(legendWithout), std::move(legendWith)});
    }
    return document(options.school, options.year, pages);
}

}  // namespace fagmosaik
