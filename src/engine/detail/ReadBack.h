#pragma once
// The one place where the engine reads the window back. On this window colour
// carries meaning: a block edit's fill says free, reserved for a natural science
// or held, and yellow ink marks the block grid's row labels.

#include "EngineOnly.h"
#include "engine/MainWindowModel.h"

namespace fagmosaik::readback {

inline bool fillIs(const MainWindowModel& window, Ctl id, Colour colour) {
    return window[id].colour == colour;
}

inline bool inkIs(const MainWindowModel& window, Ctl id, Colour colour) {
    return window.effectiveFont(id).colour == colour;
}

}  // namespace fagmosaik::readback
