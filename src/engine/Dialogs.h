#pragma once
// The modal questions the program asks. The Qt window answers them with real
// dialogs; the walk, "Vis i planen" and everything else that clicks a found
// path answer as the path says (explore/PathDialogs.h); tests answer from a script.

#include "Colours.h"
#include "MainWindowModel.h"
#include "catalogue/Text.h"

#include <optional>

namespace fagmosaik {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with an OK button.
    virtual void ShowMessage(const Text& text) = 0;
    // The three-language dialog OKBottomDlg; true for "JA".
    virtual bool AskThreeLanguageOption() = 0;
    // The colour dialog preset with a colour; nothing when cancelled.
    virtual std::optional<Colour> ChooseColour(Colour preset) = 0;
    // The font dialog preset with a font; nothing when cancelled.
    virtual std::optional<Font> ChooseFont(const Font& preset) = 0;
    // An input box; returns the typed text on OK and defaultText on cancel.
    virtual Text InputBox(const Text& caption, const Text& prompt, const Text& defaultText) = 0;
    // A confirmation box with Yes and No; true for Yes.
    virtual bool Confirm(const Text& text) = 0;
};

}  // namespace fagmosaik
