#include "ClickPath.h"

#include "PathDialogs.h"
#include "engine/ChoiceEngine.h"

namespace fagmosaik::explore {

namespace {

template <class Profile>
void clickWith(const Profile& profile, Session& session, AreaIndex area, const Text& direction, const Path& picks) {
    PathDialogs dialogs;
    const ChoiceEngine engine(profile, dialogs);
    engine.AreaPanelClick(session, area);
    engine.chooseDirection(session, direction);
    for (const Action& action : picks) {
        if (action.kind == Action::Kind::Undo) {
            engine.FortrydPanelClick(session);
            continue;
        }
        dialogs.threeLanguageAnswer = action.threeLanguageAnswer.value_or(false);
        engine.pick(session, action.text);
    }
}

}  // namespace

void clickPath(const SchoolProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const Path& picks) {
    clickWith(profile, session, area, direction, picks);
}

void clickPath(const TodaysProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const Path& picks) {
    clickWith(profile, session, area, direction, picks);
}

}  // namespace fagmosaik::explore
