#include "Explorer.h"

#include "PathDialogs.h"
#include "engine/BlockRules.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "engine/Steps.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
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
    case FaultKind::NotRepeatable:
    case FaultKind::TooLarge:
        return true;
    case FaultKind::ManyHeldSciences:
    case FaultKind::LanguageRuleFewCBlocks:
    case FaultKind::PickWithoutBlock:
        return false;
    }
    return true;
}

namespace {

// Lists of texts that many states show alike (the offered lines, the block texts),
// each kept once and named by its number.
class TextLists {
public:
    std::uint32_t intern(std::vector<Text> texts) {
        const auto [at, added] = m_ids.try_emplace(std::move(texts), static_cast<std::uint32_t>(m_lists.size()));
        if (added) {
            m_lists.push_back(&at->first);
            m_bytes += 64 + at->first.capacity() * sizeof(Text);
            for (const Text& text : at->first) m_bytes += text.capacity() * sizeof(char32_t);
        }
        return at->second;
    }
    // About what the lists keep, for the walk's bound on memory.
    std::size_t bytes() const { return m_bytes; }
    const std::vector<Text>& operator[](std::uint32_t id) const { return *m_lists[id]; }

private:
    struct Hash {
        std::size_t operator()(const std::vector<Text>& texts) const {
            std::size_t h = texts.size();
            for (const Text& text : texts) h = h * 31 + std::hash<Text>{}(text);
            return h;
        }
    };
    std::unordered_map<std::vector<Text>, std::uint32_t, Hash> m_ids;
    std::vector<const std::vector<Text>*> m_lists;  // into m_ids, whose keys stay where they are
    std::size_t m_bytes = 0;
};

// Everything of a session that decides what the pupil can do next and what the
// plan and the block texts become, in fixed size: the subject sets, the counters,
// the step, the switches, the block holders, and the numbers of the block texts
// and of the offered lines. Texts the rules only write (memos, labels), fill
// colours and values that are set again before they are read are left out, so
// that paths to the same plan meet; so are the lines of a choice box that is off,
// since every step that turns it on fills it afresh. So is what the undo log holds
// beyond its length: no pick reads it, and undo right after a pick gives back the
// state before it (checked at every pick), one already walked; picks made in
// another order thus meet too, where they leave the blocks in the same places.
struct StateKey {
    static constexpr std::size_t SetCount = 12;
    std::array<std::uint64_t, SetCount + 3> words{};
    friend bool operator==(const StateKey&, const StateKey&) = default;

    std::uint32_t offeredLines() const { return static_cast<std::uint32_t>(words[SetCount + 2] >> 32); }
    std::size_t hash() const {
        std::uint64_t h = 0;
        for (std::uint64_t w : words) {
            h = (h ^ w) * 0x9E3779B97F4A7C15u;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

// The lines a session offers, as its key holds them: none while the choice box is off.
const std::vector<Text>& offeredLines(const Session& s) {
    static const std::vector<Text> none;
    const Control& box = s.window()[Ctl::ComboBox];
    return box.enabled ? box.items : none;
}

StateKey stateKey(const Session& s, TextLists& texts) {
    const PlanningState& p = s.plan();
    const MainWindowModel& w = s.window();
    StateKey key;
    std::size_t k = 0;
    for (SubjectSet set : {p.PlanA, p.PlanB, p.PlanC, p.DirectionSubjects, p.FixedArtSubject, p.DirectionSciences,
                           p.ChosenSubjects & p.heldSubjects(), p.ScienceChoiceList, p.HeldScienceOptions,
                           p.SciencesAboveC, p.UpgradedToB, p.UpgradedScience})
        key.words[k++] = set.bits();
    key.words[k++] =
        static_cast<std::uint64_t>(p.ABlocksUsed) | static_cast<std::uint64_t>(p.BBlocksUsed) << 8 |
        static_cast<std::uint64_t>(p.CBlocksUsed) << 16 | static_cast<std::uint64_t>(p.ChoiceStep) << 24 |
        static_cast<std::uint64_t>(p.BeginnerLanguageChosen) << 32 |
        static_cast<std::uint64_t>(p.LanguageAtAPlaced) << 33 |
        static_cast<std::uint64_t>(p.LanguageRuleApplied) << 34 | static_cast<std::uint64_t>(planFinished(s)) << 35 |
        static_cast<std::uint64_t>(w[Ctl::ComboBox].enabled) << 36 | static_cast<std::uint64_t>(p.UndoCount) << 40 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.DirectionItemCount)) << 48;
    // Six bits a holder: every subject's index is below 48, and no subject is 63.
    for (const auto& row : p.BlockHolders)
        for (SubjectIndex holder : row) key.words[k] = key.words[k] << 6 | std::min<unsigned>(holder, 63);
    ++k;
    std::vector<Text> blockTexts;
    for (const BlockSlot& block : BlockSlots) blockTexts.push_back(w[block.edit].text);
    const std::uint64_t offered = texts.intern(offeredLines(s));
    key.words[k] = texts.intern(std::move(blockTexts)) | offered << 32;
    return key;
}

class Walker {
public:
    Walker(const SchoolProfile& profile, const AreaProgress& progress, WalkBound bound, const WalkVerbs& verbs)
        : m_engine(profile, m_dialogs), m_verbs(verbs), m_progress(progress), m_bound(bound) {}

