#include "Explorer.h"

#include "PathDialogs.h"
#include "engine/BlockRules.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "engine/Steps.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <unordered_set>

namespace fagmosaik::explore {

bool isError(FaultKind kind) {
    switch (kind) {
    case FaultKind::EmptyStep:
    case FaultKind::Stuck:
    case FaultKind::BlocksNotEight:
    case FaultKind::CounterPastRow:
    case FaultKind::UndoLogFull:
    case FaultKind::SubjectTwice:
    case FaultKind::TooManyC:
    case FaultKind::UndoNotBack:
        return true;
    case FaultKind::ManyHeldSciences:
    case FaultKind::LanguageRuleFewCBlocks:
    case FaultKind::PickWithoutBlock:
        return false;
    }
    return true;
}

namespace {

void append(std::string& key, std::uint64_t value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void append(std::string& key, TextView text) {
    append(key, text.size());
    key.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char32_t));
}

// Everything of a session that decides what the pupil can do next and what the
// plan and the block texts become. Texts the rules only write (memos, labels),
// fill colours and values that are set again before they are read are left out,
// so that paths to the same plan meet.
std::string stateKey(const Session& s) {
    const PlanningState& p = s.plan();
    const MainWindowModel& w = s.window();
    std::string key;
    for (SubjectSet set : {p.PlanA, p.PlanB, p.PlanC, p.DirectionSubjects, p.FixedArtSubject, p.DirectionSciences,
                           p.ChosenSubjects & (p.PlanA | p.PlanB | p.PlanC), p.ScienceChoiceList, p.HeldScienceOptions,
                           p.SciencesAboveC, p.UpgradedToB, p.UpgradedScience})
        append(key, set.bits());
    append(key, static_cast<std::uint64_t>(p.ABlocksUsed) | static_cast<std::uint64_t>(p.BBlocksUsed) << 8 |
                    static_cast<std::uint64_t>(p.CBlocksUsed) << 16 | static_cast<std::uint64_t>(p.ChoiceStep) << 24 |
                    static_cast<std::uint64_t>(p.BeginnerLanguageChosen) << 32 |
                    static_cast<std::uint64_t>(p.LanguageAtAPlaced) << 33 |
                    static_cast<std::uint64_t>(p.LanguageRuleApplied) << 34 |
                    static_cast<std::uint64_t>(planFinished(s)) << 35 |
                    static_cast<std::uint64_t>(w[Ctl::ComboBox].enabled) << 36 |
                    static_cast<std::uint64_t>(p.DirectionItemCount) << 40);
    for (std::size_t k = 0; k < p.UndoCount; ++k) {
        const UndoRecord& r = p.UndoLog[k];
        const UndoExtras& x = p.UndoLogExtras[k];
        append(key, static_cast<std::uint64_t>(r.PickStep) | static_cast<std::uint64_t>(r.PickSubject) << 8 |
                        static_cast<std::uint64_t>(r.NewLevel) << 16 | static_cast<std::uint64_t>(r.FromLevel) << 24 |
                        static_cast<std::uint64_t>(r.BlockCount) << 32 | static_cast<std::uint64_t>(r.BlockRow1) << 40 |
                        static_cast<std::uint64_t>(r.BlockRow2) << 44 | static_cast<std::uint64_t>(r.BlockRow3) << 48 |
                        static_cast<std::uint64_t>(x.ChosenBefore) << 52 |
                        static_cast<std::uint64_t>(x.LanguageRuleCBlocks) << 56);
        // What undo of this record does beyond the record: the block rule it takes back, Latin it removes.
        append(key, static_cast<std::uint64_t>(x.LanguageRule) | static_cast<std::uint64_t>(x.LatinAdded) << 1 |
                        static_cast<std::uint64_t>(x.LanguageRuleHolders[0]) << 8 |
                        static_cast<std::uint64_t>(x.LanguageRuleHolders[1]) << 16);
    }
    for (const BlockSlot& block : BlockSlots) append(key, w[block.edit].text);
    for (const Text& item : w[Ctl::ComboBox].items) append(key, item);
    return key;
}

class Walker {
public:
    explicit Walker(const SchoolProfile& profile) : m_engine(profile, m_dialogs) {}

    Report run() {
        Report report;
        Session start;
        m_engine.FormCreate(start);
        for (AreaIndex area = 0; area < AreaCount; ++area) {
            Session inArea = start;
            m_engine.AreaPanelClick(inArea, area);
            const Text caption = inArea.window()[AreaPanels[area]].text;
            for (const Text& direction : inArea.window()[Ctl::StudieretningComboBox].items) {
                if (direction.empty()) continue;  // an empty slot offered as a direction: the profile check says so
                report.directions.push_back(walkDirection(area, caption, inArea, direction));
            }
        }
        return report;
    }

private:
    struct Node {
        int parent;  // -1 for the direction's first state
        Action action;
        std::bitset<StepCount> stepsMet;  // the steps open on the way here, this state's included
    };

