#include "WishesJson.h"

#include "Json.h"
#include "wishes/WishTexts.h"

namespace fagmosaik::web {

namespace {

using json::str;
using json::texts;

std::string pathJson(const explore::Path& path) {
    std::string json = "[";
    for (std::size_t i = 0; i < path.size(); ++i) {
        const explore::Action& a = path[i];
        json += std::string(i ? ", " : "") +
                "{\"undo\": " + (a.kind == explore::Action::Kind::Undo ? "true" : "false") +
                ", \"text\": " + str(a.text) +
                ", \"answer\": " + (a.threeLanguageAnswer ? (*a.threeLanguageAnswer ? "true" : "false") : "null") + "}";
    }
    return json + "]";
}

}  // namespace

std::string wishSubjectsJson(const wishes::Finder& finder) {
    std::string json = "{\"levels\": " + texts(wishes::WishChoices) + ", \"subjects\": [";
    const std::vector<SubjectIndex>& subjects = finder.subjects();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        std::vector<Text> choices;
        for (std::size_t k = 0; k < wishes::WishChoices.size(); ++k)
            choices.push_back(wishes::wishAccessibleName(subjects[i], static_cast<wishes::Wish>(k)));
        json += std::string(i ? ", " : "") + "{\"name\": " + str(SubjectNames[subjects[i]]) +
                ", \"choices\": " + texts(choices) + "}";
    }
    return json + "]}";
}

std::string wishAnswerJson(const wishes::Finder& finder, const wishes::WishList& wishes,
                           std::optional<std::size_t> selected) {
    const wishes::Answer answer = finder.answer(wishes);
    std::string json = "{\"matches\": [";
    for (std::size_t i = 0; i < answer.matches.size(); ++i) {
        const wishes::Match& m = answer.matches[i];
        json += std::string(i ? ", " : "") + "{\"headline\": " + str(wishes::matchHeadline(m)) +
                ", \"area\": " + std::to_string(m.area) + ", \"direction\": " + str(m.direction) +
                ", \"picks\": " + pathJson(m.shortest->picks) + "}";
    }
    return json + "], \"lines\": " + texts(wishes::answerLines(answer, wishes, selected)) + "}";
}

}  // namespace fagmosaik::web