    Report run() {
        Report report;
        report.bound = m_bound;
        Session start;
        m_engine.FormCreate(start);
        for (AreaIndex area = 0; area < AreaCount; ++area) {
            Session inArea = start;
            m_engine.AreaPanelClick(inArea, area);
            const Text caption = inArea.window()[AreaPanels[area]].text;
            if (m_progress) m_progress(area, caption);
            for (const Text& direction : inArea.window()[Ctl::StudieretningComboBox].items) {
                if (direction.empty()) continue;  // an empty slot offered as a direction: the profile check says so
                report.directions.push_back(walkDirection(area, caption, inArea, direction));
            }
        }
        return report;
    }

private:
    // How a state was reached, and what its key is. The session itself is not kept:
    // it is clicked again from its parent's when the state is walked (sessionAt).
    struct Node {
        StateKey key;
        std::int32_t parent;        // -1 for the direction's first state
        std::uint16_t item;         // the picked line, by its place among the parent's offered lines; UndoItem for undo
        std::uint8_t answer;        // to the three-language question: Unasked, AnsweredNo or AnsweredYes
        std::uint8_t stepsMet = 0;  // the steps open on the way here, this state's included, by bit
        // Undo right after the pick that led here was seen to give back the parent, so
        // this state's undo needs no walk of its own.
        bool undoGivesBack = false;
        // Walked only for its undo: the state is known by another path, but the pick
        // that led here was not seen to be undone soundly, and undo here may lead elsewhere.
        bool onlyUndo = false;
    };
    static constexpr std::uint16_t UndoItem = 0xFFFF;
    static constexpr std::uint8_t Unasked = 0, AnsweredNo = 1, AnsweredYes = 2;
    static_assert(StepCount <= 8, "stepsMet holds a bit for each step");

