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

// The lists of lines that many states offer alike, each kept once and named by its number.
class TextLists {
public:
    std::uint32_t intern(const std::vector<Text>& texts) {
        if (const auto known = m_ids.find(texts); known != m_ids.end()) return known->second;
        const auto at = m_ids.emplace(texts, static_cast<std::uint32_t>(m_lists.size())).first;
        m_lists.push_back(&at->first);
        m_bytes += 64 + at->first.capacity() * sizeof(Text);
        for (const Text& text : at->first) m_bytes += text.capacity() * sizeof(char32_t);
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
// plan becomes, in fixed size: the subject sets, the counters, the step, the
// switches and the number of the offered lines. Texts the rules only write (memos,
// labels), fill colours and values that are set again before they are read are left
// out, so that paths to the same plan meet; so are the lines of a choice box that is
// off, since every step that turns it on fills it afresh. So is what the undo log
// holds beyond its length: no pick reads it, and undo right after a pick gives back
// the state before it (checked at every pick), one already walked.
//
// So are which subject holds which choice block and which subjects are marked as the
// pupil's own: picks of the same plan made in another order charge other blocks for each
// subject (the three-language rule hands the B block to the subject of the last C block),
// and a subject that the three-language option sends back to C loses its mark. The engine
// reads holders and block texts only to show them and in that rule, which writes holders
// and texts again, and the marks only to show and print them and in undo, which puts back
// the mark its record holds; no offer, plan, counter or step reads either. Two sessions
// that differ only there thus offer the same lines and reach the same plans, faults and
// options by the same picks, and undo after each pick, which gives back the blocks the
// pick took (the last of each row) and the marks it changed, is proven on the one of
// them the walk holds.
struct StateKey {
    static constexpr std::size_t SetCount = 11;
    std::array<std::uint64_t, SetCount + 2> words{};
    friend bool operator==(const StateKey&, const StateKey&) = default;

    std::uint32_t offeredLines() const { return static_cast<std::uint32_t>(words[SetCount + 1]); }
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
    StateKey key;
    std::size_t k = 0;
    for (SubjectSet set :
         {p.PlanA, p.PlanB, p.PlanC, p.DirectionSubjects, p.FixedArtSubject, p.DirectionSciences, p.ScienceChoiceList,
          p.HeldScienceOptions, p.SciencesAboveC, p.UpgradedToB, p.UpgradedScience})
        key.words[k++] = set.bits();
    key.words[k++] = static_cast<std::uint64_t>(p.ABlocksUsed) | static_cast<std::uint64_t>(p.BBlocksUsed) << 8 |
                     static_cast<std::uint64_t>(p.CBlocksUsed) << 16 | static_cast<std::uint64_t>(p.ChoiceStep) << 24 |
                     static_cast<std::uint64_t>(p.BeginnerLanguageChosen) << 32 |
                     static_cast<std::uint64_t>(p.LanguageAtAPlaced) << 33 |
                     static_cast<std::uint64_t>(p.LanguageRuleApplied) << 34 |
                     static_cast<std::uint64_t>(planFinished(s)) << 35 |
                     static_cast<std::uint64_t>(s.window()[Ctl::ComboBox].enabled) << 36 |
                     static_cast<std::uint64_t>(p.UndoCount) << 40 |
                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.DirectionItemCount)) << 48;
    key.words[k] = texts.intern(offeredLines(s));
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
    // a new state is checked when it is reached, and its session clicked again from its
    // parent's when the state is walked on (sessionAt), if anything leads on from it.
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
        // Something leads on from here: a line to pick, or an undo to walk.
        bool leadsOn = false;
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
        m_plansSeen.clear();
        m_plansPassing.fill(0);
        m_yesPlansPassing.fill(0);
        m_prefix = {Action{Action::Kind::Area, caption, {}}, Action{Action::Kind::Direction, direction, {}}};
        m_report = &report;
        m_ended = false;
        m_meter = WalkMeter(m_bound);
        m_opened.fill(false);

