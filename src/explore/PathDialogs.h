#pragma once
// The answers a pick sequence gives to the handlers' questions, for the walk and
// for everything that clicks a found path through the engine: the three-language
// question gets the answer set before the pick, and whether it was asked is
// noted; messages, which a pupil would only acknowledge, are passed over; the
// settings' dialogs never open on a path. No Qt here.

#include "engine/Dialogs.h"

namespace fagmosaik::explore {

class PathDialogs : public Dialogs {
public:
    bool threeLanguageAnswer = false;
    bool asked = false;  // set by the three-language question; the caller clears it

    void ShowMessage(const Text&) override {}
    bool AskThreeLanguageOption() override {
        asked = true;
        return threeLanguageAnswer;
    }
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<Font> ChooseFont(const Font&) override { return std::nullopt; }
    Text InputBox(const Text&, const Text&, const Text& defaultText) override { return defaultText; }
    bool Confirm(const Text&) override { return false; }
};

}  // namespace fagmosaik::explore
