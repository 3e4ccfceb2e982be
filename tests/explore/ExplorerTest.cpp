// The walk of every pupil's path: what it finds on the built-in profile, that
// every path it reports really leads where it says, and the faults it finds on
// small made-up profiles.

#include "engine/ChoiceEngine.h"
#include "engine/Queries.h"
#include "engine/Steps.h"
#include "explore/Explorer.h"
#include "explore/PathDialogs.h"
#include "profile/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <set>
#include <string>

namespace fagmosaik::test {
namespace {

using namespace subject;
using explore::Action;
using explore::FaultKind;

bool hasErrors(const explore::Report& report) {
    return std::any_of(report.directions.begin(), report.directions.end(), [](const explore::DirectionReport& d) {
        return std::any_of(d.faults.begin(), d.faults.end(), [](const explore::Fault& f) { return isError(f.kind); });
    });
}

// Replays a path on a freshly started program, as a pupil would click it; the steps
// open on the way go to stepsOpen when asked for.
Session replay(const SchoolProfile& profile, AreaIndex area, const Text& direction, const explore::Path& picks,
               std::bitset<StepCount>* stepsOpen = nullptr) {
    explore::PathDialogs dialogs;
    ChoiceEngine engine(profile, dialogs);
    Session s;
    engine.FormCreate(s);
    engine.AreaPanelClick(s, area);
    engine.chooseDirection(s, direction);
    for (const Action& action : picks) {
        if (stepsOpen && s.window()[Ctl::ComboBox].enabled)
            stepsOpen->set(static_cast<std::size_t>(s.plan().ChoiceStep));
        if (action.kind == Action::Kind::Undo) {
            engine.FortrydPanelClick(s);
            continue;
        }
        const auto& items = s.window()[Ctl::ComboBox].items;
        EXPECT_NE(std::find(items.begin(), items.end(), action.text), items.end()) << toUtf8(action.text);
        dialogs.threeLanguageAnswer = action.threeLanguageAnswer.value_or(false);
        engine.pick(s, action.text);
    }
    return s;
}

TEST(BuiltInProfileWalk, FindsNoFaultAndEveryReportedPlanIsReachedByItsPath) {
    const explore::Report report = explore::exploreProfile(BuiltInProfile());
    ASSERT_EQ(report.directions.size(), 11u);
    EXPECT_FALSE(hasErrors(report));
    for (const explore::DirectionReport& d : report.directions) {
        SCOPED_TRACE(toUtf8(d.direction));
        EXPECT_TRUE(d.faults.empty());
        ASSERT_FALSE(d.plans.empty());
        for (const explore::FinalPlan& plan : d.plans) {
            const Session s = replay(BuiltInProfile(), d.area, d.direction, plan.picks);
            ASSERT_TRUE(planFinished(s));
            EXPECT_EQ(s.plan().PlanA, plan.a);
            EXPECT_EQ(s.plan().PlanB, plan.b);
            EXPECT_EQ(s.plan().PlanC, plan.c);
        }
    }
}

TEST(BuiltInProfileWalk, FindsTheWorkedPlanWithItsShortestPicks) {
    const explore::Report report = explore::exploreProfile(BuiltInProfile());
    const auto biology = std::find_if(report.directions.begin(), report.directions.end(),
                                      [](const auto& d) { return d.direction == U"Biologi A - Kemi B - Matematik B"; });
    ASSERT_NE(biology, report.directions.end());
    const SubjectSet a{Dansk, Historie, Biologi, Spansk};
    const auto plan = std::find_if(biology->plans.begin(), biology->plans.end(), [&](const explore::FinalPlan& p) {
        return p.a == a && p.c.contains(Astronomi) && p.c.contains(Musik);
    });
    ASSERT_NE(plan, biology->plans.end());
    const explore::Path expected{{Action::Kind::Pick, U"Musik", {}},
                                 {Action::Kind::Pick, U"Spansk", {}},
                                 {Action::Kind::Pick, U"Astronomi C", {}}};
    EXPECT_EQ(plan->picks, expected);
    EXPECT_EQ(biology->longestUndoLog, 4);
    EXPECT_EQ(biology->stepsOpened, (std::vector<Step>{Step::ArtSubject, Step::Language, Step::Elective}));
}

// Whether every pupil of a direction meets a step, as the handout marks it: the
// steps that each plan's path opens when clicked, and a few directions by hand.
TEST(BuiltInProfileWalk, TellsWhichStepsOnlySomePupilsMeet) {
    using explore::StepReach;
    const explore::Report report = explore::exploreProfile(BuiltInProfile());
    struct Case {
        TextView direction;
        Step step;
        StepReach reach;
    };
    const Case cases[] = {
        {U"Biologi A - Kemi B - Matematik B", Step::Elective, StepReach::EveryPlan},
        // A beginner language comes in at A and fills the plan: only a continuation language leaves electives.
        {U"Matematik A - Fysik A - Kemi B", Step::Language, StepReach::EveryPlan},
        {U"Matematik A - Fysik A - Kemi B", Step::Elective, StepReach::SomePlans},
        {U"Engelsk A - Samfundsfag A - Matematik B", Step::ScienceUpgrade, StepReach::EveryPlan},
        {U"Engelsk A - Samfundsfag A - Matematik B", Step::Elective, StepReach::SomePlans},
    };
    for (const Case& c : cases) {
        const auto d = std::find_if(report.directions.begin(), report.directions.end(),
                                    [&](const auto& r) { return r.direction == c.direction; });
        ASSERT_NE(d, report.directions.end()) << toUtf8(Text(c.direction));
        EXPECT_EQ(d->stepReach[static_cast<std::size_t>(c.step)], c.reach)
            << toUtf8(Text(c.direction)) << ": " << toUtf8(Text(stepRow(c.step).checkerName));
    }
    // The built-in profile never asks the three-language question.
    for (const explore::DirectionReport& d : report.directions) {
        SCOPED_TRACE(toUtf8(d.direction));
        std::array<std::size_t, StepCount> passing{};
        for (const explore::FinalPlan& plan : d.plans) {
            std::bitset<StepCount> opened;
            replay(BuiltInProfile(), d.area, d.direction, plan.picks, &opened);
            for (std::size_t k = 0; k < StepCount; ++k) passing[k] += opened[k];
        }
        for (Step step : d.stepsOpened) {
            const std::size_t k = static_cast<std::size_t>(step);
            EXPECT_EQ(d.stepReach[k], passing[k] == d.plans.size() ? StepReach::EveryPlan : StepReach::SomePlans)
                << toUtf8(Text(stepRow(step).checkerName));
        }
    }
}

// What the handout prints as a direction's fixed subjects and its choices: the plan
// before the first pick, and each step's options at the level the pick gives.
TEST(BuiltInProfileWalk, KnowsTheStartingPlanAndEveryOptionOfEachStep) {
    const explore::Report report = explore::exploreProfile(BuiltInProfile());
    const auto biology = std::find_if(report.directions.begin(), report.directions.end(),
                                      [](const auto& d) { return d.direction == U"Biologi A - Kemi B - Matematik B"; });
    ASSERT_NE(biology, report.directions.end());
    EXPECT_EQ(biology->startA, (SubjectSet{Biologi, Dansk, Historie}));
    EXPECT_EQ(biology->startB, (SubjectSet{Engelsk, Kemi, Matematik}));
    EXPECT_EQ(biology->startC, (SubjectSet{Fysik, Idraet, Oldtidskundskab, Religion, Samfundsfag}));
    const auto offered = [&](Step step) {
        std::vector<std::pair<SubjectIndex, Level>> found;
        for (const explore::Option& o : biology->options)
            if (o.step == step) found.emplace_back(o.subject, o.level);
        std::sort(found.begin(), found.end());
        return found;
    };
    using Offered = std::vector<std::pair<SubjectIndex, Level>>;
    EXPECT_EQ(offered(Step::ArtSubject), (Offered{{Billedkunst, LevelC}, {Musik, LevelC}}));
    // A beginner language comes in at A, a continuation language at B.
    EXPECT_EQ(
        offered(Step::Language),
        (Offered{{FranskBegynder, LevelA}, {FranskFortsaetter, LevelB}, {Spansk, LevelA}, {TyskFortsaetter, LevelB}}));
    const Offered electives = offered(Step::Elective);
    EXPECT_NE(std::find(electives.begin(), electives.end(), std::pair{Kemi, LevelA}), electives.end());
    EXPECT_NE(std::find(electives.begin(), electives.end(), std::pair{Astronomi, LevelC}), electives.end());

    // Every pupil of a direction keeps what the direction starts with.
    for (const explore::DirectionReport& d : report.directions) {
        SCOPED_TRACE(toUtf8(d.direction));
        const SubjectSet start = d.startA | d.startB | d.startC;
        for (const explore::FinalPlan& p : d.plans) {
            EXPECT_EQ((p.a | p.b | p.c) & start, start);
            EXPECT_EQ(p.a & d.startA, d.startA);
        }
    }
}

// One direction in the natural-science area of an otherwise empty school.
SchoolProfile oneDirection(TextView direction, TextView sciences, SubjectSet electivesC) {
    SchoolProfile p = BuiltInProfile();
    p.DirectionNames = {};
    p.DirectionArtSubject = {};
    p.DirectionNaturalSciences = {};
    p.ThirdSubjectOptions = {};
    p.ThirdChoiceArtSubject = {};
    for (std::size_t area = 0; area < AreaCount; ++area) p.DirectionNames[area][0] = U"Matematik A - Fysik A - Kemi B";
    p.DirectionNames[0][0] = direction;
    p.DirectionNaturalSciences[0][0] = sciences;
    p.DirectionArtSubject[0][0] = U"Musik";
    p.ElectivesA = {};
    p.ElectivesB = {};
    p.ElectivesC = electivesC;
    return p;
}

TEST(MadeUpProfileWalk, AnEmptyElectiveOfferIsAnEmptyStepWithAShortestPath) {
    const SchoolProfile profile = oneDirection(U"Matematik A - Fysik A - Kemi B", U"Bio", {});
    const explore::Report report = explore::exploreProfile(profile);
    ASSERT_FALSE(report.directions.empty());
    const explore::DirectionReport& d = report.directions.front();
    const auto empty = std::find_if(d.faults.begin(), d.faults.end(),
                                    [](const explore::Fault& f) { return f.kind == FaultKind::EmptyStep; });
    ASSERT_NE(empty, d.faults.end());
    EXPECT_TRUE(hasErrors(report));
    // Area, direction and a language: the direction holds two sciences, one of them above C, so the
    // electives open next, and empty.
    ASSERT_EQ(empty->path.size(), 3u);
    EXPECT_EQ(empty->path[0], (Action{Action::Kind::Area, U"Naturvidenskabelige", {}}));
    EXPECT_EQ(empty->path[1], (Action{Action::Kind::Direction, U"Matematik A - Fysik A - Kemi B", {}}));
    EXPECT_EQ(empty->path[2].kind, Action::Kind::Pick);
    // Where the path ends: the electives are open, the language was the pupil's own choice.
    EXPECT_EQ(empty->end.step, Step::Elective);
    EXPECT_TRUE(empty->end.pupilsChoices);
}

TEST(MadeUpProfileWalk, TheScienceStepNeverOffersAnAttachedScience) {
    // Biologi comes with the direction, so one science is still to be chosen, and not Biologi.
    const SchoolProfile profile = oneDirection(U"Matematik A - Fysik A - Samfundsfag B", U"Bio",
                                               {Astronomi, Billedkunst, Datalogi, Latin, Psykologi, Retorik});
    explore::PathDialogs dialogs;
    ChoiceEngine engine(profile, dialogs);
    Session s;
    engine.FormCreate(s);
    engine.AreaPanelClick(s, 0);
    engine.chooseDirection(s, U"Matematik A - Fysik A - Samfundsfag B");
    engine.pick(s, U"Tysk Fortsætter");
    ASSERT_EQ(s.plan().ChoiceStep, Step::Science);
    EXPECT_EQ(s.window()[Ctl::ComboBox].items, (std::vector<Text>{U"Kemi", U"Naturgeografi"}));
}

// An open third subject brings the natural sciences of its own slot: the option
// names them with their level.
TEST(MadeUpProfileWalk, AThirdSubjectOptionNamesTheSciencesThatComeWithIt) {
    SchoolProfile profile = oneDirection(U"Biologi A - 3. fag B - Matematik B", U"Geo",
                                         {Astronomi, Billedkunst, Datalogi, Latin, Psykologi, Retorik});
    profile.ThirdSubjectOptions[0][0] = U"Kemi B - Fysik B";
    profile.DirectionNaturalSciences[0][1] = U"Kemi";  // the second option's slot
    const explore::Report report = explore::exploreProfile(profile);
    ASSERT_FALSE(report.directions.empty());
    const explore::DirectionReport& d = report.directions.front();
    EXPECT_FALSE(d.startB.contains(Kemi) || d.startB.contains(Fysik));
    std::vector<explore::Option> third;
    std::copy_if(d.options.begin(), d.options.end(), std::back_inserter(third),
                 [](const explore::Option& o) { return o.step == Step::ThirdSubject; });
    ASSERT_EQ(third.size(), 2u);
    const std::array<SubjectSet, 3> withGeo{{{}, {}, {Naturgeografi}}}, withKemi{{{}, {}, {Kemi}}};
    EXPECT_EQ(third[0].subject, Kemi);
    EXPECT_EQ(third[0].level, LevelB);
    EXPECT_EQ(third[0].with, withGeo);
    EXPECT_EQ(third[1].subject, Fysik);
    EXPECT_EQ(third[1].level, LevelB);
    EXPECT_EQ(third[1].with, withKemi);
}

// Picks made in another order meet in one state, whichever blocks they leave the
// subjects in. After Tysk Fortsætter the pupil picks Astronomi C, Psykologi C (each a C
// block) and Biologi B (a B block) in any order. The states: the start, after the
// language, after one elective (3), after two (3: Astronomi and Psykologi in either order
// fill the C blocks in another order, and meet), after all three (1): 9. Walked apart by
// order there would be 17.
TEST(MadeUpProfileWalk, PicksMadeInAnotherOrderMeetInOneState) {
    SchoolProfile profile = oneDirection(U"Matematik A - Fysik A - Kemi B", U"Bio", {Astronomi, Psykologi});
    profile.DirectionNames[2][0] = U"Spansk A - Latin A";
    profile.DirectionNaturalSciences[2][0] = U"Bio - Geo";
    profile.DirectionArtSubject[2][0] = U"Musik";
    profile.ElectivesB = {Biologi};
    profile.LanguageOffer = {TyskFortsaetter};
    const explore::Report report = explore::exploreProfile(profile);
    const auto d = std::find_if(report.directions.begin(), report.directions.end(),
                                [](const auto& r) { return r.direction == U"Spansk A - Latin A"; });
    ASSERT_NE(d, report.directions.end());
    EXPECT_TRUE(d->faults.empty());
    EXPECT_EQ(d->states, 9u);
    ASSERT_EQ(d->plans.size(), 1u);
    EXPECT_EQ(pathText(d->plans[0].picks, U" › "), U"Tysk Fortsætter › Astronomi C › Psykologi C › Biologi B");
    EXPECT_EQ(d->longestUndoLog, 4);
}

// What clicking every path one by one finds in a direction, without meeting any two: the
// final plans, the steps that open, the longest undo log.
struct EveryPath {
    std::set<std::array<std::uint64_t, 3>> plans;
    std::set<Step> opened;
    int longestUndoLog = 0;
};

void clickEveryPath(const ChoiceEngine& engine, explore::PathDialogs& dialogs, const Session& s, EveryPath& found) {
    const PlanningState& p = s.plan();
    found.longestUndoLog = std::max<int>(found.longestUndoLog, p.UndoCount);
    if (planFinished(s)) found.plans.insert({p.PlanA.bits(), p.PlanB.bits(), p.PlanC.bits()});
    if (!s.window()[Ctl::ComboBox].enabled) return;
    found.opened.insert(p.ChoiceStep);
    for (const Text& item : s.window()[Ctl::ComboBox].items) {
        for (bool answer : {false, true}) {
            Session t = s;
            dialogs.threeLanguageAnswer = answer;
            dialogs.asked = false;
            engine.pick(t, item);
            const bool asked = dialogs.asked;
            clickEveryPath(engine, dialogs, t, found);
            if (!asked) break;
        }
    }
}

// The walk lets sessions that differ only in which subject holds which block and which
// subjects are marked as the pupil's own meet in one state. That loses nothing: on the
// built-in school and on Vestkyst, whose offer leads to the three-language rule and
// option, it finds what clicking every path one by one finds.
class EveryPathWalk : public testing::TestWithParam<const char*> {};

TEST_P(EveryPathWalk, FindsThePlansStepsAndUndoLogOfClickingEveryPath) {
    SchoolProfile profile = BuiltInProfile();
    // The profile's texts are views into the file's document.
    const ProfileReadResult read =
        *GetParam() ? readProfileFile(std::string(FAGMOSAIK_PROFILES_DIR "/") + GetParam()) : ProfileReadResult{};
    if (*GetParam()) {
        ASSERT_TRUE(read.document);
        profile = schoolProfileOf(*read.document, TextView());
    }
    const explore::Report report = explore::exploreProfile(profile);
    explore::PathDialogs dialogs;
    const ChoiceEngine engine(profile, dialogs);
    Session start;
    engine.FormCreate(start);
    for (const explore::DirectionReport& d : report.directions) {
        SCOPED_TRACE(toUtf8(d.direction));
        Session s = start;
        engine.AreaPanelClick(s, d.area);
        engine.chooseDirection(s, d.direction);
        EveryPath found;
        clickEveryPath(engine, dialogs, s, found);
        std::set<std::array<std::uint64_t, 3>> walked;
        for (const explore::FinalPlan& plan : d.plans) walked.insert({plan.a.bits(), plan.b.bits(), plan.c.bits()});
        EXPECT_EQ(walked.size(), d.plans.size());
        EXPECT_EQ(walked, found.plans);
        EXPECT_EQ(std::set<Step>(d.stepsOpened.begin(), d.stepsOpened.end()), found.opened);
        EXPECT_EQ(d.longestUndoLog, found.longestUndoLog);
    }
}

INSTANTIATE_TEST_SUITE_P(Schools, EveryPathWalk, testing::Values("", "vestkyst.toml"),
                         [](const auto& test) { return std::string(*test.param ? "vestkyst" : "builtIn"); });

}  // namespace
}  // namespace fagmosaik::test
