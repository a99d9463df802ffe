// What happens to a neighbour's house between visits: the first visit, the
// choice among the shipped actions by time, step, last action and chance,
// the restore when nothing is usable, the building numbers given out in
// rounds of ten, and (with a fixed seed, random visit times and restarts)
// the progress rules over many visits. Then the shipped step files, each
// built with a break-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/map/neighbor/ActionNeighbor.h"
#include "game/map/neighbor/LocationNumberHandler.h"
#include "game/map/neighbor/NeighborClock.h"
#include "game/map/neighbor/NeighborLocation.h"
#include "game/map/neighbor/NeighborLocationFileHelper.h"
#include "game/map/neighbor/NeirbornModelAndName.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Random.h"
#include "tests/game/map/neighbor/NeighborHouseWorld.h"

namespace {

using game::ActionNeighborBase;
using game::NeighborClock;
using game::NeighborLocation;
using game::NeighborLocationFileHelper;
using game::PrefsStore;

constexpr const char* kName = "Kraili";
constexpr std::int32_t kStart = 1'800'000'000;
constexpr std::int32_t kHour = 3600;

ActionNeighborBase* Shipped(const std::string& name) {
    return platform::Resources::Load<ActionNeighborBase>("Neighbor/Actions/" + name);
}

// Counts from step 0 up to the first one that does not exist, so a gap in the numbering would hide
// the steps behind it.
int StepCount(int building) {
    int steps = 0;
    while (NeighborLocationFileHelper::Exists(NeighborLocationFileHelper::kBuildingPath, building, steps)) ++steps;
    return steps;
}

// The neighbour location as the neighbour base places it: the shipped
// actions, a builder, and a clock the test sets.
class NeighborSteps : public gametest::NeighborHouseWorld {
protected:
    NeighborSteps() {
        location = &builder->GetGameObject().AddComponent<NeighborLocation>();
        location->locationBuilder = platform::WeakRef<game::NeighborLocationBuilder>(builder);
        // The first start and the restore have fields of their own and are not in the list: the
        // first serves a neighbour with nothing stored, the second is the fallback when no listed
        // action is usable.
        location->firstStartAction = platform::WeakRef<ActionNeighborBase>(Shipped("FirstStart"));
        location->restoreAction = platform::WeakRef<ActionNeighborBase>(Shipped("NotEnoughTimeHasPassed"));
        for (const char* name : {"NextStep", "DestroyNextStep", "RestoreCurrentStep"})
            location->actions.emplace_back(Shipped(name));
        // Reads `now` at each call, so tests move time by changing the field; the destructor
        // removes the lambda because it holds `this`.
        NeighborClock::Set([this] { return now; });
    }
    ~NeighborSteps() override { NeighborClock::Set({}); }

    std::string Visit() {
        location->Visit(kName);
        return location->LastAction() ? location->LastAction()->Name() : std::string();
    }
    // Stores a neighbour at building b, step s, last changed `ago` seconds before now.
    void Store(int building, int step, std::int32_t ago, const std::string& lastState = {}) {
        // Writes the four values that the choice of action looks at, as if an earlier visit had
        // left them. Tests call it again before each visit that must start from the same state,
        // since a visit overwrites them.
        PrefsStore::SetInt(ActionNeighborBase::BuildingKey(kName), building);
        PrefsStore::SetInt(ActionNeighborBase::StepKey(kName), step);
        PrefsStore::SetInt(game::NeirbornModelAndName::LastOpenTimeKey(kName), now - ago);
        PrefsStore::SetString(NeighborLocation::LastStateKey(kName), lastState);
    }
    // Gives -1 for a neighbour without a stored step, which no real step equals.
    std::int32_t Step() const { return PrefsStore::GetInt(ActionNeighborBase::StepKey(kName), -1); }
    // The location's save is stored per scene, so the key ends with the name of the builder's
    // scene.
    std::string SaveKey() const { return "LocationSave" + builder->GetGameObject().GetScene().name; }

