// The answer to a pupil's wishes, checked against the plans the engine itself
// gives when every reported pick sequence is clicked through it.

#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "explore/ClickPath.h"
#include "explore/PathDialogs.h"
#include "wishes/BuiltInPlans.h"
#include "wishes/WishTexts.h"
#include "wishes/Wishes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace fagmosaik::test {
namespace {

using namespace subject;
using wishes::Wish;
using wishes::WishList;

// The final levels of one plan as the engine leaves them: 'A', 'B', 'C' or 0.
using Levels = std::map<SubjectIndex, char>;

Levels clickThrough(AreaIndex area, const Text& direction, const explore::Path& picks) {
    explore::PathDialogs dialogs;
    Session s;
    ChoiceEngine(BuiltInProfile(), dialogs).FormCreate(s);
    explore::clickPath(BuiltInProfile(), s, area, direction, picks);
    EXPECT_TRUE(planFinished(s)) << toUtf8(direction);
    Levels levels;
    for (SubjectIndex x : s.plan().PlanC.members()) levels[x] = 'C';
    for (SubjectIndex x : s.plan().PlanB.members()) levels[x] = 'B';
    for (SubjectIndex x : s.plan().PlanA.members()) levels[x] = 'A';
    return levels;
}

using Wanted = std::vector<std::pair<SubjectIndex, char>>;

bool gives(const Levels& levels, const Wanted& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& w) {
        const auto found = levels.find(w.first);
        return found != levels.end() && found->second <= w.second;  // 'A' < 'B' < 'C'
    });
}

WishList wishList(const Wanted& wanted) {
    WishList list{};
    for (const auto& [subject, level] : wanted)
        list[subject] = level == 'A' ? Wish::A : level == 'B' ? Wish::B : Wish::C;
    return list;
}

class BuiltInWishes : public ::testing::Test {
protected:
    struct Direction {
        Text name;
        std::vector<std::pair<Levels, std::size_t>> plans;  // clicked levels, pick count
    };

    static void SetUpTestSuite() {
        walked = new explore::Report(explore::exploreProfile(BuiltInProfile()));
        finder = new wishes::Finder(wishes::schoolPlans(*walked));
        directions = new std::vector<Direction>;
        for (const explore::DirectionReport& d : walked->directions) {
            Direction clicked{d.direction, {}};
            for (const explore::FinalPlan& p : d.plans)
                clicked.plans.emplace_back(clickThrough(d.area, d.direction, p.picks), p.picks.size());
            directions->push_back(std::move(clicked));
        }
    }
    static void TearDownTestSuite() {
        delete finder;
        delete walked;
        delete directions;
    }

    // What the answer must hold, worked out from the clicked plans: per direction with
    // a plan that gives every wish, how many plans do and the fewest picks to one.
    static std::map<Text, std::pair<int, std::size_t>> expected(const Wanted& wanted) {
        std::map<Text, std::pair<int, std::size_t>> result;
        for (const Direction& d : *directions)
            for (const auto& [levels, picks] : d.plans) {
                if (!gives(levels, wanted)) continue;
                auto [it, fresh] = result.try_emplace(d.name, 0, picks);
                it->second.first += 1;
                it->second.second = std::min(it->second.second, picks);
            }
        return result;
    }

    static void checkAnswer(const Wanted& wanted) {
        const wishes::Answer answer = finder->answer(wishList(wanted));
        const auto want = expected(wanted);
        ASSERT_EQ(answer.matches.size(), want.size());
        for (std::size_t i = 0; i < answer.matches.size(); ++i) {
            const wishes::Match& m = answer.matches[i];
            SCOPED_TRACE(toUtf8(m.direction));
            ASSERT_TRUE(want.contains(m.direction));
            EXPECT_EQ(m.matchingPlans, want.at(m.direction).first);
            EXPECT_EQ(m.shortest->picks.size(), want.at(m.direction).second);
            EXPECT_TRUE(gives(clickThrough(m.area, m.direction, m.shortest->picks), wanted));
            if (i == 0) continue;
            const wishes::Match& before = answer.matches[i - 1];
            EXPECT_LE(before.shortest->picks.size(), m.shortest->picks.size());
            if (before.shortest->picks.size() == m.shortest->picks.size()) {
                EXPECT_GE(before.matchingPlans, m.matchingPlans);
            }
        }
    }

    static bool lists(const wishes::Answer& answer, TextView direction) {
        return std::any_of(answer.matches.begin(), answer.matches.end(),
                           [&](const wishes::Match& m) { return m.direction == direction; });
    }

    static inline explore::Report* walked = nullptr;  // the walk the finder answers from
    static inline wishes::Finder* finder = nullptr;
    static inline std::vector<Direction>* directions = nullptr;
};

TEST_F(BuiltInWishes, EveryWishSetGivesTheDirectionsWhosePlansMeetIt) {
    const std::vector<Wanted> cases{
        {},                                // no wish: every direction
        {{Matematik, 'A'}, {Fysik, 'B'}},  // a future engineer
        {{Musik, 'A'}},                    // an artistic subject raised to A
        {{Spansk, 'A'}},                   // a beginner language at A
        {{Matematik, 'A'}, {Fysik, 'B'}, {Kemi, 'B'}, {Biologi, 'C'}},
    };
    for (const Wanted& wanted : cases) {
        SCOPED_TRACE(wanted.size());
        checkAnswer(wanted);
    }
    EXPECT_EQ(finder->answer({}).matches.size(), walked->directions.size());
}