    DirectionReport walkDirection(AreaIndex area, const Text& caption, const Session& inArea, const Text& direction) {
        DirectionReport report;
        report.area = area;
        report.areaCaption = caption;
        report.direction = direction;
        m_nodes.clear();
        m_seen.clear();
        m_plansPassing.fill(0);
        m_yesPlansPassing.fill(0);
        m_prefix = {Action{Action::Kind::Area, caption, {}}, Action{Action::Kind::Direction, direction, {}}};
        m_report = &report;
        m_ended = false;
        WalkMeter meter(m_bound);

        Session first = inArea;
        m_engine.chooseDirection(first, direction);
        report.startA = first.plan().PlanA;
        report.startB = first.plan().PlanB;
        report.startC = first.plan().PlanC;
        m_nodes.push_back({stateKey(first, m_texts), -1, UndoItem, Unasked});
        m_seen.insert(0);
        m_path.assign(1, std::move(first));
        m_pathNodes.assign(1, 0);
        std::vector<bool> opened(StepCount);

        // Breadth first, so the first path found to anything is a shortest one: the
        // nodes are walked in the order they were found.
        for (std::size_t index = 0; index < m_nodes.size() && !m_ended; ++index) {
            const Session* at = sessionAt(index);
            if (!at) break;
            if (meter.past(report.states, bytesKept())) {
                // Told at the state the walk stopped at, which a pupil can reach.
                fault(FaultKind::TooLarge, index, endAt(*at));
                break;
            }
            const Session& s = *at;
            const bool onlyUndo = m_nodes[index].onlyUndo;
            if (s.window()[Ctl::ComboBox].enabled) {
                const auto step = static_cast<std::size_t>(s.plan().ChoiceStep);
                opened[step] = true;
                m_nodes[index].stepsMet |= static_cast<std::uint8_t>(1u << step);
            }
            if (!onlyUndo) {
                ++report.states;
                check(index, s);
            }
            if (!onlyUndo && s.window()[Ctl::ComboBox].enabled) {
                const auto& items = s.window()[Ctl::ComboBox].items;
                for (std::size_t item = 0; item < items.size(); ++item) {
                    for (bool answer : {false, true}) {
                        Session t = s;
                        m_dialogs.threeLanguageAnswer = answer;
                        m_dialogs.asked = false;
                        m_verbs.pick(m_engine, t, items[item]);
                        const bool asked = m_dialogs.asked;
                        Action pick{Action::Kind::Pick, items[item], asked ? std::optional(answer) : std::nullopt};
                        noteDecidedCases(index, s, pick, t);
                        noteOption(s, pick, t);
                        const StateKey key = stateKey(t, m_texts);
                        const bool canUndo = undoable(t);
                        const bool givesBack = undoGivesBack(index, s, pick, std::move(t));
                        reached(key, canUndo, index, static_cast<std::uint16_t>(item),
                                !asked   ? Unasked
                                : answer ? AnsweredYes
                                         : AnsweredNo,
                                givesBack);
                        if (!asked) break;  // the other answer leads nowhere else
                    }
                }
            }
            if (undoable(s) && !m_nodes[index].undoGivesBack && !m_ended) {
                Session t = s;
                m_verbs.undo(m_engine, t);
                reached(stateKey(t, m_texts), undoable(t), index, UndoItem, Unasked, false);
            }
        }
        const WalkUse use = meter.use();
        report.seconds = use.seconds;
        report.bytes = use.bytes;
        report.stoppedAt = use.stoppedAt;
        for (std::size_t k = 0; k < opened.size(); ++k) {
            if (opened[k]) report.stepsOpened.push_back(static_cast<Step>(k));
            const std::size_t passing = m_plansPassing[k];
            report.stepReach[k] = !report.plans.empty() && passing == report.plans.size() ? StepReach::EveryPlan
                                  : passing > 0 && m_yesPlansPassing[k] == passing        ? StepReach::ThreeLanguages
                                                                                          : StepReach::SomePlans;
        }
        return report;
    }

    bool undoable(const Session& s) const { return s.plan().UndoCount > 0 && s.settings().PlanOnScreen; }

    // Notes a session reached from a node, by its key: a new state, or, where its state
    // is known by another path but undo there was not seen to lead back, a node walked
    // only for that undo, which may lead where undo from the known state does not.
    void reached(const StateKey& key, bool undoable, std::size_t parent, std::uint16_t item, std::uint8_t answer,
                 bool undoGivesBack) {
        m_nodes.push_back(
            {key, static_cast<std::int32_t>(parent), item, answer, m_nodes[parent].stepsMet, undoGivesBack});
        if (m_seen.insert(static_cast<std::uint32_t>(m_nodes.size() - 1)).second) return;
        if (!undoGivesBack && undoable) {
            m_nodes.back().onlyUndo = true;
            return;
        }
        m_nodes.pop_back();
    }

    // About what the walk of the direction keeps: its nodes, the set of their keys, and the
    // texts the keys name.
    std::size_t bytesKept() const {
        return m_nodes.capacity() * sizeof(Node) + m_seen.bucket_count() * sizeof(void*) +
               m_seen.size() * (sizeof(std::uint32_t) + 2 * sizeof(void*)) + m_texts.bytes();
    }

