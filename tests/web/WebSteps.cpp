// Runs a driver scenario of the main window through the web planner and writes,
// for each action, the calls the page makes (its answers, then the action) and
// the model the planner gives afterwards, one JSON object a line. The browser
// test makes the same calls on the module in Chromium and must get the same
// models: the page runs the same program as the native build.
// Usage: web_steps SCRIPT PROFILE
// Scenario commands: click an area panel or FortrydPanel, select
// StudieretningComboBox or ComboBox "TEXT", menu a settings item or the band
// toggle, answer ok|yes|no|cancel|colour $00BBGGRR|font "F" SIZE [styles] [$colour];
// dump and grab show nothing to the planner and are passed over.

#include "driver/Driver.h"
#include "engine/KeyboardAccess.h"
#include "entry/ModelJson.h"
#include "entry/Planner.h"
#include "profile/CheckStamp.h"
#include "profile/ProfileReport.h"

#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace fagmosaik;
using namespace fagmosaik::web;

// Words of a script line, split as the driver splits them; nothing for a line
// with an unterminated quote.
std::optional<std::vector<std::string>> wordsOf(const std::string& line) {
    const std::optional<QStringList> split = driver::splitWords(QString::fromStdString(line));
    if (!split) return std::nullopt;
    std::vector<std::string> words;
    for (const QString& word : *split) words.push_back(word.toStdString());
    return words;
}

Colour colourOf(const std::string& word) {
    return static_cast<Colour>(std::stoul(word.substr(1), nullptr, 16));
}

// A queued answer as the page gives it to the question asked, and as JSON for the browser.
std::pair<Answer, std::string> pageAnswer(const std::vector<std::string>& words, const Question& question) {
    const std::string& what = words.at(1);
    switch (question.kind) {
    case Question::Kind::ThreeLanguage:
    case Question::Kind::Confirm:
        return {Answer(what == "yes"), what == "yes" ? R"({"yesNo": 1})" : R"({"yesNo": 0})"};
    case Question::Kind::Colour:
        if (what != "colour") return {Answer(std::optional<Colour>()), R"({"colour": "#000000", "cancelled": 1})"};
        return {Answer(std::optional<Colour>(colourOf(words.at(2)))),
                "{\"colour\": \"" + cssColour(colourOf(words.at(2))) + "\", \"cancelled\": 0}"};
    case Question::Kind::Font: {
        if (what != "font") return {Answer(std::optional<Font>()), R"({"font": null, "cancelled": 1})"};
        Font font = question.font;
        font.name = fromUtf8(words.at(2));
        font.size = std::stoi(words.at(3));
        font.style = {};
        for (std::size_t k = 4; k < words.size(); ++k) {
            if (words[k] == "bold") font.style.bold = true;
            if (words[k] == "italic") font.style.italic = true;
            if (words[k] == "underline") font.style.underline = true;
            if (words[k] == "strikeout") font.style.strikeout = true;
            if (words[k].starts_with("$")) font.colour = colourOf(words[k]);
        }
        return {Answer(std::optional<Font>(font)),
                "{\"font\": {\"name\": " + jsonString(words.at(2)) + ", \"size\": " + std::to_string(font.size) +
                    ", \"bold\": " + std::to_string(font.style.bold) + ", \"italic\": " +
                    std::to_string(font.style.italic) + ", \"underline\": " + std::to_string(font.style.underline) +
                    ", \"strikeout\": " + std::to_string(font.style.strikeout) + ", \"colour\": \"" +
                    cssColour(font.colour) + "\"}, \"cancelled\": 0}"};
    }
    case Question::Kind::Input:
        break;
    }
    return {Answer(question.preset), "{\"text\": " + jsonString(toUtf8(question.preset)) + "}"};
}

std::optional<Action> actionOf(const std::vector<std::string>& words, const Session& session) {
    const MainWindowModel& window = session.window();
    if ((words.size() == 2 && words[0] == "click") || (words.size() == 3 && words[0] == "select"))
        for (std::size_t i = 0; i < ControlCount; ++i)
            if (toUtf8(window[static_cast<Ctl>(i)].name) == words[1])
                return Action{.kind = Action::Kind::Control,
                              .control = static_cast<Ctl>(i),
                              .text = words.size() == 3 ? fromUtf8(words[2]) : Text()};
    if (words.size() == 2 && words[0] == "menu")
        for (std::size_t i = 0; i < MenuItemCount; ++i)
            if (toUtf8(window[static_cast<Menu>(i)].name) == words[1])
                return Action{.kind = Action::Kind::MenuItem, .item = static_cast<Menu>(i)};
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: web_steps SCRIPT PROFILE\n";
        return 2;
    }
    std::ifstream scriptFile(argv[1]), profileFile(argv[2]);
    std::stringstream profile;
    profile << profileFile.rdbuf();
    // The profile as its site would hold it, checked and stamped (the tests check it).
    Planner planner(withCheckStamp(profile.str()), "skoleprofil.toml");
    if (!scriptFile || !planner.started()) {
        std::cerr << "web_steps: cannot run " << argv[1] << "\n" << planner.report();
        return 2;
    }
    std::deque<std::vector<std::string>> queued;  // answers for the next modal windows, messages included
    std::string line;
    while (std::getline(scriptFile, line)) {
        const std::optional<std::vector<std::string>> split = wordsOf(line);
        if (!split) {
            std::cerr << "web_steps: unterminated quote: " << line << "\n";
            return 2;
        }
        const std::vector<std::string>& words = *split;
        if (words.empty() || words[0].starts_with("#")) continue;
        if (words[0] == "answer") {
            queued.push_back(words);
            continue;
        }
        const std::optional<Action> action = actionOf(words, planner.session());
        if (!action) continue;
        std::vector<Answer> answers;
        std::string answersJson;
        std::size_t messages = 0;
        for (;;) {
            const Outcome outcome = planner.act(*action, answers);
            // Each message the pupil saw took the next queued answer, as in the driver.
            for (; messages < outcome.messages.size(); ++messages)
                if (!queued.empty()) queued.pop_front();
            if (!outcome.question) break;
            if (queued.empty()) {
                std::cerr << "web_steps: no answer queued for a question at: " << line << "\n";
                return 1;
            }
            auto [answer, json] = pageAnswer(queued.front(), *outcome.question);
            queued.pop_front();
            answers.push_back(std::move(answer));
            answersJson += (answersJson.empty() ? "" : ", ") + json;
        }
        // The page's call: fm_use with the control and the picked item, or fm_choose with the menu item.
        const bool control = action->kind == Action::Kind::Control;
        std::cout << "{\"answers\": [" << answersJson << "], \"call\": \"" << (control ? "fm_use" : "fm_choose")
                  << "\", \"args\": ["
                  << (control
                          ? std::to_string(static_cast<int>(action->control)) + ", " + jsonString(toUtf8(action->text))
                          : std::to_string(static_cast<int>(action->item)))
                  << "], \"model\": " << modelJson(planner.session()) << "}\n";
    }
    return 0;
}
