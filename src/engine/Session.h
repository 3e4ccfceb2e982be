#pragma once
// One pupil's session as a plain value: the planning state, what the main
// window shows, the colour settings and the switches of the menu. The engine's
// handlers act on it (ChoiceEngine.h); everything else only reads it, through
// the accessors here and the queries of Queries.h. Copying a
// session copies its texts and nothing else, so a session can be copied, changed
// and compared freely: the exploration of a profile and "Vis i planen" rely on it.

#include "Colours.h"
#include "MainWindowModel.h"
#include "PlanningState.h"
#include "law/PupilsWay.h"

#include <optional>

namespace fagmosaik {

// Colour settings that the plan and block views paint with.
struct Appearance {
    Colour DirectionSubjectColour = 0;
    Colour ElectiveTextColour = 0;
    Colour ChoiceLabelColour = 0;
    Colour ScienceSubjectColour = 0;
    Colour ElectiveBlockColour = 0;
    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// The switches and texts that last until the program ends.
struct SessionSettings {
    Text ScrambledSchoolName;
    // Under today's rules the name as the profile writes it; such a profile is read at
    // run time, so there is no compiled-in name to hide.
    Text SchoolName;
    bool BlockViewShown = false;
    bool NameOnPrintout = false;
    bool NameAtTop = false;
    Text NameBoxCaption;
    Text NameBoxPrompt;
    // Blocks of direction subjects and of natural sciences get their own colours
    // until the first elective is picked.
    bool ColourDirectionBlocks = true;
    bool ColourScienceBlocks = true;
    // False between an area click and the next direction choice: the plan in the
    // state is then no longer the one on screen, so undo refuses.
    bool PlanOnScreen = false;
    friend bool operator==(const SessionSettings&, const SessionSettings&) = default;
};

// Situations the rules leave open and this program decided, noted when they
// occur so that the profile checker can warn a school whose offer reaches them.
// They change nothing of what the pupil sees.
struct DecidedCases {
    bool ManyHeldSciences = false;        // three sciences held at the science step: on to the upgrade check
    bool LanguageRuleFewCBlocks = false;  // the three-language block rule with fewer than two C blocks used
    bool PickWithoutBlock = false;        // a pick that costs blocks, made when none was free
    friend bool operator==(const DecidedCases&, const DecidedCases&) = default;
};

class ChoiceSteps;

class Session {
public:
    // The window's design state, before the program's start-up ran, for a profile that
    // follows the rules.
    explicit Session(RuleSet rules = RuleSet::Reform2005) : m_window(rules), m_rules(rules) {}

    RuleSet rules() const { return m_rules; }
    // Under today's rules, the pupil's way once a direction is chosen; none before, and
    // none under the 2005 rules, whose plan is plan().
    const std::optional<law::PupilsWay>& way() const { return m_way; }

    const MainWindowModel& window() const { return m_window; }
    const PlanningState& plan() const { return m_state; }
    const Appearance& colours() const { return m_colours; }
    const SessionSettings& settings() const { return m_settings; }
    const DecidedCases& decidedCases() const { return m_decided; }

    // The school's name as the title and the printout show it.
    Text schoolName() const;
    // Whether a person can type into the control: a combo box, or an edit that is not read-only.
    bool takesTyping(Ctl id) const;
    // What a person typed into a field they can edit (takesTyping). Any other
    // control is refused (an assertion in a debug build).
    void setUserText(Ctl id, Text text);

    friend bool operator==(const Session&, const Session&) = default;

private:
    friend class ChoiceSteps;
    // Compares with what undo leaves as it is taken out (Queries.h).
    friend bool undoGaveBack(const Session& before, Session& afterUndo);

    PlanningState m_state;
    MainWindowModel m_window;
    Appearance m_colours;
    SessionSettings m_settings;
    DecidedCases m_decided;
    RuleSet m_rules;
    std::optional<law::PupilsWay> m_way;
};

}  // namespace fagmosaik