    DirectionReport walkDirection(AreaIndex area, const Text& caption, const Session& inArea, const Text& direction) {
        DirectionReport report;
        report.area = area;
        report.areaCaption = caption;
        report.direction = direction;
        m_nodes.clear();
        m_plansPassing.fill(0);
        m_yesPlansPassing.fill(0);
        m_prefix = {Action{Action::Kind::Area, caption, {}}, Action{Action::Kind::Direction, direction, {}}};
        m_report = &report;

        Session first = inArea;
        m_engine.chooseDirection(first, direction);
        report.startA = first.plan().PlanA;
        report.startB = first.plan().PlanB;
        report.startC = first.plan().PlanC;

        std::unordered_set<std::string> seen{stateKey(first)};
        std::deque<std::pair<int, Session>> queue;
        m_nodes.push_back({-1, {}, {}});
        queue.emplace_back(0, std::move(first));
        std::vector<bool> opened(StepCount);

        while (!queue.empty()) {
            auto [index, s] = std::move(queue.front());
            queue.pop_front();
            ++report.states;
            check(index, s, opened);

            std::vector<std::pair<Action, Session>> next;
            if (s.window()[Ctl::ComboBox].enabled) {
                for (const Text& item : s.window()[Ctl::ComboBox].items) {
                    for (bool answer : {false, true}) {
                        Session t = s;
                        m_dialogs.threeLanguageAnswer = answer;
                        m_dialogs.asked = false;
                        m_engine.pick(t, item);
                        const bool asked = m_dialogs.asked;
                        Action pick{Action::Kind::Pick, item, asked ? std::optional(answer) : std::nullopt};
                        checkPick(index, s, pick, t);
                        noteOption(s, pick, t);
                        next.emplace_back(std::move(pick), std::move(t));
                        if (!asked) break;  // the other answer leads nowhere else
                    }
                }
            }
            if (s.plan().UndoCount > 0 && s.settings().PlanOnScreen) {
                Session t = s;
                m_engine.FortrydPanelClick(t);
                next.emplace_back(Action{Action::Kind::Undo, {}, {}}, std::move(t));
            }
            for (auto& [action, t] : next) {
                if (!seen.insert(stateKey(t)).second) continue;
                m_nodes.push_back({index, std::move(action), m_nodes[static_cast<std::size_t>(index)].stepsMet});
                queue.emplace_back(static_cast<int>(m_nodes.size() - 1), std::move(t));
            }
        }
        for (std::size_t k = 0; k < opened.size(); ++k) {
            if (opened[k]) report.stepsOpened.push_back(static_cast<Step>(k));
            const std::size_t passing = m_plansPassing[k];
            report.stepReach[k] = !report.plans.empty() && passing == report.plans.size() ? StepReach::EveryPlan
                                  : passing > 0 && m_yesPlansPassing[k] == passing        ? StepReach::ThreeLanguages
                                                                                          : StepReach::SomePlans;
        }
        return report;
    }

    Path pathTo(int index) const {
        Path path;
        for (int k = index; k > 0; k = m_nodes[static_cast<std::size_t>(k)].parent)
            path.push_back(m_nodes[static_cast<std::size_t>(k)].action);
        std::reverse(path.begin(), path.end());
        return path;
    }

    static PathEnd endAt(const PlanningState& p) {
        return {p.ChoiceStep, {p.ABlocksUsed, p.BBlocksUsed, p.CBlocksUsed}, p.UndoCount > 0};
    }

    // Notes a fault of a kind once per direction: the first found is on a shortest path.
    void fault(FaultKind kind, int index, const PathEnd& end, std::initializer_list<Action> more = {}) {
        auto& faults = m_report->faults;
        if (std::any_of(faults.begin(), faults.end(), [kind](const Fault& f) { return f.kind == kind; })) return;
        Path path = m_prefix;
        for (Action& a : pathTo(index)) path.push_back(std::move(a));
        path.insert(path.end(), more.begin(), more.end());
        faults.push_back({kind, std::move(path), end});
    }

    void check(int index, const Session& s, std::vector<bool>& opened) {
        const PlanningState& p = s.plan();
        const MainWindowModel& w = s.window();
        const bool open = w[Ctl::ComboBox].enabled;
        const bool finished = planFinished(s);
        m_report->longestUndoLog = std::max<int>(m_report->longestUndoLog, p.UndoCount);
        if (open) {
            opened[static_cast<std::size_t>(p.ChoiceStep)] = true;
            m_nodes[static_cast<std::size_t>(index)].stepsMet.set(static_cast<std::size_t>(p.ChoiceStep));
        }
        if (open && w[Ctl::ComboBox].items.empty()) fault(FaultKind::EmptyStep, index, endAt(p));
        if (!open && !finished) fault(FaultKind::Stuck, index, endAt(p));
        if (finished && (p.ABlocksUsed != ABlockCount || p.BBlocksUsed != BBlockCount || p.CBlocksUsed != CBlockCount))
            fault(FaultKind::BlocksNotEight, index, endAt(p));
        if (p.ABlocksUsed > ABlockCount || p.BBlocksUsed > BBlockCount || p.CBlocksUsed > CBlockCount)
            fault(FaultKind::CounterPastRow, index, endAt(p));
        if (p.UndoCount >= UndoLogCapacity) fault(FaultKind::UndoLogFull, index, endAt(p));
        if (!(p.PlanA & p.PlanB).empty() || !(p.PlanA & p.PlanC).empty() || !(p.PlanB & p.PlanC).empty() ||
            shownTwice(w))
            fault(FaultKind::SubjectTwice, index, endAt(p));
        if (SubjectCount(p.PlanC) > static_cast<int>(PlanRowC.size())) fault(FaultKind::TooManyC, index, endAt(p));
        if (finished) {
            const bool known = std::any_of(m_report->plans.begin(), m_report->plans.end(), [&](const FinalPlan& f) {
                return f.a == p.PlanA && f.b == p.PlanB && f.c == p.PlanC;
            });
            if (!known) notePlan(index, p);
        }
    }

