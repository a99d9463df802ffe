// The motorbike ride onto the forest and the player's ride pose: the bike sets
// off only once the player's animator stands in the pose (its trigger fired
// each frame until then), pushed or driven as "WeDrive" says, and the pose is
// left when the ride ends. Through a bunker door the player starts at the
// forest's bunker entry and the bike only stands parked.

#include <gtest/gtest.h>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/scene/VehicleArrival.h"
#include "game/locations/scene/VehicleController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace componentstest {
namespace {

using doorstest::Shipped;
using game::PlayerMainCharacterController;
using game::VehicleArrival;
using platform::Vector3;

PlayerMainCharacterController& Player() { return *PlayerMainCharacterController::Instance(); }
platform::Animator& PlayerAnimator() { return *Player().GetAnimator(); }
bool InPose() { return PlayerAnimator().GetCurrentAnimatorStateInfo(0).IsTag(VehicleArrival::kArrivalTag); }

class ArrivalPose : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(forest.Started());
        game::GameManager::Instance()->Transport().SelectTravelTransport(game::TransportType::Moto, "Red bike");
    }
    doorstest::DoorScene forest{"Level02"};
};

TEST_F(ArrivalPose, TheRideTakesThePoseWithOrWithoutFuelAndLeavesItAtTheEnd) {
    struct Case {
        bool weDrive;
        float seconds;  // the forest's drive or walk time, and a little
    };
    for (const Case c : {Case{false, 6.5f}, Case{true, 3.5f}}) {
        SCOPED_TRACE(c.weDrive ? "driven" : "pushed");
        game::PrefsX::SetBool(VehicleArrival::kWeDriveKey, c.weDrive);
        ASSERT_TRUE(forest.Enter());
        auto* bike = Shipped<game::VehicleController>("ArrivalVehicle");
        ASSERT_NE(bike, nullptr);
        EXPECT_TRUE(InPose());
        EXPECT_TRUE(bike->Moving());
        EXPECT_EQ(PlayerAnimator().GetBool(VehicleArrival::kArrivalHasFuel), c.weDrive);
        EXPECT_EQ(PlayerAnimator().GetInteger(VehicleArrival::kArrivalType), 0);
        forest.StepSeconds(c.seconds - 1);
        EXPECT_TRUE(PlayerMainCharacterController::ControlsLocked()) << "still riding";
        forest.StepSeconds(1.5f);
        EXPECT_TRUE(bike->Arrived());
        EXPECT_FALSE(PlayerMainCharacterController::ControlsLocked());
        EXPECT_FALSE(InPose()) << "off the bike, out of the pose";
    }
    gametest::ExpectNoErrors(forest.Log());
}

TEST_F(ArrivalPose, TheBikeWaitsForThePoseFiringItsTriggerEachFrameAndNeverForEver) {
    game::PrefsX::SetBool(VehicleArrival::kWeDriveKey, true);
    ASSERT_TRUE(forest.Enter());
    forest.StepSeconds(4);
    ASSERT_FALSE(PlayerMainCharacterController::ControlsLocked());
    auto* bike = Shipped<game::VehicleController>("ArrivalVehicle");
    ASSERT_NE(bike, nullptr);

    // A held animator never reaches the pose: the bike stands and the trigger comes every frame.
    PlayerAnimator().SetEnabled(false);
    ASSERT_TRUE(VehicleArrival::Begin(*game::LocationSettings::Instance(), Player()));
    for (int frame = 0; frame < 5; ++frame) {
        PlayerAnimator().ResetTrigger(VehicleArrival::kArrivalTrigger);
        forest.Engine().StepFrames(1);
        EXPECT_TRUE(PlayerAnimator().GetBool(VehicleArrival::kArrivalTrigger)) << "frame " << frame;
        EXPECT_FALSE(bike->Moving()) << "frame " << frame;
    }
    // Let go, the animator takes the pose on its next frame and the bike sets off.
    PlayerAnimator().SetEnabled(true);
    forest.Engine().StepFrames(2);
    EXPECT_TRUE(InPose());
    EXPECT_TRUE(bike->Moving());
    forest.StepSeconds(4);
    EXPECT_FALSE(PlayerMainCharacterController::ControlsLocked());

    // An animator that never takes the pose: the ride starts without it after the wait, with a warning.
    PlayerAnimator().SetEnabled(false);
    ASSERT_TRUE(VehicleArrival::Begin(*game::LocationSettings::Instance(), Player()));
    forest.Engine().StepFrames(VehicleArrival::kArrivalPoseFrames + 1);
    EXPECT_TRUE(bike->Moving());
    EXPECT_EQ(forest.Lines("the player's animator has no arrival pose"), 1);
    PlayerAnimator().SetEnabled(true);
    forest.StepSeconds(4);
    EXPECT_FALSE(PlayerMainCharacterController::ControlsLocked());
}

TEST_F(ArrivalPose, ThroughABunkerDoorTheBikeStandsParkedAndThePlayerIsFree) {
    game::PrefsX::SetBool("BunkerEnter", true);
    ASSERT_TRUE(forest.Enter());
    auto* bike = Shipped<game::VehicleController>("ArrivalVehicle");
    ASSERT_NE(bike, nullptr);
    const auto& point = game::LocationSettings::Instance()->TransportPoints.at(0);
    const Vector3 end = point.ArrivalPoint->Position();
    EXPECT_LT((bike->GetTransform().Position() - end).Magnitude(), 1e-3f) << "parked at the arrival end";
    const Vector3 onward = (end - point.DirectionPoint->Position()).Normalized();
    EXPECT_GT(Vector3::Dot(bike->GetTransform().Forward(), onward), 0.99f) << "facing onward";
    EXPECT_FALSE(bike->Moving());
    EXPECT_TRUE(bike->GetComponent<platform::NavMeshObstacle>()->Enabled());
    EXPECT_FALSE(PlayerMainCharacterController::ControlsLocked());
    EXPECT_FALSE(InPose());
    const Vector3 door = game::LocationSettings::Instance()->BunkerEntryPoint->Position();
    EXPECT_LT((Player().GetTransform().Position() - door).Magnitude(), 0.3f) << "at the bunker entry";
    EXPECT_FALSE(game::PrefsStore::HasKey("BunkerEnter")) << "used up";

    // A stored false is no bunker door: the bike rides in.
    game::PrefsX::SetBool("BunkerEnter", false);
    ASSERT_TRUE(forest.Enter());
    EXPECT_TRUE(Shipped<game::VehicleController>("ArrivalVehicle")->Moving());
    EXPECT_TRUE(PlayerMainCharacterController::ControlsLocked());
    forest.StepSeconds(7);
    EXPECT_FALSE(PlayerMainCharacterController::ControlsLocked());
}

} // namespace
} // namespace componentstest
