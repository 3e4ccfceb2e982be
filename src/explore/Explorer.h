#pragma once
// Walks every session a pupil can reach with a school profile: every area,
// every direction its list offers, every item every step offers, undo at every
// point, and both answers of the three-language question. It runs the real
// engine on copies of the session, so it has no rules of its own; it keeps of
// each state only a compact key and the way it was reached, and picks made in
// another order meet in one state (Explorer.cpp says why that is sound). It reports
// each kind of fault with one shortest path that reaches it, the distinct final
// plans of each direction with one shortest pick sequence, and what the pupil
// holds before the first pick and can pick at each step. No Qt here.

#include "Path.h"
#include "WalkBound.h"
#include "engine/ChoiceEngine.h"
#include "engine/PlanningState.h"
#include "profile/SchoolProfile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fagmosaik::explore {

enum class FaultKind : std::uint8_t {
    // Errors: a pupil on this path is stuck or gets a wrong plan.
    EmptyStep,       // a step opens with an empty list
    Stuck,           // no step is open and the plan is not finished
    BlocksNotEight,  // a finished plan does not use exactly the eight blocks
    CounterPastRow,  // a block counter past its row
    UndoLogFull,     // the undo log past its capacity
    SubjectTwice,    // a subject at two levels, or shown twice
    TooManyC,        // more C subjects than the C row can show
    UndoNotBack,     // undo right after a pick does not give the plan back
    NotRepeatable,   // the clicks that reached a state once, clicked again, do not reach it
    TooLarge,        // the direction's walk past its bound (WalkBound)
    // Warnings: situations the rules leave open and this program decided.
    ManyHeldSciences,
    LanguageRuleFewCBlocks,
    PickWithoutBlock,
};
bool isError(FaultKind kind);

// Where a fault's path ends: the step open there, the blocks used in rows A, B and C, whether
// the plan holds a choice of the pupil's own (one that "Fortryd valg" takes back) or only what
// the direction and its open subject brought, and the free blocks of each row kept for a
// natural science still to be chosen or raised.
struct PathEnd {
    Step step = Step::Count;
    std::array<std::uint8_t, 3> blocksUsed{};
    bool pupilsChoices = false;
    std::array<std::uint8_t, 3> blocksReserved{};
};

struct Fault {
    FaultKind kind;
    Path path;  // from the start of the program: area, direction, picks, undo
    PathEnd end;
};

struct FinalPlan {
    SubjectSet a, b, c;
    Path picks;  // after the direction is chosen: the picks (and undos) that reach it
};

// What picking an offered item gives: its subject at the level the pick leaves it
// at, and the subjects that come into the plan with it (a third subject's
// natural sciences, Latin with the three-language option), by their level.
struct Option {
    Step step;
    SubjectIndex subject;
    Level level;
    std::array<SubjectSet, 3> with;  // [LevelA], [LevelB], [LevelC]
};

// Which pupils of a direction meet a step, judged by the final plans' paths (one
// shortest path for each plan).
enum class StepReach : std::uint8_t {
    SomePlans,       // some final plan's path does not pass it
    ThreeLanguages,  // only paths that answer yes to the three-language question pass it
    EveryPlan,       // every final plan's path passes it
};

struct DirectionReport {
    AreaIndex area = 0;
    Text areaCaption;  // as the area panel shows it
    Text direction;
    std::size_t states = 0;
    double seconds = 0;     // the walk's time
    std::size_t bytes = 0;  // about what the walk kept
    WalkLimit stoppedAt = WalkLimit::None;
    WalkUse use() const { return {states, seconds, bytes, stoppedAt}; }
    std::vector<FinalPlan> plans;  // distinct by their A, B and C sets, in the order found
    // The plan as choosing the direction leaves it, before any pick.
    SubjectSet startA, startB, startC;
    // One for each step, subject and level that some state offers, in the order found;
    // its "with" holds what came along on any path.
    std::vector<Option> options;
    int longestUndoLog = 0;
    std::vector<Step> stepsOpened;                 // in the order of the steps
    std::array<StepReach, StepCount> stepReach{};  // by Step
    std::vector<Fault> faults;                     // one shortest path for each kind that occurs
};

struct Report {
    std::vector<DirectionReport> directions;
    WalkBound bound;  // what each direction's walk was bounded by
};

// Told as the walk comes to each area (numbered from 0, with its caption as the
// area panel shows it), so that a tool can show progress on long work.
using AreaProgress = std::function<void(AreaIndex area, TextView caption)>;

// The verbs the walk clicks with. The walk of a school clicks the engine's own; a test hands
// in the engine's with a fault planted, to show that the walk of a faulty program ends with
// the fault and its way.
class WalkVerbs {
public:
    virtual ~WalkVerbs() = default;
    virtual void pick(const ChoiceEngine& engine, Session& session, const Text& item) const {
        engine.pick(session, item);
    }
    virtual void undo(const ChoiceEngine& engine, Session& session) const { engine.FortrydPanelClick(session); }
};

// Walks the whole profile. Every direction is walked from a freshly started program, and
// stops with a TooLarge fault at its bound. The largest school file at hand has a few
// thousand states a direction, the largest generated profiles a few hundred thousand.
Report exploreProfile(const SchoolProfile& profile, const AreaProgress& progress = {}, WalkBound bound = {},
                      const WalkVerbs& verbs = WalkVerbs{});

// The line a tool shows for an area as the walk comes to it.
std::string progressLine(AreaIndex area, TextView caption);

}  // namespace fagmosaik::explore
