#include "TodaysWalk.h"

#include "PathCheck.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "explore/PathDialogs.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace fagmosaik {
namespace {

using Levels = std::vector<std::pair<SubjectIndex, Level>>;

Levels levelsOf(const law::PlanLevels& levels) {
    Levels out;
    for (SubjectIndex s : levels.subjects()) out.emplace_back(s, levels.level(s));
    return out;
}

// What decides a way's future: its entries whatever their order, and the step it stands at.
using WayKey = std::tuple<std::vector<std::tuple<SubjectIndex, Level, law::Origin>>, int, std::size_t>;

WayKey keyOf(const law::PupilsWay& way) {
    std::vector<std::tuple<SubjectIndex, Level, law::Origin>> entries;
    for (const law::PlanEntry& e : way.plan().entries) entries.emplace_back(e.subject, e.level, e.origin);
    std::sort(entries.begin(), entries.end());
    const std::optional<law::WayPosition> at = way.step();
    return {std::move(entries), at ? static_cast<int>(at->step) : -1, at ? at->index : 0};
}

class DirectionWalk {
public:
    DirectionWalk(const ChoiceEngine& engine, const TodaysProfile& profile, explore::WalkBound bound)
        : m_engine(engine), m_profile(profile), m_meter(bound) {}

    // False once a fault is found; the walk stops there.
    bool walk(const Session& at) {
        const auto [seen, added] = m_seen.insert(keyOf(*at.way()));
        if (!added) return true;
        // A node of the set and its entries, about.
        m_bytes += 64 + std::get<0>(*seen).capacity() * sizeof(std::tuple<SubjectIndex, Level, law::Origin>);
        if (m_meter.past(m_seen.size(), m_bytes)) return fail(TodaysWalkFault::Kind::TooLarge);
        if (planFinished(at)) {
            m_finals.insert(levelsOf(at.way()->plan().levels()));
            if (!law::judge(at.way()->plan(), m_profile.catalogue).empty())
                return fail(TodaysWalkFault::Kind::IllegalPlan);
            const law::PlanLevels levels = at.way()->plan().levels();
            for (const TodaysRequirement& r : m_profile.requirements)
                if (!law::meets(r, levels, m_profile.directions[at.way()->direction()].area))
                    return fail(TodaysWalkFault::Kind::IllegalPlan);
            return true;
        }
        const std::vector<Text>& items = at.window()[Ctl::ComboBox].items;
        if (items.empty()) return fail(TodaysWalkFault::Kind::Stranded);
        // One copy for the picks of this state: the way on from each pick is walked first, then
        // the pick taken back, which gives the copy back as `at` (undoGaveBack).
        Session next = at;
        for (const Text& item : items) {
            m_path.push_back(toUtf8(item));
            m_engine.pick(next, item);
            if (!walk(next)) return false;
            m_engine.FortrydPanelClick(next);
            if (!undoGaveBack(at, next)) return fail(TodaysWalkFault::Kind::UndoNotBack);
            m_path.pop_back();
        }
        return true;
    }

    explore::WalkUse use() const { return m_meter.use(); }
    const std::set<Levels>& finals() const { return m_finals; }
    std::optional<TodaysWalkFault> fault;

private:
    bool fail(TodaysWalkFault::Kind kind) {
        fault = TodaysWalkFault{kind, m_path};
        return false;
    }

    const ChoiceEngine& m_engine;
    const TodaysProfile& m_profile;
    explore::WalkMeter m_meter;
    std::set<WayKey> m_seen;
    std::size_t m_bytes = 0;
    std::set<Levels> m_finals;
    std::vector<std::string> m_path;
};

}  // namespace

std::vector<TodaysDirectionWalk> walkTodaysProfile(const TodaysProfile& profile, const law::PlansOfProfile& plans,
                                                   explore::WalkBound bound) {
    explore::PathDialogs dialogs;
    const ChoiceEngine engine(profile, dialogs);
    std::vector<TodaysDirectionWalk> out;
    for (const law::DirectionPlans& d : plans.directions) {
        const TodaysDirection& direction = profile.directions[d.direction];
        Session session = engine.newSession();
        engine.FormCreate(session);
        engine.AreaPanelClick(session, direction.area);
        engine.chooseDirection(session, direction.name);
        TodaysDirectionWalk result{d.direction, {}, 0, std::nullopt};
        if (!session.way()) {
            result.fault = TodaysWalkFault{TodaysWalkFault::Kind::Stranded, {}};
        } else {
            DirectionWalk walk(engine, profile, bound);
            walk.walk(session);
            result.use = walk.use();
            result.finalPlans = walk.finals().size();
            result.fault = walk.fault;
            std::set<Levels> legal;
            for (const law::LegalPlan& p : d.plans) legal.insert(levelsOf(p.levels));
            if (!result.fault && walk.finals() != legal)
                result.fault = TodaysWalkFault{TodaysWalkFault::Kind::PlansDiffer, {}};
        }
        out.push_back(std::move(result));
    }
    return out;
}

namespace {

struct FaultText {
    Problem problem;
    const char* message;  // after "retningen "X": "
    const char* hint = ReportToDevelopers;
};

FaultText textOf(TodaysWalkFault::Kind kind) {
    switch (kind) {
    case TodaysWalkFault::Kind::Stranded:
        break;  // told below, where every kind the switch does not return ends
    case TodaysWalkFault::Kind::IllegalPlan:
        return {Problem::PathIllegalPlan,
                "planlæggeren når en færdig plan, som loven eller skolens krav ikke tillader"};
    case TodaysWalkFault::Kind::UndoNotBack:
        return {Problem::PathUndoNotBack, "\"Fortryd valg\" giver ikke planen tilbage, som den var"};
    case TodaysWalkFault::Kind::PlansDiffer:
        return {Problem::PathPlansDiffer, "planlæggerens færdige planer er ikke de planer, loven og skolen tillader"};
    case TodaysWalkFault::Kind::TooLarge:
        // Told with the figures of the walk.
        return {Problem::PathTooLarge, "der er flere veje, end tjekket går igennem: ", TooLargeHint};
    }
    return {Problem::PathStuck, "valgboksen er tom, men planen er ikke færdig"};
}

}  // namespace

Problem problemOf(TodaysWalkFault::Kind kind) {
    return textOf(kind).problem;
}

void addTodaysWalkDiagnostics(const TodaysProfile& profile, const std::vector<TodaysDirectionWalk>& walks,
                              explore::WalkBound bound, Diagnostics& diagnostics) {
    for (const TodaysDirectionWalk& w : walks) {
        if (!w.fault) continue;
        const TodaysDirection& direction = profile.directions[w.direction];
        std::string message = "retningen \"" + toUtf8(direction.name) + "\": " + textOf(w.fault->kind).message;
        if (w.fault->kind == TodaysWalkFault::Kind::TooLarge) message += stoppedMessage(w.use, bound);
        std::string hint = std::string(textOf(w.fault->kind).hint) +
                           "\n  vej: " + toUtf8(profile.areaNames[direction.area]) + " › " + toUtf8(direction.name);
        for (const std::string& pick : w.fault->path) hint += " › " + pick;
        diagnostics.push_back({direction.at, Severity::Error, problemOf(w.fault->kind), message, hint});
    }
}

}  // namespace fagmosaik
