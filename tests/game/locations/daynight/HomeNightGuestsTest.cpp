// The home's night guests as shipped: the roll by the player's level, the
// guest at nightfall under "NightGuestsParent" on the ground clear of the
// walls, the force spawn used up by day, the spawn search that stops on a
// base covering the whole square, and the guest that walks off at daybreak.
#include <gtest/gtest.h>

#include <string>

#include "game/actors/ai/AdditionalControllerNightGuests.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/daynight/DayNightController.h"
#include "game/locations/daynight/NightGuestsControl.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMesh.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::NightGuestsControl;

TEST(NightGuestChance, GrowsTwoPercentALevelUpToHalf) {
    struct Case {
        int level;
        float chance;
    };
    // The chance is 0.02 times the level, held at 0.5. Level 10 gives 0.2, level 25 reaches the
    // cap exactly, and level 60 would give 1.2 without it.
    for (const Case& c : {Case{1, 0.02f}, Case{10, 0.2f}, Case{25, 0.5f}, Case{60, 0.5f}})
        EXPECT_FLOAT_EQ(NightGuestsControl::ChanceForLevel(c.level), c.chance) << c.level;
}

// The tests steer the spawn through two inputs, the time of day and the control's forceSpawn flag,
// and both take effect on a frame. Forcing replaces the random roll, which at level 1 would seldom
// bring a guest.
class HomeNightGuests : public gametest::ShippedHome {
protected:
    void SetUp() override {
        // The shipped home has to be running before its control can be looked up. If the lookup
        // fails, the fatal assertion in SetUp keeps the test body from running with a null
        // control_.
        ShippedHome::SetUp();
        control_ = gametest::Only<NightGuestsControl>();
        ASSERT_NE(control_, nullptr);
    }
    void SetTime(float t) {
        game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(t);
        game_->Engine().Step();
    }
    platform::GameObject* Parent() const { return platform::GameObject::Find(NightGuestsControl::kParentName); }
    // A destructible wall piece at the point.
    void PlaceDestructible(platform::Vector3 at) {
        platform::GameObject& piece = platform::GameObject::Create("WallPiece");
        // The spawn search goes by the tag and the position, so the piece needs no mesh or
        // collider to count as a wall.
        piece.SetTag(NightGuestsControl::kDestructibleTag);
        piece.GetTransform().SetPosition(at);
    }

    // Found in SetUp and owned by the scene, not by the fixture.
    NightGuestsControl* control_ = nullptr;
};

TEST_F(HomeNightGuests, TheRollIsLoggedAtTheStartOfTheHome) {
    EXPECT_TRUE(game_->log.Contains("Night guests: level 1, chance 0.020000"));
    EXPECT_FLOAT_EQ(control_->Chance(), 0.02f);
    // The roll is random, so the test cannot expect a fixed answer. It checks the rule instead: a
    // spawn is pending when the roll is at or below the chance, equality included.
    EXPECT_EQ(control_->SpawnPending(), control_->Roll() <= control_->Chance());
    EXPECT_EQ(control_->DayNight(), game::DayNightController::Instance());
}

TEST_F(HomeNightGuests, AForcedGuestByDayIsUsedUpWithoutAGuest) {
    SetTime(0.5f);
    // The request is spent on the first frame even though it is day and no guest can come. It is
    // not saved up for nightfall: the flag and the pending spawn are both cleared.
    control_->forceSpawn = true;
    game_->Engine().Step();
    EXPECT_FALSE(control_->forceSpawn);
    EXPECT_FALSE(control_->SpawnPending());
    EXPECT_EQ(control_->Guest(), nullptr);
    EXPECT_EQ(Parent()->GetTransform().ChildCount(), 0);
}

TEST_F(HomeNightGuests, AtNightAForcedGuestComesUnderItsParentClearOfTheBase) {
    // The shipped base's walls are the destructibles: the guest comes on the
    // walkable ground, at least 15 from every wall.
    const auto walls = platform::GameObject::FindGameObjectsWithTag(NightGuestsControl::kDestructibleTag);
    ASSERT_FALSE(walls.empty()) << "the home's walls are tagged for the guests and the waves";
    // Night has to be set before the flag. A request met by a frame in daytime is used up without
    // a guest, as the test above shows.
    SetTime(0.9f);
    control_->forceSpawn = true;
    game_->Engine().Step();
    platform::GameObject* guest = control_->Guest();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->GetTransform().Parent(), &Parent()->GetTransform());
    EXPECT_NE(guest->GetComponent<game::AdditionalControllerNightGuests>(), nullptr);
    const platform::Vector3 at = control_->SpawnPoint();
    // The origin is what an untouched vector would hold, so a point away from it shows that the
    // search stored a draw.
    EXPECT_TRUE(at.x != 0 || at.z != 0) << "a drawn spot, not the origin";
    for (platform::GameObject* wall : walls)
        EXPECT_GE(platform::Vector3::Distance(wall->GetTransform().Position(), at), NightGuestsControl::kClearance);
    platform::NavMeshHit ground;
    // The radius of 0.01 demands that the point itself lies on the mesh. A wider one would also
    // accept a point merely near walkable ground.
    EXPECT_TRUE(platform::NavMesh::SamplePosition(at, ground, 0.01f, platform::NavMesh::AllAreas)) << "on the mesh";

    // One destructible in a corner: the point keeps 15 from it.
    PlaceDestructible({30, 0, 30});
    // This calls the search directly and replaces the stored spawn point with a new draw, without
    // bringing a second guest. The home's own walls are still standing and narrow the choice as
    // well.
    ASSERT_TRUE(control_->SearchSpawnPoint());
    EXPECT_GE(platform::Vector3::Distance(control_->SpawnPoint(), {30, 0, 30}), NightGuestsControl::kClearance);
}

