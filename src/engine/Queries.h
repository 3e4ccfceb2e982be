#pragma once
// What a session means, as plain data, for any front end: whether the plan is
// finished, what each block stands for, what a screen reader says about each
// control, and what undo gives back. All of it is read from what the engine
// wrote, never decoded from colours, so no colour or font setting changes it.

#include "BlockSlots.h"
#include "Session.h"

namespace fagmosaik {

// Every choice is made and the plan can be printed.
bool planFinished(const Session& session);

// The field that tells the pupil what to do next; a screen reader is told when it changes.
Ctl instructionField();
// The group that shows the plan; a front end shows it when the plan is finished.
Ctl planGroup();

enum class BlockUse : std::uint8_t {
    Free,
    ReservedForScience,  // kept free for a natural science still to be chosen or raised
    DirectionSubject,
    Science,
    Elective,
    Unmarked,  // held, by a subject whose block carries no colour of its own
};

struct BlockMeaning {
    BlockSlot slot;
    BlockUse use;
    SubjectIndex holder;  // NoSubject while the block is free or reserved
    friend bool operator==(const BlockMeaning&, const BlockMeaning&) = default;
};

BlockMeaning blockMeaning(const Session& session, const BlockSlot& slot);

// A control's accessible name, and a description where colour says more than the text.
struct AccessibleWords {
    Text name;
    Text description;
    friend bool operator==(const AccessibleWords&, const AccessibleWords&) = default;
};

AccessibleWords accessibleWords(const Session& session, Ctl id);

// Whether undo, run right after a pick on `before`, gave back the session as it
// was: all of it but what undo leaves as it is on purpose. Those are values the
// steps set again before they read them (the level of the last picked line, the
// languages last offered), an undone new subject kept among the own choices
// where it shows nowhere, the block explanation, the switches that colour
// direction and science blocks, the fill colours of the blocks, and the notes
// of the situations the rules leave open, which record that a pick met them. Those are
// taken from `before` into afterUndo first, so that afterUndo is `before` again where the
// answer is yes: a walk can go on picking from it without a copy.
bool undoGaveBack(const Session& before, Session& afterUndo);

}  // namespace fagmosaik
