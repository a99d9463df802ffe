// The shipped player in the forest: the building pose waits for the character
// to stand still, shows the building tool and hides the weapon, and is put
// away when the window closes; sleep locks the controls until waking.

#include <gtest/gtest.h>

#include <functional>

#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "tests/game/player/ForestRun.h"

namespace playertest {
namespace {

class PlayerHomePosesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnterForest(game));
        game.Engine().StepFrames(5);
        player = game::PlayerMainCharacterController::Instance();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->buildingTool.Get(), nullptr) << "the prefab carries the building tool";
    }
    void TearDown() override { game::PlayerMainCharacterController::SetControlsLocked(false); }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::PlayerMainCharacterController* player = nullptr;
};

TEST_F(PlayerHomePosesTest, TheBuildingPoseWaitsForStillnessAndIsPutAway) {
    game::PlayerMovementController* movement = player->Movement();
    ASSERT_NE(movement, nullptr);
    // Walking: the pose waits.
    movement->MoveTo(player->GetTransform().Position() + platform::Vector3(3, 0, 0), {}, 0.05f);
    game.Engine().StepFrames(1);
    player->StartBuilding();
    game.Engine().StepFrames(1);
    if (movement->State() != game::CharacterState::Idle) {
        EXPECT_FALSE(player->InBuildingPose()) << "no pose while walking";
    }
    ASSERT_TRUE(game.Engine().RunUntil([&] { return player->InBuildingPose(); }, 300)) << "the walk ended";
    EXPECT_TRUE(player->buildingTool->ActiveSelf());

    player->StopBuilding();
    EXPECT_FALSE(player->InBuildingPose());
    EXPECT_FALSE(player->buildingTool->ActiveSelf());
}

TEST_F(PlayerHomePosesTest, SleepLocksTheControlsUntilWaking) {
    struct Case {
        const char* name;
        std::function<void(game::PlayerMainCharacterController&)> fallAsleep;
    };
    const Case cases[] = {{"falling asleep", [](game::PlayerMainCharacterController& p) { p.StartSleep(); }},
                          {"lying asleep", [](game::PlayerMainCharacterController& p) { p.SetSleeping(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fallAsleep(*player);
        EXPECT_TRUE(game::PlayerMainCharacterController::ControlsLocked());
        player->StopSleep();
        EXPECT_FALSE(game::PlayerMainCharacterController::ControlsLocked());
    }
}

TEST_F(PlayerHomePosesTest, ALocationEnteredWithoutARideStartsWithTheControlsFree) {
    struct Case {
        const char* name;
        game::TransportType transport;
    };
    // The forest has no arrival point for the cross-country vehicle: no ride
    // starts, so nothing would ever end a lock kept from before.
    const Case cases[] = {{"on foot", game::TransportType::None},
                          {"a transport the forest has no ride for", game::TransportType::CrossCountryVehicle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameManager::Instance()->Transport().SelectTravelTransport(c.transport, "");
        player->SetSleeping();
        ASSERT_TRUE(game::PlayerMainCharacterController::ControlsLocked());
        ASSERT_TRUE(gametest::EnterLocation(game, "Level02", 3));
        EXPECT_FALSE(game::PlayerMainCharacterController::ControlsLocked());
        EXPECT_FALSE(game::PlayerMainCharacterController::ArrivingByVehicle());
    }
}

} // namespace
} // namespace playertest
