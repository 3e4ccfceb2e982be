#include "WishTexts.h"

#include <string>

namespace fagmosaik::wishes {

const std::array<TextView, 4> WishChoices{U"–", U"C", U"B", U"A"};

namespace {

constexpr TextView NoMatchText = U"Ingen studieretning kan give dig alle dine ønsker.";
// Before the wishes whose removal gives an answer: one wish each, or two together.
constexpr TextView GiveUpOneText = U"Det kan lade sig gøre, hvis du opgiver et af dine ønsker:";
constexpr TextView GiveUpTwoText = U"Det kan lade sig gøre, hvis du opgiver to af dine ønsker:";
constexpr TextView NoPicksText = U"Ingen valg: studieretningen giver planen, som den er.";

Text counted(std::size_t n, TextView one, TextView many) {
    const std::string digits = std::to_string(n);
    Text t(digits.begin(), digits.end());
    t += U' ';
    t += n == 1 ? one : many;
    return t;
}

// The picks as the pupil makes them: "Musik, Spansk, Astronomi C".
Text picksText(const explore::Path& picks) {
    return explore::pathText(picks, U", ");
}

// The subjects of one level, in catalogue order: "Dansk, Historie, Biologi".
Text levelText(const Finder& finder, const law::PlanLevels& levels, Level level) {
    Text t;
    for (SubjectIndex s : levels.subjects()) {
        if (levels.level(s) != level) continue;
        if (!t.empty()) t += U", ";
        t += finder.name(s);
    }
    return t;
}

}  // namespace

Text wishText(TextView subject, Wish wish) {
    Text t(subject);
    if (wish != Wish::None) (t += U' ') += WishChoices[static_cast<std::size_t>(wish)];
    return t;
}

Text wishAccessibleName(TextView subject, Wish wish) {
    Text t(subject);
    if (wish == Wish::None) return t + U": intet ønske";
    return ((t += U": mindst ") += WishChoices[static_cast<std::size_t>(wish)]) += U"-niveau";
}

Text reliefText(const Finder& finder, const Relief& relief, const WishList& wishes) {
    Text t = U"Uden ";
    for (std::size_t i = 0; i < relief.without.size(); ++i) {
        if (i > 0) t += U" og ";
        t += wishText(finder.name(relief.without[i]), wishes[relief.without[i]]);
    }
    return (t += U": ") += counted(static_cast<std::size_t>(relief.directions), U"studieretning", U"studieretninger");
}

Text matchHeadline(const Match& match) {
    Text t = match.areaCaption;
    ((t += U": ") += match.direction) += U" (";
    (t += counted(static_cast<std::size_t>(match.matchingPlans), U"plan", U"planer")) += U", ";
    return (t += counted(match.shortest->picks.size(), U"valg", U"valg")) += U")";
}

std::vector<Text> answerLines(const Finder& finder, const Answer& answer, const WishList& wishes,
                              std::optional<std::size_t> selected) {
    std::vector<Text> lines;
    if (answer.matches.empty()) {
        lines.emplace_back(NoMatchText);
        if (!answer.reliefs.empty())
            lines.emplace_back(answer.reliefs.front().without.size() == 1 ? GiveUpOneText : GiveUpTwoText);
        for (const Relief& relief : answer.reliefs) lines.push_back(reliefText(finder, relief, wishes));
    } else if (selected && *selected < answer.matches.size()) {
        const Plan& plan = *answer.matches[*selected].shortest;
        lines.push_back(plan.picks.empty() ? Text(NoPicksText) : U"Dine valg: " + picksText(plan.picks));
        lines.push_back(U"A-niveau: " + levelText(finder, plan.levels, LevelA));
        lines.push_back(U"B-niveau: " + levelText(finder, plan.levels, LevelB));
        lines.push_back(U"C-niveau: " + levelText(finder, plan.levels, LevelC));
    }
    return lines;
}

}  // namespace fagmosaik::wishes
