#include "ClickPath.h"

#include "engine/ChoiceEngine.h"

namespace fagmosaik::wishes {

namespace {

// Answers only what a pick sequence can ask; the settings' dialogs never open on the way.
class PathDialogs : public Dialogs {
public:
    bool threeLanguages = false;
    void ShowMessage(const Text&) override {}
    bool AskThreeLanguageOption() override { return threeLanguages; }
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<Font> ChooseFont(const Font&) override { return std::nullopt; }
    Text InputBox(const Text&, const Text&, const Text& defaultText) override { return defaultText; }
    bool Confirm(const Text&) override { return false; }
};

}  // namespace

void clickPath(const SchoolProfile& profile, Session& session, AreaIndex area, const Text& direction,
               const explore::Path& picks) {
    PathDialogs dialogs;
    const ChoiceEngine engine(profile, dialogs);
    engine.AreaPanelClick(session, area);
    session.setUserText(Ctl::StudieretningComboBox, direction);
    engine.StudieretningComboBoxClick(session);
    for (const explore::Action& action : picks) {
        if (action.kind == explore::Action::Kind::Undo) {
            engine.FortrydPanelClick(session);
            continue;
        }
        dialogs.threeLanguages = action.threeLanguageAnswer.value_or(false);
        session.setUserText(Ctl::ComboBox, action.text);
        engine.ComboBoxClick(session);
    }
}

}  // namespace fagmosaik::wishes
