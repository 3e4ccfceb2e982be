#include "WishesJson.h"

#include "profile/ProfileReport.h"
#include "wishes/WishTexts.h"

namespace fagmosaik::web {

namespace {

std::string str(TextView text) {
    return jsonString(toUtf8(text));
}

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
    std::string json = "{\"levels\": [";
    for (std::size_t k = 0; k < wishes::WishChoices.size(); ++k) json += (k ? ", " : "") + str(wishes::WishChoices[k]);
    json += "], \"subjects\": [";
    const std::vector<SubjectIndex>& subjects = finder.subjects();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        json += std::string(i ? ", " : "") + "{\"name\": " + str(SubjectNames[subjects[i]]) + ", \"choices\": [";
        for (std::size_t k = 0; k < wishes::WishChoices.size(); ++k)
            json += (k ? ", " : "") + str(wishes::wishAccessibleName(subjects[i], static_cast<wishes::Wish>(k)));
        json += "]}";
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
    json += "], \"lines\": [";
    const std::vector<Text> lines = wishes::answerLines(answer, wishes, selected);
    for (std::size_t i = 0; i < lines.size(); ++i) json += (i ? ", " : "") + str(lines[i]);
    return json + "]}";
}

}  // namespace fagmosaik::web