    // The session of a node, clicked from the sessions of its forebears. Those of the
    // last node asked for are kept, one for each step of its path: the walk asks for
    // the nodes in the order they were found, so the next one's parent is mostly kept,
    // and only the sessions of one path are ever held. None, with a fault, where the
    // clicks that reached the node once do not reach it again: the program answered the
    // same clicks in two ways, and the walk cannot go on.
    const Session* sessionAt(std::size_t index) {
        m_chain.clear();
        for (auto k = static_cast<std::int32_t>(index); k >= 0; k = m_nodes[static_cast<std::size_t>(k)].parent)
            m_chain.push_back(static_cast<std::size_t>(k));
        std::reverse(m_chain.begin(), m_chain.end());
        std::size_t kept = 1;  // the direction's first state is always kept
        while (kept < m_chain.size() && kept < m_pathNodes.size() && m_pathNodes[kept] == m_chain[kept]) ++kept;
        m_path.resize(m_chain.size());
        m_pathNodes.resize(m_chain.size());
        for (std::size_t k = kept; k < m_chain.size(); ++k) {
            m_path[k] = m_path[k - 1];
            const Node& node = m_nodes[m_chain[k]];
            if (node.item == UndoItem) {
                m_verbs.undo(m_engine, m_path[k]);
            } else {
                // The lines were checked against the parent's when it was clicked.
                m_dialogs.threeLanguageAnswer = node.answer == AnsweredYes;
                m_verbs.pick(m_engine, m_path[k], m_path[k].window()[Ctl::ComboBox].items[node.item]);
            }
            if (offeredLines(m_path[k]) != m_texts[node.key.offeredLines()]) {
                m_pathNodes.resize(k);  // the sessions from here on are not the nodes'
                m_path.resize(k);
                fault(FaultKind::NotRepeatable, m_chain[k], PathEnd{});
                return nullptr;
            }
            m_pathNodes[k] = m_chain[k];
        }
        return &m_path.back();
    }

    Action actionOf(const Node& node) const {
        if (node.item == UndoItem) return {Action::Kind::Undo, {}, {}};
        const Text& line = m_texts[m_nodes[static_cast<std::size_t>(node.parent)].key.offeredLines()][node.item];
        return {Action::Kind::Pick, line,
                node.answer == Unasked ? std::nullopt : std::optional(node.answer == AnsweredYes)};
    }

    Path pathTo(std::size_t index) const {
        Path path;
        for (auto k = static_cast<std::int32_t>(index); k > 0; k = m_nodes[static_cast<std::size_t>(k)].parent)
            path.push_back(actionOf(m_nodes[static_cast<std::size_t>(k)]));
        std::reverse(path.begin(), path.end());
        return path;
    }

    static PathEnd endAt(const Session& s) {
        const PlanningState& p = s.plan();
        PathEnd end{p.ChoiceStep, {p.ABlocksUsed, p.BBlocksUsed, p.CBlocksUsed}, p.UndoCount > 0, {}};
        for (const BlockSlot& slot : BlockSlots)
            if (blockMeaning(s, slot).use == BlockUse::ReservedForScience)
                ++end.blocksReserved[static_cast<std::size_t>(slot.row)];
        return end;
    }

    // Notes a fault of a kind once per direction: the first found is on a shortest path.
    void fault(FaultKind kind, std::size_t index, const PathEnd& end, std::initializer_list<Action> more = {}) {
        // After a faulty undo or clicks answered in two ways, what follows is not the pupil's:
        // the walk of the direction ends there, with that fault's way.
        if (kind == FaultKind::UndoNotBack || kind == FaultKind::NotRepeatable) m_ended = true;
        auto& faults = m_report->faults;
        if (std::any_of(faults.begin(), faults.end(), [kind](const Fault& f) { return f.kind == kind; })) return;
        Path path = m_prefix;
        for (Action& a : pathTo(index)) path.push_back(std::move(a));
        path.insert(path.end(), more.begin(), more.end());
        faults.push_back({kind, std::move(path), end});
    }

    void check(std::size_t index, const Session& s) {
        const PlanningState& p = s.plan();
        const MainWindowModel& w = s.window();
        const bool open = w[Ctl::ComboBox].enabled;
        const bool finished = planFinished(s);
        m_report->longestUndoLog = std::max<int>(m_report->longestUndoLog, p.UndoCount);
        if (open && w[Ctl::ComboBox].items.empty()) fault(FaultKind::EmptyStep, index, endAt(s));
        if (!open && !finished) fault(FaultKind::Stuck, index, endAt(s));
        if (finished && (p.ABlocksUsed != ABlockCount || p.BBlocksUsed != BBlockCount || p.CBlocksUsed != CBlockCount))
            fault(FaultKind::BlocksNotEight, index, endAt(s));
        if (p.ABlocksUsed > ABlockCount || p.BBlocksUsed > BBlockCount || p.CBlocksUsed > CBlockCount)
            fault(FaultKind::CounterPastRow, index, endAt(s));
        if (p.UndoCount >= UndoLogCapacity) fault(FaultKind::UndoLogFull, index, endAt(s));
        if (!(p.PlanA & p.PlanB).empty() || !(p.PlanA & p.PlanC).empty() || !(p.PlanB & p.PlanC).empty() ||
            shownTwice(w))
            fault(FaultKind::SubjectTwice, index, endAt(s));
        if (SubjectCount(p.PlanC) > static_cast<int>(PlanRowC.size())) fault(FaultKind::TooManyC, index, endAt(s));
        if (finished) {
            const bool known = std::any_of(m_report->plans.begin(), m_report->plans.end(), [&](const FinalPlan& f) {
                return f.a == p.PlanA && f.b == p.PlanB && f.c == p.PlanC;
            });
            if (!known) notePlan(index, p);
        }
    }

