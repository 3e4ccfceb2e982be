// The lines the wishes window shows below its list of directions, for answers
// made by hand: the texts alone, with no walk behind them.

#include "wishes/WishTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fagmosaik::test {
namespace {

using namespace subject;
using wishes::Wish;

using Kind = explore::Action::Kind;

// The wishes the reliefs name, at the levels their lines show.
wishes::WishList someWishes() {
    wishes::WishList list{};
    list[Fysik] = Wish::A;
    list[Kemi] = Wish::B;
    list[Musik] = Wish::C;
    return list;
}

wishes::Plan plan(SubjectSet a, SubjectSet b, SubjectSet c, explore::Path picks) {
    wishes::Plan p{{}, std::move(picks)};
    for (const auto& [set, level] : {std::pair{a, LevelA}, {b, LevelB}, {c, LevelC}})
        for (SubjectIndex s : set.members()) p.levels.raise(s, level);
    return p;
}

const wishes::Plan Picked = plan(
    {Dansk, Historie, Matematik}, {Engelsk, Fysik}, {Astronomi, Idraet, Musik},
    {{Kind::Pick, U"Musik", {}}, {Kind::Pick, U"Fysik C", {}}, {Kind::Undo, {}, {}}, {Kind::Pick, U"Astronomi C", {}}});
const wishes::Plan Unpicked = plan({Dansk, Historie}, {Engelsk}, {}, {});

// A finder of no plans, for the names of the 2005 catalogue.
const wishes::Finder Names(wishes::schoolPlans(explore::Report{}));

wishes::Match match(const wishes::Plan& plan) {
    return {0, U"Naturvidenskabelige", U"Fysik A - Kemi B", 1, &plan};
}

struct LinesCase {
    const char* name;
    wishes::Answer answer;
    std::optional<std::size_t> selected;
    std::vector<Text> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

const LinesCase LinesCases[] = {
    {"NoMatchNoRelief", {{}, {}}, std::nullopt, {U"Ingen studieretning kan give dig alle dine ønsker."}},
    {"NoMatchOneWishReliefs",
     {{}, {{{Fysik}, 3}, {{Musik}, 1}}},
     std::nullopt,
     {U"Ingen studieretning kan give dig alle dine ønsker.",
      U"Det kan lade sig gøre, hvis du opgiver et af dine ønsker:", U"Uden Fysik A: 3 studieretninger",
      U"Uden Musik C: 1 studieretning"}},
    {"NoMatchTwoWishReliefs",
     {{}, {{{Fysik, Kemi}, 1}, {{Kemi, Musik}, 2}}},
     std::nullopt,
     {U"Ingen studieretning kan give dig alle dine ønsker.",
      U"Det kan lade sig gøre, hvis du opgiver to af dine ønsker:", U"Uden Fysik A og Kemi B: 1 studieretning",
      U"Uden Kemi B og Musik C: 2 studieretninger"}},
    {"SelectedMatchWithPicks",
     {{match(Unpicked), match(Picked)}, {}},
     1,
     {U"Dine valg: Musik, Fysik C, Fortryd valg, Astronomi C", U"A-niveau: Dansk, Historie, Matematik",
      U"B-niveau: Engelsk, Fysik", U"C-niveau: Astronomi, Idræt, Musik"}},
    {"SelectedMatchWithoutPicks",
     {{match(Unpicked), match(Picked)}, {}},
     0,
     {U"Ingen valg: studieretningen giver planen, som den er.", U"A-niveau: Dansk, Historie", U"B-niveau: Engelsk",
      U"C-niveau: "}},
    {"MatchesButNoneSelected", {{match(Picked)}, {}}, std::nullopt, {}},
    {"SelectionBeyondTheMatches", {{match(Picked)}, {}}, 1, {}},
};

class AnswerLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(AnswerLines, AreTheLinesTheWindowShows) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(wishes::answerLines(Names, c.answer, someWishes(), c.selected), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerLines, ::testing::ValuesIn(LinesCases),
                         [](const ::testing::TestParamInfo<LinesCase>& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace fagmosaik::test
