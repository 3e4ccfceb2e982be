#include "Path.h"

namespace fagmosaik::explore {

Text pathText(const Path& path, TextView separator, AnswerWords answers) {
    Text text;
    for (const Action& action : path) {
        if (!text.empty()) text += separator;
        text += action.kind == Action::Kind::Undo ? TextView(U"Fortryd valg") : TextView(action.text);
        if (action.threeLanguageAnswer) text += *action.threeLanguageAnswer ? answers.yes : answers.no;
    }
    return text;
}

}  // namespace fagmosaik::explore
