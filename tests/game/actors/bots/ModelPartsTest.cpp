// The small parts the forest's models carry: the tanks' movement controller
// that never walks, the cracked glass's alpha, the deer's sink of footstep
// events, and the developer's kill switch, which does nothing in a player's run.

#include <gtest/gtest.h>

#include "game/actors/bots/AnimationEventSink.h"
#include "game/actors/bots/IdleMovementController.h"
#include "game/actors/bots/MaterialAlphaDriver.h"
#include "game/actors/bots/PlayerKillSwitch.h"
#include "game/actors/passive/PassiveCreature.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace {

class ModelPartsTest : public ::testing::Test {
protected:
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(ModelPartsTest, TheForestModelsPartsDoTheirSmallJobs) {
    ASSERT_TRUE(forest.Started());
    auto* tank = doorstest::Shipped<game::PickupCarrierCharacter>("GlassTank");
    ASSERT_NE(tank, nullptr);
    auto* still = tank->GetComponent<game::IdleMovementController>();
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(tank->MovementController(), still);
    EXPECT_EQ(still->State(), game::CharacterState::Idle);
    EXPECT_EQ(tank->GetComponent<game::NavMeshMover>(), nullptr) << "nothing is set up to walk";
    still->SetState(game::CharacterState::Attacking);
    forest.Engine().StepFrames(2);
    EXPECT_EQ(still->State(), game::CharacterState::Attacking) << "no frame moves it back";
    still->SetState(game::CharacterState::Idle);

    // The cracked glass keeps its colour at the alpha it is driven to.
    tank->Die();
    forest.Engine().StepFrames(1);
    platform::Animator* breaking = tank->breakingAnimator.Get();
    ASSERT_NE(breaking, nullptr);
    auto* driver = breaking->GetComponent<game::MaterialAlphaDriver>();
    ASSERT_NE(driver, nullptr);
    driver->alpha = 0.25f;
    forest.Engine().StepFrames(1);
    const platform::Color colour = breaking->GetComponent<platform::Renderer>()->material()->color();
    EXPECT_NEAR(colour.a, 0.25f, 1e-4f);
    EXPECT_NEAR(colour.r, 0xC8 / 255.0f, 1e-3f);
    EXPECT_NEAR(colour.b, 0xF0 / 255.0f, 1e-3f);

    // The deer's run sends its footsteps to a sink, which takes them without a word.
    auto* deer = doorstest::Shipped<game::PassiveCreature>("Deer");
    ASSERT_NE(deer, nullptr);
    EXPECT_NE(deer->GetComponent<game::AnimationEventSink>(), nullptr);
    deer->GetGameObject().SendMessage("FootL");
    deer->GetGameObject().SendMessage("IdleCompleted");

    // The kill switch kills only in a developer's run.
    auto* killSwitch = doorstest::Shipped<game::PlayerKillSwitch>("PlayerKillSwitch");
    ASSERT_NE(killSwitch, nullptr);
    game::PlayerMainCharacterController& player = *game::PlayerMainCharacterController::Instance();
    const std::int32_t health = player.Health;
    {
        game::ScopedDeveloperMode playerRun(false);
        killSwitch->Kill();
        EXPECT_EQ(player.Health, health);
    }
    {
        game::ScopedDeveloperMode developerRun(true);
        killSwitch->Kill();
        EXPECT_LE(player.Health, 0);
        EXPECT_EQ(forest.Lines("kills the player"), 1);
    }
    EXPECT_EQ(forest.Lines("not handled"), 0);
}

} // namespace