    NeighborLocation* location = nullptr;
    std::int32_t now = kStart;
};

// The other tests take these numbers for granted, such as 7 hours being enough for the next step
// but not for a break-in. A changed asset shows up here first.
TEST_F(NeighborSteps, TheShippedActionsKeepTheirSettings) {
    const struct {
        const char* name;
        bool requiresNextStep;
        float chance;
        int cooldown, minStep;
    } cases[] = {{"FirstStart", false, 1.0f, 0, 0},
                 {"NextStep", true, 1.0f, 6 * kHour, 0},
                 {"DestroyNextStep", true, 0.5f, 12 * kHour, 1},
                 {"NotEnoughTimeHasPassed", false, 1.0f, 0, 0},
                 {"RestoreCurrentStep", false, 1.0f, 24 * kHour, 0}};
    for (const auto& c : cases) {
        const ActionNeighborBase* action = Shipped(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->Name(), c.name);
        EXPECT_EQ(action->requiresNextStep, c.requiresNextStep) << c.name;
        EXPECT_FLOAT_EQ(action->chance, c.chance) << c.name;
        EXPECT_EQ(action->Cooldown(), c.cooldown) << c.name;
        EXPECT_EQ(action->minStep, c.minStep) << c.name;
    }
}

TEST_F(NeighborSteps, TheFirstVisitPicksABuildingAndBuildsItsFirstStepWithoutABreakIn) {
    EXPECT_EQ(Visit(), "FirstStart");
    const int building = PrefsStore::GetInt(ActionNeighborBase::BuildingKey(kName), -1);
    // The fallback -1 falls outside the ten buildings, so a number that was not stored fails this
    // check.
    EXPECT_GE(building, 0);
    EXPECT_LE(building, 9);
    EXPECT_EQ(Step(), 0);
    // The first visit starts the wait for the next step by storing its own time.
    EXPECT_EQ(PrefsStore::GetInt(game::NeirbornModelAndName::LastOpenTimeKey(kName)), kStart);
    EXPECT_FALSE(builder->PathGrid().has_value());
    EXPECT_GT(builder->WallObjectCount(), 0u);
    // The number is also entered in the list of those given out, which keeps it from being drawn
    // again in this round.
    EXPECT_EQ(game::PrefsX::GetIntArray(game::LocationNumberHandler::kShownKey), std::vector<int>{building});
}

TEST_F(NeighborSteps, ChoosesByTimeStepLastActionAndChance) {
    // Each row leaves a single action usable. At 7 hours and step 0, the break-in fails on its
    // step and its 12 hours, and the restock on its 24. At step 1 of building 0 there is no step
    // 2, so both actions that need a next step drop out.
    const struct {
        const char* what;
        int building, step;
        std::int32_t ago;
        const char* lastState;
        std::uint32_t seed;
        std::set<std::string> allowed;
    } cases[] = {
        {"every cooldown too long: the house is rebuilt as it was", 2, 0, kHour, "", 1, {"NotEnoughTimeHasPassed"}},
        {"after 6 h at step 0 only the next step", 2, 0, 7 * kHour, "", 2, {"NextStep"}},
        {"NextStep may follow itself", 2, 0, 7 * kHour, "NextStep", 3, {"NextStep"}},
        {"a break-in is not chosen twice in a row", 2, 1, 13 * kHour, "DestroyNextStep", 4, {"NextStep"}},
        {"a restore is not chosen twice in a row at the last step", 0, 1, 25 * kHour, "RestoreCurrentStep", 5,
         {"NotEnoughTimeHasPassed"}},
        {"at the last step a day later the house is restocked", 0, 1, 25 * kHour, "", 6, {"RestoreCurrentStep"}},
    };
    for (const auto& c : cases) {
        // Seeded per case, so a case added or removed above does not change the draws of those
        // below.
        platform::Random::InitState(c.seed);
        Store(c.building, c.step, c.ago, c.lastState);  // building 0 has two steps, building 2 four
        const std::string chosen = Visit();
        EXPECT_TRUE(c.allowed.count(chosen)) << c.what << ": " << chosen;
    }
}

TEST_F(NeighborSteps, TheRestoreKeepsTheVisitTimeAndMarksTheLastStepPassed) {
    // Building 0 has steps 0 and 1, so step 1 is its last and the visit marks the house as passed.
    Store(0, 1, kHour);
    EXPECT_EQ(Visit(), "NotEnoughTimeHasPassed");
    // The stored time stays an hour old. If a quiet visit renewed it, a player who looks in every
    // hour would never reach the six hours for the next step.
    EXPECT_EQ(PrefsStore::GetInt(game::NeirbornModelAndName::LastOpenTimeKey(kName)), now - kHour);
    EXPECT_EQ(PrefsStore::GetInt(NeighborLocation::PassedKey(kName)), 1);
    EXPECT_EQ(PrefsStore::GetString(NeighborLocation::LastStateKey(kName)), "NotEnoughTimeHasPassed");
    EXPECT_EQ(Step(), 1);
}

TEST_F(NeighborSteps, ABreakInNeedsTheRollUnderItsChanceAndStepOne) {
    // Over many rolls at step 1, 13 h on, the break-in comes only with some of them.
    int breakIns = 0, nextSteps = 0;
    // Forty fixed seeds make the spread of choices repeatable. The break-in must first roll under
    // its chance of 0.5 and then be picked over the next step, which comes to 0.5 * 0.5, or about
    // a quarter.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        platform::Random::InitState(seed);
        Store(2, 1, 13 * kHour);  // building 2 has four steps
        const std::string chosen = Visit();
        breakIns += chosen == "DestroyNextStep";
        nextSteps += chosen == "NextStep";
    }
    EXPECT_GT(breakIns, 0);
    // The next step wins whenever the break-in misses its roll and part of the time when it does
    // not, so it has to come out ahead.
    EXPECT_GT(nextSteps, breakIns);
    Store(2, 0, 13 * kHour);
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        platform::Random::InitState(seed);
        // Stored again on each pass, because the visit moves the house to step 1, where a break-in
        // would be allowed.
        Store(2, 0, 13 * kHour);
        EXPECT_NE(Visit(), "DestroyNextStep");
    }
}

