// Engine time of the main window's handlers: each should stay far below a millisecond.

#include "engine/ChoiceEngine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fagmosaik;

class SilentDialogs : public Dialogs {
public:
    void ShowMessage(const Text&) override {}
    bool AskThreeLanguageOption() override { return false; }
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<Font> ChooseFont(const Font&) override { return std::nullopt; }
    Text InputBox(const Text&, const Text&, const Text& defaultText) override { return defaultText; }
    bool Confirm(const Text&) override { return false; }
};

struct Started {
    MainWindowModel window;
    SilentDialogs dialogs;
    ChoiceEngine engine{BuiltInProfile(), window, dialogs};
    Started() { engine.FormCreate(); }
    void direction(const Text& text) {
        window[Ctl::StudieretningComboBox].text = text;
        engine.StudieretningComboBoxClick();
    }
    void pick(const Text& text) {
        window[Ctl::ComboBox].text = text;
        engine.ComboBoxClick();
    }
};

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Started s;
        benchmark::DoNotOptimize(s.window[Ctl::Memo].lines.size());
    }
}
BENCHMARK(BM_StartUp);

void BM_AreaClick(benchmark::State& state) {
    Started s;
    for (auto _ : state) s.engine.AreaPanelClick(0);
}
BENCHMARK(BM_AreaClick);

void BM_DirectionChoice(benchmark::State& state) {
    Started s;
    s.engine.AreaPanelClick(0);
    for (auto _ : state) s.direction(U"Biologi A - Kemi B - Matematik B");
}
BENCHMARK(BM_DirectionChoice);

// A pick and its undo, so every iteration starts from the same plan.
void BM_ElectivePickAndUndo(benchmark::State& state) {
    Started s;
    s.engine.AreaPanelClick(0);
    s.direction(U"Biologi A - Kemi B - Matematik B");
    s.pick(U"Musik");
    s.pick(U"Spansk");
    for (auto _ : state) {
        s.pick(U"Astronomi C");
        s.engine.FortrydPanelClick();
    }
}
BENCHMARK(BM_ElectivePickAndUndo);

}  // namespace
