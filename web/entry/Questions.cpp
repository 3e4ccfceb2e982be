#include "Questions.h"

namespace fagmosaik::web {

template <class T>
std::optional<T> RecordingDialogs::next(Question question) {
    if (!m_unanswered && m_used < m_answers.size()) {
        if (const T* answer = std::get_if<T>(&m_answers[m_used])) {
            ++m_used;
            return *answer;
        }
    }
    // Out of answers, or one of another kind: this run is thrown away, so the
    // stand-in never reaches the pupil's session.
    if (!m_unanswered) m_unanswered = std::move(question);
    return std::nullopt;
}

void RecordingDialogs::ShowMessage(const Text& text) {
    m_messages.push_back(text);
}

bool RecordingDialogs::AskThreeLanguageOption() {
    return next<bool>({.kind = Question::Kind::ThreeLanguage}).value_or(false);
}

std::optional<Colour> RecordingDialogs::ChooseColour(Colour preset) {
    return next<std::optional<Colour>>({.kind = Question::Kind::Colour, .colour = preset}).value_or(std::nullopt);
}

std::optional<Font> RecordingDialogs::ChooseFont(const Font& preset) {
    return next<std::optional<Font>>({.kind = Question::Kind::Font, .font = preset}).value_or(std::nullopt);
}

Text RecordingDialogs::InputBox(const Text& caption, const Text& prompt, const Text& defaultText) {
    return next<Text>({.kind = Question::Kind::Input, .text = prompt, .title = caption, .preset = defaultText})
        .value_or(defaultText);
}

bool RecordingDialogs::Confirm(const Text& text) {
    return next<bool>({.kind = Question::Kind::Confirm, .text = text}).value_or(false);
}

}  // namespace fagmosaik::web