    // A new final plan, and the steps its path passed.
    void notePlan(int index, const PlanningState& p) {
        Path picks = pathTo(index);
        const bool yes = std::any_of(picks.begin(), picks.end(),
                                     [](const Action& a) { return a.threeLanguageAnswer == std::optional(true); });
        const std::bitset<StepCount>& met = m_nodes[static_cast<std::size_t>(index)].stepsMet;
        for (std::size_t k = 0; k < StepCount; ++k) {
            m_plansPassing[k] += met[k];
            m_yesPlansPassing[k] += met[k] && yes;
        }
        m_report->plans.push_back({p.PlanA, p.PlanB, p.PlanC, std::move(picks)});
    }

    static bool shownTwice(const MainWindowModel& w) {
        std::vector<TextView> shown;
        for (auto row :
             {std::span<const Ctl>(PlanRowA), std::span<const Ctl>(PlanRowB), std::span<const Ctl>(PlanRowC)})
            for (Ctl id : row)
                if (w[id].visible && !w[id].text.empty()) shown.push_back(w[id].text);
        std::sort(shown.begin(), shown.end());
        return std::adjacent_find(shown.begin(), shown.end()) != shown.end();
    }

    // What a pick did: a decided situation it ran into, and whether undo gives its plan back.
    void checkPick(int index, const Session& before, const Action& pick, const Session& after) {
        const DecidedCases& was = before.decidedCases();
        const DecidedCases& now = after.decidedCases();
        if (now.ManyHeldSciences && !was.ManyHeldSciences)
            fault(FaultKind::ManyHeldSciences, index, endAt(after.plan()), {pick});
        if (now.LanguageRuleFewCBlocks && !was.LanguageRuleFewCBlocks)
            fault(FaultKind::LanguageRuleFewCBlocks, index, endAt(after.plan()), {pick});
        if (now.PickWithoutBlock && !was.PickWithoutBlock)
            fault(FaultKind::PickWithoutBlock, index, endAt(after.plan()), {pick});
        if (after.plan().UndoCount <= before.plan().UndoCount) return;  // the pick wrote no record to undo
        Session undone = after;
        m_engine.FortrydPanelClick(undone);
        const PathEnd end = endAt(undone.plan());
        if (!undoGaveBack(before, std::move(undone)))
            fault(FaultKind::UndoNotBack, index, end, {pick, Action{Action::Kind::Undo, {}, {}}});
    }

    // What the pick gave, from the plan before and after it; a line that the engine reads
    // as no subject, or as one the pick does not place, gives nothing to note.
    void noteOption(const Session& before, const Action& pick, const Session& after) {
        const Step step = before.plan().ChoiceStep;
        SubjectIndex s = NoSubject;
        Level unusedLevel = LevelA;
        SubjectCodeOf(pick.text, stepRow(step).itemsWithLevel, s, unusedLevel);
        const PlanningState& was = before.plan();
        const PlanningState& now = after.plan();
        const std::array<SubjectSet, 3> rows{now.PlanA, now.PlanB, now.PlanC};
        const auto placed = std::find_if(rows.begin(), rows.end(), [s](SubjectSet r) { return r.contains(s); });
        if (placed == rows.end()) return;
        const auto level = static_cast<Level>(placed - rows.begin());
        auto& options = m_report->options;
        auto known = std::find_if(options.begin(), options.end(), [&](const Option& o) {
            return o.step == step && o.subject == s && o.level == level;
        });
        if (known == options.end()) known = options.insert(options.end(), Option{step, s, level, {}});
        const SubjectSet held = was.PlanA | was.PlanB | was.PlanC | SubjectSet{s};
        for (std::size_t k = 0; k < rows.size(); ++k) known->with[k] = known->with[k] | (rows[k] - held);
    }

    PathDialogs m_dialogs;
    ChoiceEngine m_engine;
    std::vector<Node> m_nodes;
    // For each step, the direction's final plans whose path passes it, and of those the ones with a yes.
    std::array<std::size_t, StepCount> m_plansPassing{}, m_yesPlansPassing{};
    Path m_prefix;
    DirectionReport* m_report = nullptr;
};

}  // namespace

Report exploreProfile(const SchoolProfile& profile) {
    return Walker(profile).run();
}

}  // namespace fagmosaik::explore
