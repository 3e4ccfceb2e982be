#pragma once
// What a screen reader says about each control of the main window: a name,
// and, where colour carries meaning on screen, a description that says it in
// words ("studieretningsfag", "naturvidenskabeligt fag", "ledig"). It is taken
// from the session as shown, so it follows every change the engine writes.

#include "engine/Session.h"

#include <QString>

namespace fagmosaik {

struct AccessibleText {
    QString name;
    QString description;
    friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

AccessibleText accessibleTextOf(const Session& session, Ctl id);

}  // namespace fagmosaik
