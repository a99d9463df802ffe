// The lower bunker floor's north room as shipped: two walkers and a laser wait
// switched off until the player steps through the partition; an enemy walking
// through wakes nothing.

#include <gtest/gtest.h>

#include "game/locations/scripts/BunkerEnemyTrigger.h"
#include "game/locations/scripts/LazerTrigger.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace doorstest {
namespace {

TEST(BunkerTriggersTest, TheNorthRoomWakesItsWalkersAndLaserOnlyWhenThePlayerEnters) {
    DoorScene floor{"bunker_01_floor2"};
    ASSERT_TRUE(floor.Started());
    auto* ambush = Shipped<game::BunkerEnemyTrigger>("NorthRoomAmbush");
    auto* laserTrigger = Shipped<game::LazerTrigger>("NorthRoomAmbush");
    ASSERT_NE(ambush, nullptr);
    ASSERT_NE(laserTrigger, nullptr);
    ASSERT_EQ(ambush->enemies.size(), 2u);
    platform::GameObject* laser = laserTrigger->lazer.Get();
    ASSERT_NE(laser, nullptr);
    const auto awake = [&] {
        int count = laser->ActiveSelf() ? 1 : 0;
        for (const auto& enemy : ambush->enemies) count += enemy.Get() && enemy->ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(awake(), 0);

    // A walker of the floor crossing the doorway is no player.
    platform::GameObject* walker = nullptr;
    for (platform::GameObject* each : platform::GameObject::FindGameObjectsWithTag("Enemy"))
        if (each->ActiveInHierarchy()) walker = each;
    ASSERT_NE(walker, nullptr);
    walker->GetTransform().SetPosition(ambush->GetTransform().Position());
    floor.Engine().StepFrames(5);
    EXPECT_EQ(awake(), 0) << "an enemy in the doorway wakes nothing";

    game::PlayerMainCharacterController::Instance()->GetTransform().SetPosition({0, 0, 4});
    floor.Engine().StepFrames(5);
    EXPECT_EQ(awake(), 3) << "both walkers and the laser";
    gametest::ExpectNoErrors(floor.Log());
}

}  // namespace
}  // namespace doorstest
