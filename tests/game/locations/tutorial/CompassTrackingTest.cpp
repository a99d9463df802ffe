// The tutorial bunker's compass on the shipped bunker, aimed at the objects
// the scene places for it: hidden (its own object off, neither moving nor
// checking) unless both the player and a target are set, turned toward its
// target about the vertical axis only, and raising TargetReached once per
// armed check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/locations/tutorial/CompassTracking.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Event.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using platform::Vector3;

platform::Transform* Placed(const std::string& name) {
    for (platform::Transform* at : platform::FindObjectsOfType<platform::Transform>(true))
        if (at->GetGameObject().Name() == name) return at;
    return nullptr;
}

// The shipped compass with its check disarmed, the first point of the walk
// before the locker (the chest's, at (6, 2, -6)) at hand.
class CompassTrackingRun : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = PlayerStart(data_.Path());
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(ReachScene(*game_, "bunker_tutorial"));
        compass_ = platform::FindObjectOfType<game::CompassTracking>(true);
        ASSERT_NE(compass_, nullptr);
        chest_ = Placed("CompassPoint_Chest");
        ASSERT_NE(chest_, nullptr);
        player_ = &game::PlayerMainCharacterController::Instance()->GetTransform();
        compass_->SetCheckDistanceToTarget(false);
        heard_ = compass_->TargetReached.Connect([this] { ++reached_; });
    }

    bool Shown() const { return compass_->GetGameObject().ActiveSelf(); }
    Vector3 PointerAt() const { return compass_->GetTransform().Position(); }

    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
    game::CompassTracking* compass_ = nullptr;
    platform::Transform* chest_ = nullptr;
    platform::Transform* player_ = nullptr;
    int reached_ = 0;
    platform::Connection heard_;
};

// The difference of two headings in degrees, 0 to 180.
float Turn(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

TEST_F(CompassTrackingRun, ThePointerShowsOnlyWithBothThePlayerAndATarget) {
    EXPECT_EQ(compass_->Target(), chest_) << "the scenario aims it at the chest's point first";
    EXPECT_TRUE(Shown());

    compass_->SetPlayerTransform(nullptr);
    EXPECT_FALSE(Shown()) << "no player: hidden";
    compass_->SetTarget(nullptr);
    compass_->SetTarget(chest_);
    EXPECT_FALSE(Shown()) << "a target without a player keeps it hidden";
    compass_->SetPlayerTransform(player_);
    EXPECT_TRUE(Shown()) << "the player set afterwards shows it";
    compass_->SetTarget(nullptr);
    EXPECT_FALSE(Shown()) << "the target cleared hides it again";

    // A target destroyed hides the pointer at its next frame.
    platform::Transform* door = Placed("CompassPoint_Door1");
    ASSERT_NE(door, nullptr);
    compass_->SetTarget(door);
    EXPECT_TRUE(Shown());
    platform::Destroy(door->GetGameObject());
    game_->Engine().StepFrames(2);
    EXPECT_EQ(compass_->Target(), nullptr);
    EXPECT_FALSE(Shown());
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(CompassTrackingRun, ThePointerStaysOverThePlayerAndTurnsOnlyAboutTheVerticalTowardTheTarget) {
    struct Case {
        const char* name;
        Vector3 player;
        float yaw;
    };
    // The yaw is read positive: the target to the west is at 270, not -90.
    const Case cases[] = {
        {"north", Vector3(6, 0, -10), 0.0f},
        {"east", Vector3(2, 0, -6), 90.0f},
        {"south", Vector3(6, 0, -2), 180.0f},
        {"west", Vector3(10, 0, -6), 270.0f},
    };
    compass_->SetTarget(chest_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tipped about x beforehand: that tilt is kept, any roll is dropped.
        compass_->GetTransform().SetRotation(platform::Quaternion::Euler(20.0f, 45.0f, 30.0f));
        Put(*game_, c.player, 2);
        const Vector3 expected = player_->Position() + compass_->Offset;
        EXPECT_NEAR(Vector3::Distance(PointerAt(), expected), 0.0f, 1e-3f);
        const Vector3 angles = compass_->GetTransform().EulerAngles();
        EXPECT_NEAR(Turn(angles.x, 20.0f), 0.0f, 0.05f);
        EXPECT_NEAR(Turn(angles.y, c.yaw), 0.0f, 0.05f);
        EXPECT_NEAR(Turn(angles.z, 0.0f), 0.0f, 0.05f);
        if (c.yaw > 180.0f) {
            EXPECT_GT(angles.y, 180.0f) << "read positive";
        }
    }

    // At the target itself the direction is zero: no turn about the vertical.
    compass_->Offset = Vector3(0, 0, 0);
    compass_->SetTarget(player_);
    compass_->GetTransform().SetRotation(platform::Quaternion::Euler(20.0f, 45.0f, 30.0f));
    game_->Engine().StepFrames(1);
    EXPECT_NEAR(Turn(compass_->GetTransform().EulerAngles().y, 0.0f), 0.0f, 0.05f);
    EXPECT_NEAR(Turn(compass_->GetTransform().EulerAngles().x, 20.0f), 0.0f, 0.05f);
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(CompassTrackingRun, AnArmedCheckRaisesTargetReachedOnceUntilArmedAgain) {
    compass_->SetTarget(chest_);
    compass_->SetReactDistance(4.0f);
    compass_->SetCheckDistanceToTarget(true);
    Put(*game_, Vector3(6, 0, -1.5f), 3);
    EXPECT_EQ(reached_, 0) << "4.5 away: not yet";

    Put(*game_, Vector3(6, 0, -2.5f), 1);
    EXPECT_EQ(reached_, 1) << "in the first frame nearer than 4";
    EXPECT_FALSE(compass_->CheckDistanceToTarget()) << "the check disarms itself";
    Put(*game_, Vector3(6, 0, -5), 5);
    EXPECT_EQ(reached_, 1) << "nearer still: once per arming";

    compass_->SetCheckDistanceToTarget(true);
    game_->Engine().StepFrames(1);
    EXPECT_EQ(reached_, 2) << "armed again, raised again";
    gametest::ExpectNoErrors(game_->log);
}

TEST_F(CompassTrackingRun, AHiddenPointerNeitherMovesNorChecks) {
    compass_->SetTarget(chest_);
    game_->Engine().StepFrames(1);
    const Vector3 before = PointerAt();
    compass_->SetTarget(nullptr);
    compass_->SetReactDistance(4.0f);
    compass_->SetCheckDistanceToTarget(true);
    Put(*game_, Vector3(6, 0, -5), 5);
    EXPECT_EQ(reached_, 0) << "hidden: no check, though the player stands at the point";
    EXPECT_TRUE(compass_->CheckDistanceToTarget()) << "still armed";
    EXPECT_EQ(PointerAt(), before) << "hidden: it stays where it was";

    compass_->SetTarget(chest_);
    game_->Engine().StepFrames(1);
    EXPECT_EQ(reached_, 1) << "aimed again: the first frame checks";
    gametest::ExpectNoErrors(game_->log);
}

} // namespace
} // namespace locationstest
