#include "WishTexts.h"

#include <string>

namespace fagmosaik::wishes {

const std::array<TextView, 4> WishChoices{U"–", U"C", U"B", U"A"};

namespace {

Text counted(std::size_t n, TextView one, TextView many) {
    const std::string digits = std::to_string(n);
    Text t(digits.begin(), digits.end());
    t += U' ';
    t += n == 1 ? one : many;
    return t;
}

}  // namespace

Text wishText(SubjectIndex subject, Wish wish) {
    Text t(SubjectNames[subject]);
    if (wish != Wish::None) (t += U' ') += WishChoices[static_cast<std::size_t>(wish)];
    return t;
}

Text wishAccessibleName(SubjectIndex subject, Wish wish) {
    Text t(SubjectNames[subject]);
    if (wish == Wish::None) return t + U": intet ønske";
    return ((t += U": mindst ") += WishChoices[static_cast<std::size_t>(wish)]) += U"-niveau";
}

Text reliefText(const Relief& relief, const WishList& wishes) {
    Text t = U"Uden ";
    for (std::size_t i = 0; i < relief.without.size(); ++i) {
        if (i > 0) t += U" og ";
        t += wishText(relief.without[i], wishes[relief.without[i]]);
    }
    return (t += U": ") += counted(static_cast<std::size_t>(relief.directions), U"studieretning", U"studieretninger");
}

Text picksText(const explore::Path& picks) {
    return explore::pathText(picks, U", ");
}

Text levelText(SubjectSet subjects) {
    Text t;
    for (SubjectIndex s : subjects.members()) {
        if (!t.empty()) t += U", ";
        t += SubjectNames[s];
    }
    return t;
}

Text matchHeadline(const Match& match) {
    Text t = match.areaCaption;
    ((t += U": ") += match.direction) += U" (";
    (t += counted(static_cast<std::size_t>(match.matchingPlans), U"plan", U"planer")) += U", ";
    return (t += counted(match.shortest->picks.size(), U"valg", U"valg")) += U")";
}

}  // namespace fagmosaik::wishes
