// The orientation tracker of the shipped boot scene and the safe-area clamp
// on the version label of the shipped location HUD.

#include <gtest/gtest.h>

#include <memory>

#include "game/core/screen/OrientationTracker.h"
#include "game/core/screen/SafeAreaClamp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"

namespace coretest {
namespace {

using game::ScreenOrientationKind;
using platform::DeviceOrientation;
using platform::Screen;

class ShippedScreen : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        tracker_ = game::OrientationTracker::Instance();
        ASSERT_NE(tracker_, nullptr);
        changes_ = tracker_->OnChangeOrientation().Connect([this] { ++heard_; });
        for (auto set : {&Screen::SetAutorotateToPortrait, &Screen::SetAutorotateToPortraitUpsideDown,
                         &Screen::SetAutorotateToLandscapeLeft, &Screen::SetAutorotateToLandscapeRight})
            set(true);
    }

    void Turn(DeviceOrientation device) {
        Screen::SetDeviceOrientation(device);
        game_->Engine().StepFrames(2);
    }

    game::OrientationTracker* tracker_ = nullptr;
    platform::Connection changes_;
    int heard_ = 0;
};

TEST_F(ShippedScreen, FaceUpAndAForbiddenLandscapeChangeNothingAnAllowedTurnIsAnnouncedOnce) {
    Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(tracker_->CurrentOrientation(), ScreenOrientationKind::LandscapeLeft);
    heard_ = 0;

    Turn(DeviceOrientation::FaceUp);
    EXPECT_EQ(tracker_->CurrentOrientation(), ScreenOrientationKind::LandscapeLeft);
    Screen::SetAutorotateToLandscapeRight(false);
    Turn(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(tracker_->CurrentOrientation(), ScreenOrientationKind::LandscapeLeft);
    EXPECT_EQ(heard_, 0);

    Turn(DeviceOrientation::Portrait);
    EXPECT_EQ(tracker_->CurrentOrientation(), ScreenOrientationKind::Portrait);
    Turn(DeviceOrientation::Portrait);  // the same reading again is no change
    EXPECT_EQ(heard_, 1);
}

TEST_F(ShippedScreen, TheLabelStaysInTheSafeAreaOnItsSidesInEveryOrientationWithoutDrift) {
    auto* clamp = platform::FindObjectOfType<game::SafeAreaClamp>();
    ASSERT_NE(clamp, nullptr);
    ASSERT_TRUE(clamp->Recorded());
    ASSERT_EQ(clamp->sides, game::SafeAreaClamp::kTop | game::SafeAreaClamp::kRight);
    platform::Transform& label = clamp->GetGameObject().GetTransform();
    const platform::Vector3 home = label.Position();  // the whole screen is safe on a desktop

    // A safe area 100 px in from the left, 40 up from the bottom, 1720 x 1000:
    // its top is 1040 and, in portrait, its right edge 1820; the label's top
    // right corner sits at 1908, 1072.
    Screen::SetSafeArea(platform::Rect(100, 40, 1720, 1000));
    struct Case {
        const char* name;
        DeviceOrientation device;
        std::int32_t sides;
        float dx, dy;
    };
    using C = game::SafeAreaClamp;
    const Case cases[] = {
        {"portrait, top and right", DeviceOrientation::Portrait, C::kTop | C::kRight, -88, -32},
        {"portrait, right only", DeviceOrientation::Portrait, C::kRight, -88, 0},
        {"portrait, top only", DeviceOrientation::Portrait, C::kTop, 0, -32},
        {"portrait, left and bottom", DeviceOrientation::Portrait, C::kLeft | C::kBottom, 0, 0},
        // Landscape left reaches x0 + w beyond the left bound: 1920.
        {"landscape left, top and right", DeviceOrientation::LandscapeLeft, C::kTop | C::kRight, 0, -32},
        // Landscape right starts at 0 and reaches x0 + w: 1820.
        {"landscape right, top and right", DeviceOrientation::LandscapeRight, C::kTop | C::kRight, -88, -32},
        {"landscape right, none", DeviceOrientation::LandscapeRight, C::kNone, 0, 0},
    };
    Turn(DeviceOrientation::Portrait);  // a turn clamps one frame later
    EXPECT_NEAR(label.Position().x, home.x - 88, 1e-3);
    for (const Case& c : cases) {
        clamp->sides = c.sides;
        Turn(c.device);
        clamp->Clamp();
        const platform::Vector3 once = label.Position();
        EXPECT_NEAR(once.x, home.x + c.dx, 1e-3) << c.name;
        EXPECT_NEAR(once.y, home.y + c.dy, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(once.z, home.z) << c.name;
        clamp->Clamp();
        game_->Engine().StepFrames(1);
        EXPECT_EQ(label.Position(), once) << c.name << ": a second clamp starts from the record";
    }
}

TEST_F(ShippedScreen, AClampDestroyedWhileItWaitsToClampIsNeverReached) {
    auto* clamp = platform::FindObjectOfType<game::SafeAreaClamp>();
    ASSERT_NE(clamp, nullptr);
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    game_->Engine().Step();  // the tracker announces; the clamp waits a frame
    platform::DestroyImmediate(clamp->GetGameObject());
    Turn(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(tracker_->CurrentOrientation(), ScreenOrientationKind::LandscapeRight);
}

}  // namespace
}  // namespace coretest