TEST_F(NeighborSteps, AVisitBeforeTheClockHasAReadingKeepsNoVisitTime) {
    // The false flag says that the clock has no reading. The value returned with it must not end
    // up in the store as a visit time.
    NeighborClock::Set([] { return std::numeric_limits<std::int32_t>::min(); }, false);
    EXPECT_EQ(Visit(), "FirstStart");
    EXPECT_EQ(Step(), 0);
    // The house is built all the same, but without a time there is nothing to count a wait from.
    EXPECT_FALSE(PrefsStore::HasKey(game::NeirbornModelAndName::LastOpenTimeKey(kName)));
    EXPECT_TRUE(Logged("The clock has no reading yet"));

    NeighborClock::Set([this] { return now; });
    EXPECT_EQ(Visit(), "NotEnoughTimeHasPassed");
    // With no time stored, the restore records the present one, unlike a restore that finds a time
    // and keeps it. The waits start from here.
    EXPECT_EQ(PrefsStore::GetInt(game::NeirbornModelAndName::LastOpenTimeKey(kName)), now);
}

TEST_F(NeighborSteps, AfterTenFirstStartsTheEleventhOpensANewRound) {
    std::set<int> given;
    for (int i = 0; i < 10; ++i) given.insert(game::LocationNumberHandler::PickBuildingNumber());
    // A set drops duplicates, so ten entries mean that the ten draws were all different.
    EXPECT_EQ(given.size(), 10u);
    const int eleventh = game::LocationNumberHandler::PickBuildingNumber();
    // When all ten are used the list is cleared before the next draw, so it holds the eleventh
    // number alone.
    EXPECT_EQ(game::PrefsX::GetIntArray(game::LocationNumberHandler::kShownKey), std::vector<int>{eleventh});
}

