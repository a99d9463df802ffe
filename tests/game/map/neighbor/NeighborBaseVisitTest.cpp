// The shipped neighbour base: the first entry builds step 0 of a drawn
// building; a visit six hours later moves the house on and forgets the
// stored objects; a break-in leaves walls and furniture wrecked along its
// route. No warning is logged on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/map/neighbor/ActionNeighbor.h"
#include "game/map/neighbor/NeighborClock.h"
#include "game/map/neighbor/NeighborLocation.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "game/map/neighbor/NeirbornModelAndName.h"
#include "game/map/neighbor/PickaxeHint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::ActionNeighborBase;
using game::PrefsStore;

constexpr const char* kScene = "NeighbourBase";
constexpr std::int32_t kHour = 3600;

class NeighborBaseVisit : public ::testing::Test {
protected:
    NeighborBaseVisit() : game(data.Path()) {
        // The clock is replaced before start-up, so the game reads the test's time from its first
        // frame. The lambda reads `now` at each call, so a test moves time by changing the field
        // and need not set the clock again.
        game::NeighborClock::Set([this] { return now; });
        started = game.StartUp(true);
        game.Engine().StepFrames(30);
        // Taken after start-up has settled: ExpectNoWarnings looks at entries from this index on,
        // so what the boot itself logs does not count.
        mark = game.log.Entries().size();
    }
    // The clock's lambda holds `this`, so it is taken away here, before the fixture is gone and a
    // later test could call it.
    ~NeighborBaseVisit() override { game::NeighborClock::Set({}); }

    // Saves the place being left, when a save manager exists, and then loads the scene anew. A
    // later entry can show the earlier state of the house just because of this save; the break-in
    // test depends on it.
    bool Enter() {
        if (auto* saves = game::LocationSaveManager::Instance()) saves->SaveLocation("");
        return started && gametest::EnterLocation(game, kScene);
    }
    static game::NeighborLocation* Location() { return game::NeighborLocation::Instance(); }
    static game::NeighborLocationBuilder* Builder() {
        return platform::FindObjectOfType<game::NeighborLocationBuilder>();
    }
    // Gives an empty string while there is no location or no action yet, so a comparison fails
    // with a readable message instead of following a null pointer.
    std::string Action() const {
        return Location() && Location()->LastAction() ? Location()->LastAction()->Name() : std::string();
    }
    void ExpectNoWarnings() const {
        const auto entries = game.log.Entries();
        for (std::size_t i = mark; i < entries.size(); ++i)
            EXPECT_LT(entries[i].level, platform::LogLevel::Warning) << entries[i].message;
    }

    // Declared before `game`, whose constructor takes its path; members are destroyed in reverse,
    // so the folder also outlives the game.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game;
    bool started = false;
    std::size_t mark = 0;
    std::int32_t now = 1'800'000'000;
};

TEST_F(NeighborBaseVisit, TheFirstEntryBuildsStepZeroAndALaterOneMovesTheHouseOn) {
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Action(), "FirstStart");
    ASSERT_NE(Builder(), nullptr);
    EXPECT_GT(Builder()->WallObjectCount(), 0u);
    EXPECT_FALSE(Builder()->PathGrid().has_value());
    EXPECT_EQ(PrefsStore::GetInt(ActionNeighborBase::StepKey("")), 0);
    // The roofs belong to the base and go with it.
    ASSERT_NE(platform::GameObject::Find("Roofs"), nullptr);
    EXPECT_EQ(platform::GameObject::Find("Roofs")->GetScene().name, kScene);

    now += kHour;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Action(), "NotEnoughTimeHasPassed");
    EXPECT_EQ(PrefsStore::GetInt(ActionNeighborBase::StepKey("")), 0);

    // The quiet visit in between did not restart the wait: 1 + 6 = 7 hours have passed since the
    // first entry, more than the six that the next step needs.
    now += 6 * kHour;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Action(), "NextStep");
    EXPECT_EQ(PrefsStore::GetInt(ActionNeighborBase::StepKey("")), 1);
    ExpectNoWarnings();
}

TEST_F(NeighborBaseVisit, ABreakInLeavesWallsAndFurnitureWreckedAlongItsRoute) {
    ASSERT_TRUE(Enter());
    // Building 2 has four steps; at step 1, 13 hours on, a break-in is one of
    // the choices and comes with about one roll in four.
    bool brokenInto = false;
    // Every pass stores the same starting state again, because a visit that chose another action
    // has already moved the step and the time. The seeds are fixed, so the pass that brings the
    // break-in is the same on each run.
    for (std::uint32_t seed = 1; seed <= 12 && !brokenInto; ++seed) {
        PrefsStore::SetInt(ActionNeighborBase::BuildingKey(""), 2);
        PrefsStore::SetInt(ActionNeighborBase::StepKey(""), 1);
        PrefsStore::SetString(game::NeighborLocation::LastStateKey(""), "");
        PrefsStore::SetInt(game::NeirbornModelAndName::LastOpenTimeKey(""), now - 13 * kHour);
        platform::Random::InitState(seed);
        ASSERT_TRUE(Enter());
        brokenInto = Action() == "DestroyNextStep";
    }
    ASSERT_TRUE(brokenInto);
    ASSERT_TRUE(Builder()->PathGrid().has_value());
    int wrecked = 0;
    for (game::AnothersWallObject* piece : platform::FindObjectsOfType<game::AnothersWallObject>())
        wrecked += piece->IsDestroyed();
    EXPECT_GE(wrecked, 1);
    // A break-in is also a step forward: the house went from step 1 to step 2.
    EXPECT_EQ(PrefsStore::GetInt(ActionNeighborBase::StepKey("")), 2);

    // An hour later the house stands as the location saved it: the wreck stays.
    now += kHour;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Action(), "NotEnoughTimeHasPassed");
    int still = 0;
    for (game::AnothersWallObject* piece : platform::FindObjectsOfType<game::AnothersWallObject>())
        still += piece->IsDestroyed();
    // These are new objects in a newly loaded scene, so an equal count means that the damage was
    // neither repaired nor added to.
    EXPECT_EQ(still, wrecked);
}

TEST_F(NeighborBaseVisit, APickaxeHintOverTheFurnitureIsCountedByTheBasesMessageFlag) {
    ASSERT_TRUE(Enter());
    const std::vector<game::PickaxeHint*> hints = platform::FindObjectsOfType<game::PickaxeHint>();
    ASSERT_FALSE(hints.empty());
    ASSERT_NE(hints.front()->Target(), nullptr);
    EXPECT_EQ(PrefsStore::GetInt(game::NeighborLocationBuilder::PickaxeMessagesKey), 0);
    // Called directly, without moving a player. The counter it raises is the one the builder reads
    // to decide whether later houses still get hints.
    hints.front()->PlayerEntered();
    EXPECT_EQ(PrefsStore::GetInt(game::NeighborLocationBuilder::PickaxeMessagesKey), 1);
}

}  // namespace
