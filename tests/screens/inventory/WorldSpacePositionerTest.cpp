// The forest's car wreck shows the shared world-space marker window over
// itself when used: the window takes the wreck's place and turn, then its own
// offsets in its own space. A trigger without a window, or whose window is
// gone, moves nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "screens/inventory/windows/WorldSpacePositioner.h"
#include "tests/game/player/ForestRun.h"
#include "ui/general/Trigger.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

using game::inventory::WorldSpacePositioner;

// Compares axis by axis with a small tolerance, since turning a vector by a quaternion leaves
// rounding errors that an exact comparison would reject.
void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each test boots its own game and walks into the forest, so a wreck turned or a window destroyed
// by one test does not reach the next.
class WreckMarker : public ::testing::Test {
protected:
    // The lookups form a chain from wreck to positioner to trigger to window, and each link is
    // asserted before the next is followed. A fatal failure here makes GoogleTest skip the test
    // body, so the tests use the pointers without checking them.
    void SetUp() override {
        ASSERT_TRUE(playertest::EnterForest(game));
        game.Engine().StepFrames(2);
        platform::GameObject* found = platform::GameObject::Find("CarWreck");
        ASSERT_NE(found, nullptr);
        wreck = found;
        positioner = wreck->GetComponent<WorldSpacePositioner>();
        ASSERT_NE(positioner, nullptr) << "the shipped wreck places its window";
        ASSERT_NE(positioner->trigger(), nullptr) << "found on the same object";
        window = positioner->trigger()->Window();
        ASSERT_NE(window, nullptr);
    }
    // Runs while the game member still exists, so errors logged at any time during the test make
    // it fail.
    void TearDown() override { gametest::ExpectNoErrors(game.log); }

    // Declared before the game because members are built in this order and destroyed in reverse:
    // the folder is there when the game boots and outlasts it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    // These pointers own nothing; the objects belong to the running game and can go before the
    // fixture does.
    platform::GameObject* wreck = nullptr;
    WorldSpacePositioner* positioner = nullptr;
    game::windows::UIWindow* window = nullptr;
};

TEST_F(WreckMarker, UsingTheWreckShowsTheWindowOverItInItsOwnSpace) {
    EXPECT_FALSE(window->IsVisible()) << "hidden until used";
    positioner->trigger()->DoUse(nullptr);
    EXPECT_TRUE(window->IsVisible());
    ExpectNear(window->GetTransform().Position(), wreck->GetTransform().Position() + platform::Vector3(0, 1.4f, 0));
    // The trigger is released before the cases, which call the positioner's handler directly.
    positioner->trigger()->DoUnUse(nullptr);

    // Turned wreck, turned and pushed window: the push follows the window's
    // turn (a quarter turn of the wreck plus a quarter of its own: forward is
    // world backward).
    struct Case {
        float wreckYaw;
        platform::Vector3 rotationOffset;
        platform::Vector3 positionOffset;
        platform::Vector3 expectedShift;
        float expectedYaw;
    } cases[] = {
        {0, {0, 0, 0}, {0, 1.4f, 0}, {0, 1.4f, 0}, 0},
        {90, {0, 90, 0}, {0, 0, 1}, {0, 0, -1}, 180},
        {90, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 90},
    };
    // The last case turns only the wreck: a quarter turn carries the window's forward push of (0,
    // 0, 1) to (1, 0, 0), which shows that the wreck's turn alone already steers the offset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wreckYaw);
        wreck->GetTransform().SetRotation(platform::Quaternion::Euler(0, c.wreckYaw, 0));
        positioner->rotationOffset = c.rotationOffset;
        positioner->positionOffset = c.positionOffset;
        EXPECT_FALSE(positioner->OnTriggerUsed(nullptr)) << "other handlers run as well";
        ExpectNear(window->GetTransform().Position(), wreck->GetTransform().Position() + c.expectedShift);
        // The yaw is read from where the window's forward axis ends up: (1, 0, 0) gives atan2(1,
        // 0), which is 90 degrees.
        const platform::Vector3 forward = window->GetTransform().Rotation() * platform::Vector3(0, 0, 1);
        const float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
        // atan2 answers between -180 and 180, so a half turn may come out with either sign; adding
        // 360 and taking the remainder maps both to 180.
        EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), c.expectedYaw, 1e-2f);
    }
    // Letting go of the trigger must leave the window where the last case put it.
    const platform::Vector3 before = window->GetTransform().Position();
    EXPECT_FALSE(positioner->OnTriggerUnUsed(nullptr));
    ExpectNear(window->GetTransform().Position(), before);
}

TEST_F(WreckMarker, ATriggerWithoutAWindowOrWithItsWindowGoneMovesNothing) {
    // This object has a trigger but no window. The wreck's window is watched meanwhile, to show
    // that the positioner does not move some other window instead.
    platform::GameObject& plain = platform::GameObject::Create("Signpost");
    plain.AddComponent<game::general::Trigger>();
    auto& bare = plain.AddComponent<WorldSpacePositioner>();
    const platform::Vector3 before = window->GetTransform().Position();
    EXPECT_FALSE(bare.Reposition());
    ExpectNear(window->GetTransform().Position(), before);

    // The window is destroyed within this call, so the fixture's own raw pointer to it must not be
    // used from here on.
    platform::DestroyImmediate(window->GetGameObject());
    EXPECT_FALSE(positioner->Reposition()) << "the window reference reads as none";
    EXPECT_FALSE(positioner->OnTriggerUsed(nullptr));
}

}  // namespace
}  // namespace inventorytest
