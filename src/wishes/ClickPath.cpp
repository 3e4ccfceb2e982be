/*
 * Replays a plan on a session through the engine's own handlers: the area, the direction, then
 * each pick or undo in order.
 */
#include "ClickPath.h"

#include "engine/ChoiceEngine.h"
#include "explore/PathDialogs.h"

namespace fagmosaik::wishes {

void clickPath(const SchoolProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const explore::Path& picks) {
    explore::PathDialogs dialogs;
    const ChoiceEngine engine(profile, dialogs);
    engine.AreaPanelClick(session, area);
    // The handler takes no text, so the choice must be in the session before the call.
    session.setUserText(Ctl::StudieretningComboBox, direction);
    engine.StudieretningComboBoxClick(session);
    for (const explore::Action& action : picks) {
        if (action.kind == explore::Action::Kind::Undo) {
            engine.FortrydPanelClick(session);
            continue;
        }
        // Set anew for each pick, so an earlier yes does not carry over; a missing answer counts
        // as no.
        dialogs.threeLanguageAnswer = action.threeLanguageAnswer.value_or(false);
        session.setUserText(Ctl::ComboBox, action.text);
        engine.ComboBoxClick(session);
    }
}

}  // namespace fagmosaik::wishes
