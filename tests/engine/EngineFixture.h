#pragma once
// Drives the choice engine as the main window does and answers its modal
// questions from a script, so whole scenarios run without a display.

#include "engine/BlockRules.h"
#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "profile/SchoolProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace fagmosaik::test {

class ScriptedDialogs : public Dialogs {
public:
    std::vector<Text> messages;        // every message box shown, in order
    int threeLanguageQuestions = 0;    // how often OKBottomDlg was shown
    bool threeLanguageAnswer = false;  // "JA" when true
    std::deque<std::optional<Colour>> colourAnswers;
    std::deque<std::optional<Font>> fontAnswers;
    std::deque<std::optional<Text>> inputAnswers;  // nothing: cancelled
    std::deque<bool> confirmAnswers;
    std::vector<Colour> colourPresets;
    std::vector<Font> fontPresets;

    void ShowMessage(const Text& text) override { messages.push_back(text); }
    bool AskThreeLanguageOption() override {
        ++threeLanguageQuestions;
        return threeLanguageAnswer;
    }
    std::optional<Colour> ChooseColour(Colour preset) override {
        colourPresets.push_back(preset);
        return pop(colourAnswers, std::optional<Colour>{});
    }
    std::optional<Font> ChooseFont(const Font& preset) override {
        fontPresets.push_back(preset);
        return pop(fontAnswers, std::optional<Font>{});
    }
    Text InputBox(const Text&, const Text&, const Text& defaultText) override {
        std::optional<Text> answer = pop(inputAnswers, std::optional<Text>{});
        return answer ? *answer : defaultText;
    }
    bool Confirm(const Text&) override { return pop(confirmAnswers, false); }

private:
    template <class T>
    static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// A started session with its engine, as after program start.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(const SchoolProfile& profile = BuiltInProfile()) : engine(profile, dialogs) {
        engine.FormCreate(session);
    }

    void clickArea(AreaIndex area) { engine.AreaPanelClick(session, area); }

    // Picks a direction from the direction box as a user would; fails if it is not offered.
    void chooseDirection(const std::u32string& text) {
        const Control& box = window[Ctl::StudieretningComboBox];
        ASSERT_TRUE(box.enabled);
        ASSERT_NE(std::find(box.items.begin(), box.items.end(), text), box.items.end())
            << "direction not offered: " << toUtf8(text);
        engine.chooseDirection(session, text);
    }

    // Picks a line of the choice box as a user would; fails if it is not offered.
    void pick(const std::u32string& text) {
        const Control& box = window[Ctl::ComboBox];
        ASSERT_TRUE(box.enabled) << "choice box disabled when picking " << toUtf8(text);
        ASSERT_NE(std::find(box.items.begin(), box.items.end(), text), box.items.end())
            << "not offered: " << toUtf8(text) << "; offered: " << toUtf8(joined(box.items));
        engine.pick(session, text);
    }

    void undo() { engine.FortrydPanelClick(session); }

    // A natural-science direction taken to a finished plan: Musik, Spansk, Astronomi C.
    void finishBiologyDirection() {
        clickArea(0);
        chooseDirection(U"Biologi A - Kemi B - Matematik B");
        pick(U"Musik");
        pick(U"Spansk");
        pick(U"Astronomi C");
        ASSERT_TRUE(window[Menu::Print1].enabled);
    }

    const Appearance& colours() const { return session.colours(); }
    const SessionSettings& settings() const { return session.settings(); }
    std::vector<Text> choiceItems() const { return window[Ctl::ComboBox].items; }
    Text memoText() const { return joined(window[Ctl::Memo].lines, U"|"); }
    Text blockText(Ctl id) const { return window[id].text; }
    Colour blockColour(Ctl id) const { return window[id].colour; }
    std::string counters() const {
        return std::to_string(state.ABlocksUsed) + "/" + std::to_string(state.BBlocksUsed) + "/" +
               std::to_string(state.CBlocksUsed);
    }
    // Texts of a plan row's edits, empty ones included.
    std::vector<Text> row(std::span<const Ctl> slots) const {
        std::vector<Text> texts;
        for (Ctl id : slots) texts.push_back(window[id].text);
        return texts;
    }

    static Text joined(const std::vector<Text>& items, TextView sep = U", ") {
        Text all;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) all += sep;
            all += items[i];
        }
        return all;
    }

    Session session;
    const MainWindowModel& window = session.window();
    const PlanningState& state = session.plan();
    ScriptedDialogs dialogs;
    ChoiceEngine engine;
};

}  // namespace fagmosaik::test

namespace fagmosaik {
// Readable failure output for the engine's types.
inline void PrintTo(const SubjectSet& set, std::ostream* os) {
    *os << "{";
    for (SubjectIndex s : set.members()) *os << " " << toUtf8(SubjectNames[s]);
    *os << " }";
}
inline void PrintTo(const Font& f, std::ostream* os) {
    *os << toUtf8(f.name) << " " << f.size << (f.style.bold ? " bold" : "") << (f.style.italic ? " italic" : "")
        << (f.style.underline ? " underline" : "") << (f.style.strikeout ? " strikeout" : "") << " colour " << std::hex
        << f.colour << std::dec;
}
inline void PrintTo(const AccessibleWords& w, std::ostream* os) {
    *os << "\"" << toUtf8(w.name) << "\" / \"" << toUtf8(w.description) << "\"";
}
inline void PrintTo(const BlockMeaning& m, std::ostream* os) {
    *os << "use " << int(m.use) << ", holder " << int(m.holder);
}
inline void PrintTo(const UndoRecord& r, std::ostream* os) {
    *os << "{step " << int(r.PickStep) << ", " << toUtf8(SubjectNames[r.PickSubject % SubjectCatalogueSize])
        << ", new level " << int(r.NewLevel) << ", from " << int(r.FromLevel) << ", " << int(r.BlockCount)
        << " blocks: " << int(r.BlockRow1) << " " << int(r.BlockRow2) << " " << int(r.BlockRow3) << "}";
}
}  // namespace fagmosaik
