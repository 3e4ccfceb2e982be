#pragma once
// The engine's modal questions asked with Qt dialogs. Each dialog carries an
// object name (MessageBox, ConfirmBox, InputBox, ColorDialog1, FontDialog1,
// OKBottomDlg) so that a test driver can tell them apart.

#include "engine/Dialogs.h"

#include <functional>

class QString;
class QWidget;

namespace fagmosaik {

class TOKBottomDlg;

class QtDialogs : public Dialogs {
public:
    // parent: the window the dialogs are modal to.
    explicit QtDialogs(QWidget* parent);

    void setThreeLanguageDialog(TOKBottomDlg* dialog) { m_okBottomDlg = dialog; }
    // Runs before any dialog opens (the main window renders its model).
    void setBeforeModal(std::function<void()> beforeModal) { m_beforeModal = std::move(beforeModal); }

    void ShowMessage(const Text& text) override;
    bool AskThreeLanguageOption() override;
    std::optional<Colour> ChooseColour(Colour preset) override;
    std::optional<Font> ChooseFont(const Font& preset) override;
    Text InputBox(const Text& caption, const Text& prompt, const Text& defaultText) override;
    bool Confirm(const Text& text) override;
    // A message box with a warning sign and an OK button, for what went wrong.
    void ShowWarning(const QString& text);

private:
    void beforeModal() const;

    QWidget* m_parent;
    TOKBottomDlg* m_okBottomDlg = nullptr;
    std::function<void()> m_beforeModal;
};

}  // namespace fagmosaik