// The plans the build walked and wrote down are the plans the walk gives.
TEST_F(BuiltInWishes, TheBuildsPlansAreTheWalksPlans) {
    const explore::Report built = wishes::builtInPlans();
    ASSERT_EQ(built.directions.size(), walked->directions.size());
    for (std::size_t i = 0; i < walked->directions.size(); ++i) {
        const explore::DirectionReport& b = built.directions[i];
        const explore::DirectionReport& w = walked->directions[i];
        EXPECT_EQ(b.area, w.area);
        EXPECT_EQ(b.areaCaption, w.areaCaption);
        EXPECT_EQ(b.direction, w.direction);
        ASSERT_EQ(b.plans.size(), w.plans.size());
        for (std::size_t p = 0; p < w.plans.size(); ++p) {
            EXPECT_EQ(b.plans[p].a, w.plans[p].a);
            EXPECT_EQ(b.plans[p].b, w.plans[p].b);
            EXPECT_EQ(b.plans[p].c, w.plans[p].c);
            EXPECT_EQ(b.plans[p].picks, w.plans[p].picks);
        }
    }
}

TEST_F(BuiltInWishes, NamedDirectionsAnswerTheWishesTheirNamesPromise) {
    const wishes::Answer engineer = finder->answer(wishList({{Matematik, 'A'}, {Fysik, 'B'}}));
    EXPECT_TRUE(lists(engineer, U"Matematik A - Fysik B - Kemi B"));
    EXPECT_TRUE(lists(engineer, U"Matematik A - Fysik A - Kemi B"));
    EXPECT_TRUE(lists(engineer, U"Matematik A - Kemi A - Fysik B"));
    const wishes::Answer spanish = finder->answer(wishList({{Spansk, 'A'}}));
    // The direction's name as the school wrote it, two blanks and all.
    EXPECT_TRUE(lists(spanish, U"Engelsk A -  Spansk Begynder A - Billedkunst C"));
}

TEST_F(BuiltInWishes, WishesNoDirectionMeetsNameEachWishWhoseRemovalGivesAnAnswer) {
    const Wanted wanted{{Fysik, 'A'}, {Kemi, 'A'}, {Musik, 'A'}};
    ASSERT_TRUE(expected(wanted).empty());
    const wishes::Answer answer = finder->answer(wishList(wanted));
    EXPECT_TRUE(answer.matches.empty());
    std::vector<Text> hints;
    for (const wishes::Relief& relief : answer.reliefs) hints.push_back(wishes::reliefText(*finder, relief, wishList(wanted)));
    std::vector<Text> want;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        Wanted fewer = wanted;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        const std::size_t n = expected(fewer).size();
        if (n == 0) continue;
        const std::string count = std::to_string(n);
        want.push_back(U"Uden " + Text(SubjectNames[wanted[i].first]) + U" A: " + Text(count.begin(), count.end()) +
                       (n == 1 ? U" studieretning" : U" studieretninger"));
    }
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(hints, want);
}

}  // namespace
}  // namespace fagmosaik::test

namespace fagmosaik::test {
namespace {

using namespace subject;
using wishes::Wish;

// Two directions that each give one of three wished A levels: no single wish
// is in the way, so the answer names the pairs whose removal gives a direction.
TEST(WishRelief, WhenNoSingleWishIsInTheWayPairsOfWishesAreNamed) {
    explore::Report report;
    const auto direction = [](Text name, SubjectSet a) {
        explore::DirectionReport d;
        d.areaCaption = U"Naturvidenskabelige";
        d.direction = std::move(name);
        d.plans.push_back({a, {Dansk}, {Historie}, {}});
        return d;
    };
    report.directions.push_back(direction(U"Fysik A", {Fysik}));
    report.directions.push_back(direction(U"Kemi A", {Kemi}));
    const wishes::Finder finder(wishes::schoolPlans(report));

    wishes::WishList wanted{};
    wanted[Fysik] = wanted[Kemi] = wanted[Musik] = Wish::A;
    const wishes::Answer answer = finder.answer(wanted);
    EXPECT_TRUE(answer.matches.empty());
    std::vector<Text> hints;
    for (const wishes::Relief& relief : answer.reliefs) hints.push_back(wishes::reliefText(finder, relief, wanted));
    EXPECT_EQ(hints, (std::vector<Text>{U"Uden Fysik A og Musik A: 1 studieretning",
                                        U"Uden Kemi A og Musik A: 1 studieretning"}));

    // One wish in the way is named alone, and then no pair is.
    wanted[Kemi] = Wish::None;
    const wishes::Answer single = finder.answer(wanted);
    ASSERT_EQ(single.reliefs.size(), 1u);
    EXPECT_EQ(wishes::reliefText(finder, single.reliefs[0], wanted), U"Uden Musik A: 1 studieretning");
}

}  // namespace
}  // namespace fagmosaik::test
