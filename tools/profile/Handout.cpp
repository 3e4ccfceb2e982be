#include "Handout.h"

#include "HandoutPage.h"
#include "Overview.h"
#include "engine/Steps.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fagmosaik {

namespace {

using namespace handout;

std::string name(SubjectIndex s) {
    return toUtf8(SubjectNames[s]);
}

SubjectSet row(const explore::FinalPlan& plan, Level level) {
    return level == LevelA ? plan.a : level == LevelB ? plan.b : plan.c;
}

// The pupils who meet a choice, when not every pupil of the direction does.
std::string onlyFor(explore::StepReach reach) {
    switch (reach) {
    case explore::StepReach::EveryPlan:
        return {};
    case explore::StepReach::ThreeLanguages:
        return "kun hvis eleven vælger tre sprog";
    case explore::StepReach::SomePlans:
        return ForSomePupils;
    }
    return {};
}

// What comes into the plan with an option, after its name: " (Latin C følger med)".
std::string broughtText(const explore::Option& o) {
    std::vector<std::string> brought;
    for (Level at : Levels)
        for (SubjectIndex w : o.with[at].members()) brought.push_back(name(w) + " " + letter(at));
    if (brought.empty()) return {};
    std::string text = brought.front();
    for (std::size_t k = 1; k < brought.size(); ++k) text += (k + 1 < brought.size() ? ", " : " og ") + brought[k];
    return " (" + text + " følger med)";
}

struct Option {
    SubjectIndex subject;
    std::string after;  // shown after the subject's name: what comes with it, the count
};

// The options in the catalogue's order.
void addOptions(Row& r, Level level, std::vector<Option> options) {
    std::sort(options.begin(), options.end(), [](const Option& x, const Option& y) { return x.subject < y.subject; });
    std::vector<Entry> entries;
    for (const Option& o : options) entries.push_back({name(o.subject), o.after});
    addLevel(r, level, entries);
}

Card cardOf(const explore::DirectionReport& d, bool counts) {
    Card card{toUtf8(d.direction), counts ? planCount(d.plans.size()) : std::string(), {}};

    Row fixed{"Faste fag", {}, true, {}};
    for (Level level : Levels) {
        const SubjectSet start = level == LevelA ? d.startA : level == LevelB ? d.startB : d.startC;
        std::vector<Option> options;
        for (SubjectIndex s : start.members()) options.push_back({s, {}});
        addOptions(fixed, level, std::move(options));
    }
    card.rows.push_back(std::move(fixed));

    for (std::size_t k = 0; k < d.stepsOpened.size(); ++k) {
        const Step step = d.stepsOpened[k];
        Row choice{std::to_string(k + 1) + ". " + toUtf8(stepRow(step).handoutName),
                   onlyFor(d.stepReach[static_cast<std::size_t>(step)]),
                   false,
                   {}};
        for (Level level : Levels) {
            std::vector<Option> options;
            for (const explore::Option& o : d.options) {
                if (o.step != step || o.level != level) continue;
                std::string after = broughtText(o);
                if (counts) {
                    const auto n = std::count_if(d.plans.begin(), d.plans.end(), [&](const explore::FinalPlan& p) {
                        return row(p, level).contains(o.subject);
                    });
                    after += " (" + std::to_string(n) + ")";
                }
                options.push_back({o.subject, after});
            }
            addOptions(choice, level, std::move(options));
        }
        card.rows.push_back(std::move(choice));
    }
    return card;
}

LevelTable levelTableOf(const std::vector<const explore::DirectionReport*>& directions) {
    LevelTable table;
    SubjectSet held;
    for (const explore::DirectionReport* d : directions) {
        table.directions.push_back(toUtf8(d->direction));
        for (const explore::FinalPlan& p : d->plans) held = held | p.a | p.b | p.c;
    }
    for (SubjectIndex s : held.members()) {
        table.subjects.push_back(name(s));
        std::vector<std::array<bool, 3>>& ends = table.ends.emplace_back();
        for (const explore::DirectionReport* d : directions) {
            std::array<bool, 3>& at = ends.emplace_back();
            for (Level level : Levels)
                at[level] = std::any_of(d->plans.begin(), d->plans.end(),
                                        [&](const explore::FinalPlan& p) { return row(p, level).contains(s); });
        }
    }
    return table;
}

// The school's requirements as one sentence: "hver elevs færdige plan skal have
// Matematik på mindst B-niveau, medmindre …. Den skal også have …".
std::string requirementsText(const std::vector<PlanRequirement>& requirements) {
    std::string text;
    for (const PlanRequirement& r : requirements)
        text +=
            (text.empty() ? "hver elevs færdige plan skal have " : " Den skal også have ") + requirementText(r) + ".";
    return text + " Alle planer, valgene på siden fører til, opfylder kravene.";
}

// The legend's paragraphs: the levels, fixed subjects and choices always; the
// rest when the page shows what it explains.
std::vector<Line> legend(const std::vector<const explore::DirectionReport*>& directions, bool levelTable,
                         const HandoutOptions& options) {
    bool brought = false, threeLanguages = false, forSome = false;
    for (const explore::DirectionReport* d : directions) {
        for (const explore::Option& o : d->options) {
            brought = brought || !broughtText(o).empty();
            threeLanguages = threeLanguages || o.step == Step::ReplaceUpgrade;
        }
        for (Step step : d->stepsOpened)
            forSome = forSome || d->stepReach[static_cast<std::size_t>(step)] == explore::StepReach::SomePlans;
    }
    std::vector<Line> paragraphs{levelsParagraph(), fixedParagraph()};
    paragraphs.push_back(
        paragraph("1., 2., …",
                  "er de valg, eleven selv træffer, i den rækkefølge Fagmosaik spørger. Ved hvert valg "
                  "vælger eleven et af fagene; valgfag vælges flere gange, til planen er fuld, og et fag, "
                  "eleven allerede har, kan løftes til et højere niveau."));
    if (forSome) paragraphs.push_back(forSomeParagraph());
    if (brought)
        paragraphs.push_back(
            paragraph("(… følger med):", "vælger eleven faget foran, kommer de nævnte fag også ind i planen."));
    if (threeLanguages)
        paragraphs.push_back(paragraph("Tre sprog:",
                                       "en elev med tre fremmedsprog kan sætte et fag, der er løftet til "
                                       "B, tilbage til C og få Latin C og et C-fag mere."));
    if (levelTable) paragraphs.push_back(levelTableParagraph());
    if (options.counts) paragraphs.push_back(countsParagraph());
    if (!options.requirements.empty())
        paragraphs.push_back(paragraph("Skolens krav:", requirementsText(options.requirements)));
    return paragraphs;
}

}  // namespace

std::string handoutHtml(const SchoolProfile& profile, const explore::Report& report, const HandoutOptions& options) {
    std::vector<AreaPage> pages;
    for (AreaIndex area = 0; area < AreaCount; ++area) {
        std::vector<const explore::DirectionReport*> directions;
        std::vector<Card> cards;
        for (const explore::DirectionReport& d : report.directions) {
            if (d.area != area) continue;
            directions.push_back(&d);
            cards.push_back(cardOf(d, options.counts));
        }
        if (cards.empty()) continue;
        pages.push_back({toUtf8(capitalized(profile.AreaNames[area])) + " studieretninger", std::move(cards),
                         levelTableOf(directions), legend(directions, false, options),
                         legend(directions, true, options)});
    }
    return document(options.school, options.year, pages);
}

}  // namespace fagmosaik
