#pragma once
// The rules the random walk checks after every step, judged on what the window
// shows (Sight), never on the program's inner state:
// - no subject appears twice in the plan view (the placeholders of mandatory
//   choices, "2. Sprog", "Naturvidensk. fag" and "Kunstnerisk fag", are not subjects);
// - an enabled choice box offers no subject the plan holds at the offered level
//   or higher. An item "Name L" names its level; an item without one is offered
//   at the level of its step, read from the heading above the box (an artistic
//   subject and an extra C subject at C, a second language and a raised natural
//   science at B, an upgraded B subject to replace at A);
// - the instruction field shows some text;
// - Print is enabled exactly when the plan is finished: the choice box is
//   disabled and every field of the block band is used. Before a direction is
//   chosen (at the start and after an area click) the choice box is disabled
//   and the band is empty, and Print keeps the state it had, so it is not
//   judged in that state (a colour change there even shows the earlier plan again).
// And one rule about two moments: an undo right after a pick that was taken
// gives back the plan view and the choice box as they were before the pick.

#include "Sight.h"

#include <QStringList>

namespace randomwalk {

// The rules the sight breaks, one sentence each; empty when all hold.
QStringList brokenRules(const Sight& sight);

// How the sight after an undo differs from the one before the pick it took
// back; empty when the plan and the choice box are given back, and after the
// pick of an open third subject, which undo does not take back.
QString undoMismatch(const Sight& beforePick, const Sight& afterUndo);

}  // namespace randomwalk