    // A new final plan, and the steps its path passed.
    void notePlan(std::size_t index, const PlanningState& p) {
        Path picks = pathTo(index);
        const bool yes = std::any_of(picks.begin(), picks.end(),
                                     [](const Action& a) { return a.threeLanguageAnswer == std::optional(true); });
        const std::uint8_t met = m_nodes[index].stepsMet;
        for (std::size_t k = 0; k < StepCount; ++k) {
            const bool passed = (met >> k) & 1u;
            m_plansPassing[k] += passed;
            m_yesPlansPassing[k] += passed && yes;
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

    // A situation the rules leave open that a pick ran into.
    void noteDecidedCases(std::size_t index, const Session& before, const Action& pick, const Session& after) {
        const DecidedCases& was = before.decidedCases();
        const DecidedCases& now = after.decidedCases();
        if (now.ManyHeldSciences && !was.ManyHeldSciences)
            fault(FaultKind::ManyHeldSciences, index, endAt(after), {pick});
        if (now.LanguageRuleFewCBlocks && !was.LanguageRuleFewCBlocks)
            fault(FaultKind::LanguageRuleFewCBlocks, index, endAt(after), {pick});
        if (now.PickWithoutBlock && !was.PickWithoutBlock)
            fault(FaultKind::PickWithoutBlock, index, endAt(after), {pick});
    }

    // Whether undo right after a pick gives back the session before it; a fault where it
    // does not. False also where the pick wrote no record to undo.
    bool undoGivesBack(std::size_t index, const Session& before, const Action& pick, Session after) {
        if (after.plan().UndoCount <= before.plan().UndoCount) return false;
        m_verbs.undo(m_engine, after);
        const PathEnd end = endAt(after);
        if (undoGaveBack(before, std::move(after))) return true;
        fault(FaultKind::UndoNotBack, index, end, {pick, Action{Action::Kind::Undo, {}, {}}});
        return false;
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
        const SubjectSet held = was.heldSubjects() | SubjectSet{s};
        for (std::size_t k = 0; k < rows.size(); ++k) known->with[k] = known->with[k] | (rows[k] - held);
    }

    struct SeenHash {
        const std::vector<Node>* nodes;
        std::size_t operator()(std::uint32_t k) const { return (*nodes)[k].key.hash(); }
    };
    struct SeenEqual {
        const std::vector<Node>* nodes;
        bool operator()(std::uint32_t a, std::uint32_t b) const { return (*nodes)[a].key == (*nodes)[b].key; }
    };

    PathDialogs m_dialogs;
    ChoiceEngine m_engine;
    const WalkVerbs& m_verbs;
    const AreaProgress& m_progress;
    const WalkBound m_bound;
    TextLists m_texts;
    // The direction's nodes in the order found, and its states by their key.
    std::vector<Node> m_nodes;
    std::unordered_set<std::uint32_t, SeenHash, SeenEqual> m_seen{0, SeenHash{&m_nodes}, SeenEqual{&m_nodes}};
    // The sessions along the path of the node last walked, and those nodes (sessionAt).
    std::vector<Session> m_path;
    std::vector<std::size_t> m_pathNodes, m_chain;
    // For each step, the direction's final plans whose path passes it, and of those the ones with a yes.
    std::array<std::size_t, StepCount> m_plansPassing{}, m_yesPlansPassing{};
    Path m_prefix;
    DirectionReport* m_report = nullptr;
    bool m_ended = false;  // the direction's walk ended at a fault of the program
};

}  // namespace

Report exploreProfile(const SchoolProfile& profile, const AreaProgress& progress, WalkBound bound,
                      const WalkVerbs& verbs) {
    return Walker(profile, progress, bound, verbs).run();
}

std::string progressLine(AreaIndex area, TextView caption) {
    return "Gennemgår område " + std::to_string(area + 1) + " af " + std::to_string(AreaCount) + ": " +
           toUtf8(caption) + " …";
}

}  // namespace fagmosaik::explore
