#pragma once
// What a screen reader says about each control of the main window: the
// engine's words (accessibleWords in engine/Queries.h) as Qt strings, so that
// every front end says the same.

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