        Session first = inArea;
        m_engine.chooseDirection(first, direction);
        report.startA = first.plan().PlanA;
        report.startB = first.plan().PlanB;
        report.startC = first.plan().PlanC;
        push({stateKey(first, m_texts), -1, UndoItem, Unasked}, first);
        m_seen.insert(0);
        reachedNew(first);
        m_path.assign(1, std::move(first));
        m_pathNodes.assign(1, 0);

        // Breadth first, so the first path found to anything is a shortest one: the
        // nodes are walked in the order they were found.
        for (std::size_t index = 0; index < m_nodes.size() && !m_ended; ++index) {
            if (!m_nodes[index].leadsOn) continue;
            const Session* at = sessionAt(index);
            if (!at) break;
            const Session& s = *at;
            // Each pick is tried on m_child, which undo right after it gives back as s: it is
            // assigned s afresh only where it did not.
            m_child = s;
            if (!m_nodes[index].onlyUndo && s.window()[Ctl::ComboBox].enabled) {
                const auto& items = s.window()[Ctl::ComboBox].items;
                for (std::size_t item = 0; item < items.size() && !m_ended; ++item) {
                    for (bool answer : {false, true}) {
                        Session& t = m_child;
                        m_dialogs.threeLanguageAnswer = answer;
                        m_dialogs.asked = false;
                        m_verbs.pick(m_engine, t, items[item]);
                        const bool asked = m_dialogs.asked;
                        Action pick{Action::Kind::Pick, items[item], asked ? std::optional(answer) : std::nullopt};
                        noteDecidedCases(index, s, pick, t);
                        noteOption(s, pick, t);
                        const bool canUndo = undoable(t);
                        const bool added = reached(t, index, static_cast<std::uint16_t>(item),
                                                   !asked   ? Unasked
                                                   : answer ? AnsweredYes
                                                            : AnsweredNo);
                        const bool givesBack = !m_ended && undoGivesBack(index, s, pick, t);
                        settle(added, canUndo, givesBack);
                        if (!givesBack) t = s;
                        if (m_ended) break;
                        if (!asked) break;  // the other answer leads nowhere else
                    }
                }
            }
            if (undoable(s) && !m_nodes[index].undoGivesBack && !m_ended) {
                m_verbs.undo(m_engine, m_child);
                const bool canUndo = undoable(m_child);
                settle(reached(m_child, index, UndoItem, Unasked), canUndo, false);
            }
        }
        const WalkUse use = m_meter.use();
        report.seconds = use.seconds;
        report.bytes = use.bytes;
        report.stoppedAt = use.stoppedAt;
        for (std::size_t k = 0; k < StepCount; ++k) {
            if (m_opened[k]) report.stepsOpened.push_back(static_cast<Step>(k));
            const std::size_t passing = m_plansPassing[k];
            report.stepReach[k] = !report.plans.empty() && passing == report.plans.size() ? StepReach::EveryPlan
                                  : passing > 0 && m_yesPlansPassing[k] == passing        ? StepReach::ThreeLanguages
                                                                                          : StepReach::SomePlans;
        }
        return report;
    }

    bool undoable(const Session& s) const { return s.plan().UndoCount > 0 && s.settings().PlanOnScreen; }

    // Appends the node of a session reached from `parent`; true where its state is new, which
    // is then counted and checked at once. settle() then says whether the node stays.
    bool reached(const Session& t, std::size_t parent, std::uint16_t item, std::uint8_t answer) {
        push({stateKey(t, m_texts), static_cast<std::int32_t>(parent), item, answer, m_nodes[parent].stepsMet}, t);
        if (!m_seen.insert(static_cast<std::uint32_t>(m_nodes.size() - 1)).second) return false;
        reachedNew(t);
        return true;
    }

    // Appends the node of a session, with the step open there among the steps met.
    void push(Node node, const Session& t) {
        if (t.window()[Ctl::ComboBox].enabled) {
            const auto step = static_cast<std::size_t>(t.plan().ChoiceStep);
            m_opened[step] = true;
            node.stepsMet |= static_cast<std::uint8_t>(1u << step);
        }
        m_nodes.push_back(node);
    }

    // Counts and checks the state of the last node, or stops the walk at it, where the walk
    // is past its bound (told there, at a state a pupil can reach).
    void reachedNew(const Session& t) {
        const std::size_t index = m_nodes.size() - 1;
        if (m_meter.past(m_report->states, bytesKept())) {
            fault(FaultKind::TooLarge, index, endAt(t));
            m_ended = true;
            return;
        }
        ++m_report->states;
        check(index, t);
        m_nodes.back().leadsOn = t.window()[Ctl::ComboBox].enabled && !t.window()[Ctl::ComboBox].items.empty();
    }

    // Keeps the last node or drops it, once it is known whether undo right after the step
    // that reached it gave back its parent. A new state stays; a known one stays, walked only
    // for its undo, where that undo was not seen to lead back, and may lead where undo from
    // the known state does not.
    void settle(bool added, bool canUndo, bool undoGivesBack) {
        Node& node = m_nodes.back();
        node.undoGivesBack = undoGivesBack;
        if (added) {
            node.leadsOn = node.leadsOn || (canUndo && !undoGivesBack);
            return;
        }
        if (!undoGivesBack && canUndo) {
            node.onlyUndo = true;
            node.leadsOn = true;
            return;
        }
        m_nodes.pop_back();
    }

    // About what the walk of the direction keeps: its nodes, the set of their keys, the
    // texts the keys name and the set of final plans.
    std::size_t bytesKept() const {
        return m_nodes.capacity() * sizeof(Node) + m_seen.bucket_count() * sizeof(void*) +
               m_seen.size() * (sizeof(std::uint32_t) + 2 * sizeof(void*)) + m_texts.bytes() +
               m_plansSeen.bucket_count() * sizeof(void*) + m_plansSeen.size() * (sizeof(PlanBits) + 2 * sizeof(void*));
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
        if (finished && m_plansSeen.insert({p.PlanA.bits(), p.PlanB.bits(), p.PlanC.bits()}).second) notePlan(index, p);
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

    // Whether undo right after a pick gives back the session before it, as undoGaveBack says,
    // which then leaves `after` equal to `before`; a fault where it does not. False also where
    // the pick wrote no record to undo.
    bool undoGivesBack(std::size_t index, const Session& before, const Action& pick, Session& after) {
        if (after.plan().UndoCount <= before.plan().UndoCount) return false;
        m_verbs.undo(m_engine, after);
        const PathEnd end = endAt(after);
        if (undoGaveBack(before, after)) return true;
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

    using PlanBits = std::array<std::uint64_t, 3>;  // A, B and C
    struct PlanHash {
        std::size_t operator()(const PlanBits& plan) const {
            return static_cast<std::size_t>((plan[0] * 0x9E3779B97F4A7C15u ^ plan[1]) * 0x9E3779B97F4A7C15u ^ plan[2]);
        }
    };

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
    WalkMeter m_meter{{}};
    std::array<bool, StepCount> m_opened{};  // the steps some state of the direction opens
    // The session the picks and the undo of the node walked are tried on.
    Session m_child;
    // The sessions along the path of the node last walked, and those nodes (sessionAt).
    std::vector<Session> m_path;
    std::vector<std::size_t> m_pathNodes, m_chain;
    // The direction's final plans found so far (m_report->plans), by their subject sets.
    std::unordered_set<PlanBits, PlanHash> m_plansSeen;
    // For each step, the direction's final plans whose path passes it, and of those the ones with a yes.
    std::array<std::size_t, StepCount> m_plansPassing{}, m_yesPlansPassing{};
    Path m_prefix;
    DirectionReport* m_report = nullptr;
    bool m_ended = false;  // the direction's walk ended: at its bound, or at a fault of the program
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
