#include "WishesJson.h"

#include "Json.h"
#include "wishes/PlansText.h"
#include "wishes/WishTexts.h"

namespace fagmosaik::web {

namespace {

using json::str;
using json::texts;

// The highest wish some final plan of the school meets for the subject.
wishes::Wish highestWish(const wishes::Finder& finder, SubjectIndex subject) {
    for (wishes::Wish wish : {wishes::Wish::A, wishes::Wish::B, wishes::Wish::C}) {
        wishes::WishList only{};
        only[subject] = wish;
        if (!finder.answer(only).matches.empty()) return wish;
    }
    return wishes::Wish::None;
}

}  // namespace

std::string wishSubjectsJson(const wishes::Finder& finder) {
    std::string json = "{\"levels\": " + texts(wishes::WishChoices) + ", \"subjects\": [";
    const std::vector<SubjectIndex>& subjects = finder.subjects();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        std::vector<Text> choices;
        for (std::size_t k = 0; k <= static_cast<std::size_t>(highestWish(finder, subjects[i])); ++k)
            choices.push_back(wishes::wishAccessibleName(finder.name(subjects[i]), static_cast<wishes::Wish>(k)));
        json += std::string(i ? ", " : "") + "{\"name\": " + str(finder.name(subjects[i])) +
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
                ", \"path\": " + jsonString(pathToken(m.shortest->picks)) + "}";
    }
    return json + "], \"lines\": " + texts(wishes::answerLines(finder, answer, wishes, selected)) + "}";
}

std::string pathToken(const explore::Path& path) {
    std::string token;
    for (const explore::Action& a : path) (token += token.empty() ? "" : "\t") += wishes::actionText(a);
    return token;
}

std::optional<explore::Path> pathOfToken(std::string_view token) {
    explore::Path path;
    while (!token.empty()) {
        const std::size_t end = token.find('\t');
        const std::optional<explore::Action> action = wishes::actionOfText(token.substr(0, end));
        if (!action) return std::nullopt;
        path.push_back(*action);
        token = end == std::string_view::npos ? std::string_view() : token.substr(end + 1);
    }
    return path;
}

}  // namespace fagmosaik::web
