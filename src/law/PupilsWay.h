#pragma once
// The pupil's way under today's rules, one pick at a time: after the area and the
// direction, the steps the direction leaves open and the pupil's elective slots, in the
// order of the rules' "The pupil's way" (LegalPlans.h names them). A step offers exactly
// the items after which a legal final plan (the law and the school's requirements) can
// still be reached; each item it leaves out carries its reason in Danish, with the rule's
// paragraph, so that a pupil is never stranded and never ends with a plan the law forbids.

#include "LegalPlans.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fagmosaik::law {

namespace way {
struct State;
}

// Where the way stands: the step and, for an open level or an elective slot, its number.
struct WayPosition {
    WayStep step = WayStep::OpenLevel;
    std::size_t index = 0;  // the open subject's or the slot's number; 0 for the other steps
    friend bool operator==(const WayPosition&, const WayPosition&) = default;
};

// An item of the current step.
struct WayOffer {
    SubjectIndex subject = 0;
    Level level = LevelC;
    bool offered = false;
    // For an item left out: the rule that keeps it out, none where only the school's own
    // requirements do or the way would end with nothing to choose.
    std::optional<Rule> rule;
    // For an item left out: "Kemi A er ikke med: ... (bekendtgørelsens § 13, stk. 1)".
    std::string reason;
};

// A pick the pupil made, at the step that asked for it.
struct WayPick {
    WayPosition at;
    SubjectIndex subject = 0;
    Level level = LevelC;
};

class PupilsWay {
public:
    // The way of the direction (an index of profile.directions) before its first pick. The
    // profile must outlive the way and its copies; copies share what the look-ahead learnt.
    PupilsWay(const TodaysProfile& profile, std::size_t direction);
    PupilsWay(const PupilsWay&);
    PupilsWay(PupilsWay&&) noexcept;
    PupilsWay& operator=(const PupilsWay&);
    PupilsWay& operator=(PupilsWay&&) noexcept;
    ~PupilsWay();

    const TodaysProfile& profile() const;
    std::size_t direction() const;
    // The step that asks the pupil now; none when the way is finished.
    std::optional<WayPosition> step() const;
    // The items of the current step in the profile's order; an item the plan holds already
    // at its level is not listed. Empty when the way is finished.
    std::vector<WayOffer> offers() const;
    // Picks an offered item of the current step and moves on to the next step that asks
    // something (the science step asks again until its rule is met). False, and nothing
    // changes, for an item that is not offered.
    bool pick(SubjectIndex subject, Level level);
    // Takes back the last pick; false when there is none.
    bool undo();
    bool finished() const;
    // The picks so far, the first first.
    std::vector<WayPick> picks() const;
    // The plan as it stands: the mandatory subjects, the direction's and the pupil's picks.
    const LawPlan& plan() const;

    friend bool operator==(const PupilsWay& a, const PupilsWay& b);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;     // the direction's steps and the memo of its walk
    std::vector<way::State> m_states;     // the start, then the way after each pick; each settled
};

}  // namespace fagmosaik::law
