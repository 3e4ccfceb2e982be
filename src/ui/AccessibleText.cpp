/*
 * Converts the engine's name and description for a control into the Qt strings a screen reader
 * gets.
 */
#include "AccessibleText.h"

#include "QtText.h"
#include "engine/Queries.h"

namespace fagmosaik {

AccessibleText accessibleTextOf(const Session& session, Ctl id) {
    const AccessibleWords words = accessibleWords(session, id);
    return {toQString(words.name), toQString(words.description)};
}

}  // namespace fagmosaik