TEST_F(HomeNightGuests, ABaseCoveringTheSquareEndsTheSearchAtItsLastDraw) {
    // The pieces form a 7 by 7 grid, 49 in all, 10 apart. A point inside the grid is at most about
    // 7.1 from the nearest piece, in the middle of a cell, well under the clearance of 15, so no
    // draw there can succeed.
    for (float x = -30; x <= 30; x += 10)
        for (float z = -30; z <= 30; z += 10) PlaceDestructible({x, 0, z});
    // Failure does not clear the result. The search gives up after 100 draws and leaves the last
    // one in SpawnPoint, so a caller must go by the returned value and not by the point.
    EXPECT_FALSE(control_->SearchSpawnPoint());
    EXPECT_TRUE(game_->log.Contains("no spot clear of the base after 100 draws"));
    const platform::Vector3 last = control_->SpawnPoint();
    EXPECT_LE(std::abs(last.x), NightGuestsControl::kSquareHalf);
    EXPECT_LE(std::abs(last.z), NightGuestsControl::kSquareHalf);
    EXPECT_TRUE(last.x != 0 || last.z != 0) << "the last point drawn, not the origin";
}

TEST_F(HomeNightGuests, AtDaybreakTheGuestWalksOffAndVanishes) {
    SetTime(0.9f);
    control_->forceSpawn = true;
    game_->Engine().Step();
    platform::GameObject* guest = control_->Guest();
    ASSERT_NE(guest, nullptr);
    auto* ai = guest->GetComponent<game::AdditionalControllerNightGuests>();
    // A few frames at night let the guest run its own logic first, so that Leaving being false is
    // a decision and not just a starting value.
    game_->Engine().StepFrames(3);
    EXPECT_FALSE(ai->Leaving());

    // Far from the player at daybreak: gone at once.
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    // The distance of 25 decides the outcome. The next test puts the guest 3 away from the player,
    // and there it stays and walks to an exit instead of vanishing.
    guest->GetTransform().SetPosition(player->GetTransform().Position() + platform::Vector3(25, 0, 0));
    SetTime(0.3f);
    game_->Engine().StepFrames(2);
    EXPECT_EQ(control_->Guest(), nullptr);
}

TEST_F(HomeNightGuests, ANearGuestLeavesAtSpeedTwoAndAHalfForTheFarthestExit) {
    SetTime(0.9f);
    control_->forceSpawn = true;
    game_->Engine().Step();
    platform::GameObject* guest = control_->Guest();
    ASSERT_NE(guest, nullptr);
    auto* ai = guest->GetComponent<game::AdditionalControllerNightGuests>();
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    guest->GetTransform().SetPosition(player->GetTransform().Position() + platform::Vector3(3, 0, 0));
    // The flag makes the guest leave while it is still night, so leaving can be tested apart from
    // the change of stage.
    ai->leaveNow = true;
    game_->Engine().StepFrames(2);
    ASSERT_EQ(control_->Guest(), guest);
    EXPECT_TRUE(ai->Leaving());
    EXPECT_FLOAT_EQ(ai->Agent()->speed, game::AdditionalControllerNightGuests::kLeaveSpeed);
    // The expected exit is worked out here independently: the farthest of the four exit points,
    // measured from the spot where the guest was placed.
    float farthest = 0;
    platform::Vector3 expected;
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::Vector3 exit = control_->exitPoints[i].Get()->Position();
        // The start spot is rebuilt from the player's position because the guest may have moved
        // during the two frames since it chose its exit.
        const float distance = platform::Vector3::Distance(player->GetTransform().Position() + platform::Vector3(3, 0, 0), exit);
        if (distance > farthest) farthest = distance, expected = exit;
    }
    EXPECT_FLOAT_EQ(ai->ExitPoint().x, expected.x);
    EXPECT_FLOAT_EQ(ai->ExitPoint().z, expected.z);
    // One unit from the exit is inside the limit of 2, so the guest counts as having arrived and
    // is removed without walking the whole way.
    guest->GetTransform().SetPosition(expected + platform::Vector3(1, 0, 0));
    game_->Engine().StepFrames(2);
    EXPECT_EQ(control_->Guest(), nullptr) << "within 2 of its exit";
}

}  // namespace

// A home missing the cycle or the guests' parent: the control names what is
// missing and stays idle however often it is asked for a guest.
TEST(HomeNightGuestsMissing, AMissingObjectIsNamedAndTheControlStaysIdle) {
    // Each name gets a freshly booted game, since the object destroyed in one round would
    // otherwise be missing in the next. The folder is declared before the game and so outlives it.
    for (const char* missing : {game::DayNightController::kObjectName, NightGuestsControl::kParentName}) {
        SCOPED_TRACE(missing);
        platform::testing::TemporaryFolder data;
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        platform::GameObject* object = platform::GameObject::Find(missing);
        ASSERT_NE(object, nullptr);
        platform::Destroy(*object);
        game.Engine().Step();

        // The home's own control started while both objects were still there. A second one, added
        // after the loss, has to look for them anew, and its object's name opens the expected log
        // line.
        platform::GameObject& holder = platform::GameObject::Create("SecondNightGuests");
        NightGuestsControl& control = holder.AddComponent<NightGuestsControl>();
        // With a forced spawn at night everything else favours a guest, so its absence can be put
        // down to the missing object.
        control.forceSpawn = true;
        game::GameManager::Instance()->TimeController()->SetCurrentTimeOfDay(0.9f);
        game.Engine().StepFrames(3);
        EXPECT_TRUE(game.log.Contains(std::string("SecondNightGuests: no \"") + missing + "\""));
        EXPECT_FALSE(control.SpawnPending());
        EXPECT_EQ(control.Guest(), nullptr);
    }
}