TEST_F(NeighborSteps, OverManyVisitsAndRestartsTheProgressFollowsItsRules) {
    platform::Random::InitState(20270103);
    std::vector<int> round;
    int lastStep = -1;
    std::string lastAction;
    for (int visit = 0; visit < 120; ++visit) {
        // Up to 30 hours pass between visits, so the gaps fall on both sides of the 6, 12 and 24
        // hour waits.
        now += platform::Random::Range(0, 30 * kHour);
        if (platform::Random::Range(0, 12) == 0) {  // a restart of the neighbour
            location->ResetNeighbor(kName);
            // A restart may take the step back to 0, so the rule that it does not fall begins
            // anew.
            lastStep = -1;
        }
        // Planted before each visit, so the check below can tell whether this visit removed the
        // save.
        PrefsStore::SetString(SaveKey(), "kept");
        const std::string action = Visit();
        const int building = PrefsStore::GetInt(ActionNeighborBase::BuildingKey(kName), -1);
        const int step = Step();
        if (action == "FirstStart") {
            // Follows the handler's rounds: after ten buildings the list starts empty, and within
            // a round no building may come twice.
            round = round.size() == 10 ? std::vector<int>{} : round;
            EXPECT_EQ(std::count(round.begin(), round.end(), building), 0) << "visit " << visit;
            round.push_back(building);
            lastStep = 0;
        }
        EXPECT_GE(step, lastStep) << "visit " << visit;
        EXPECT_LT(step, StepCount(building)) << "visit " << visit;
        const bool changed = action == "NextStep" || action == "DestroyNextStep" || action == "RestoreCurrentStep";
        // An action that changes the house has to delete the saved location, or the old objects
        // would come back over the new ones; the first start and the quiet restore leave it alone.
        EXPECT_EQ(!PrefsStore::HasKey(SaveKey()), changed) << "visit " << visit << ": " << action;
        // In effect this forbids two break-ins or two restocks in a row. A restart needs no
        // special care, since a first start then comes in between.
        EXPECT_FALSE(action != "NextStep" && action == lastAction && action != "NotEnoughTimeHasPassed" &&
                     action != "FirstStart")
            << "visit " << visit << ": " << action << " twice";
        lastStep = step;
        lastAction = action;
    }
}

// Every shipped step: two to four per building, every piece on the grid
// with a name of its own, and a break-in that finds a way into a room.
TEST_F(NeighborSteps, EveryShippedStepBuildsAndABreakInFindsItsWayIn) {
    for (int building = 0; building < 10; ++building) {
        const int steps = StepCount(building);
        EXPECT_GE(steps, 2) << building;
        EXPECT_LE(steps, 4) << building;
        for (int step = 0; step < steps; ++step) {
            const std::string path = NeighborLocationFileHelper::StepPath("Neighbor/Building", building, step);
            auto layout = NeighborLocationFileHelper::Load("Neighbor/Building", building, step);
            ASSERT_TRUE(layout.has_value()) << path;
            // Walls and benches share one set, so a bench that repeats a wall's name is caught as
            // well: the set then ends up smaller than the count in `named`.
            std::set<std::string> names;
            std::size_t named = 0;
            for (const auto& wall : layout->Walls) {
                EXPECT_TRUE(game::Neighbor::OnGrid(wall.PosX, wall.PosZ)) << path << " " << wall.UniqueName;
                names.insert(wall.UniqueName);
                ++named;
            }
            for (const auto& bench : layout->Benches) {
                EXPECT_TRUE(game::Neighbor::OnGrid(bench.PosX, bench.PosZ)) << path << " " << bench.UniqueName;
                names.insert(bench.UniqueName);
                ++named;
            }
            EXPECT_EQ(names.size(), named) << path;
            // A break-in needs a room of level 2 or less to aim for; without one the route would
            // be empty.
            EXPECT_TRUE(std::any_of(layout->Rooms.begin(), layout->Rooms.end(),
                                    [](const auto& room) { return room.Level <= 2; }))
                << path;
            // Counted before Build, which may alter the layout. An equal number afterwards means
            // that no wall was skipped.
            const std::size_t walls = layout->Walls.size();
            builder->Build(*layout, true, true, path);
            EXPECT_EQ(builder->WallObjectCount(), walls) << path;
            // Seeded after Build, so the route does not depend on how many draws building took.
            // Building 3, step 2 gets seed 32; with at most four steps no two share one.
            platform::Random::InitState(static_cast<std::uint32_t>(building * 10 + step));
            const auto route = builder->DestroyRoute(*layout);
            ASSERT_FALSE(route.empty()) << path;
            // In through a wall, or through the front door into a furnished room.
            int wrecked = 0;
            for (const auto& wall : layout->Walls) wrecked += builder->WallObject(wall.UniqueName)->IsDestroyed();
            // A bench may have no object to look up, hence the null check; a wall must have one,
            // as the count above has shown.
            for (const auto& bench : layout->Benches)
                if (const auto* piece = builder->BenchObject(bench.UniqueName)) wrecked += piece->IsDestroyed();
            EXPECT_GE(wrecked, 1) << path;
        }
    }
}

}  // namespace
