#pragma once
// A browser cannot stop in the middle of a handler to ask a question. So the
// page runs a verb on a copy of the session with these answers: the answers the
// person has given so far are handed out in order, and the first question with
// no answer left is noted and answered with a stand-in. If one was noted, the
// copy is thrown away and the page asks the person; then the verb runs again on
// a fresh copy with one answer more. Messages need no answer: they are
// collected in the order the engine shows them.

#include "engine/Dialogs.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace fagmosaik::web {

// A question the engine asked, as the page shows it.
struct Question {
    enum class Kind : std::uint8_t { ThreeLanguage, Colour, Font, Input, Confirm };
    Kind kind;
    Text text = {};     // the input box's prompt or the confirmation's text
    Text title = {};    // the input box's caption
    Text preset = {};   // the input box's default text
    Colour colour = 0;  // the colour dialog's preset
    Font font = {};     // the font dialog's preset
};

// A person's answer: yes/no, a colour or a font (nothing when cancelled), or a typed text.
using Answer = std::variant<bool, std::optional<Colour>, std::optional<Font>, Text>;

class RecordingDialogs : public Dialogs {
public:
    explicit RecordingDialogs(const std::vector<Answer>& answers) : m_answers(answers) {}

    const std::vector<Text>& messages() const { return m_messages; }
    // The first question that found no answer, if any.
    const std::optional<Question>& unanswered() const { return m_unanswered; }

    void ShowMessage(const Text& text) override;
    bool AskThreeLanguageOption() override;
    std::optional<Colour> ChooseColour(Colour preset) override;
    std::optional<Font> ChooseFont(const Font& preset) override;
    Text InputBox(const Text& caption, const Text& prompt, const Text& defaultText) override;
    bool Confirm(const Text& text) override;

private:
    // The next answer when it is of the kind asked; nothing once the answers run out.
    template <class T>
    std::optional<T> next(Question question);

    const std::vector<Answer>& m_answers;
    std::size_t m_used = 0;
    std::vector<Text> m_messages;
    std::optional<Question> m_unanswered;
};

}  // namespace fagmosaik::web
