// The orbit camera on the supply drop's main camera, as shipped: its start
// from where the scene puts it, a drag turning it (the pitch held and wrapped),
// the wheel bounded by its distances, the glide to its place, and a press on
// the HUD that leaves it be.

#include <gtest/gtest.h>

#include <string>

#include "game/player/PlayerMainCharacterController.h"
#include "game/player/camera/OrbitCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace orbitcameratest {
namespace {

using platform::InputEvent;
using platform::Vector2;
using platform::Vector3;

class SupplyDropOrbit : public ::testing::Test {
protected:
    // One input event, applied in the next frame, then that frame.
    void Send(InputEvent::Kind kind, Vector2 at, bool down = false, Vector2 value = {}) {
        InputEvent e;
        e.kind = kind;
        e.button = 0;
        e.down = down;
        e.position = at;
        e.value = value;
        platform::InputSystem::Current().Queue(e);
        scene.Engine().StepFrames(1);
    }
    void Press(Vector2 at) { Send(InputEvent::Kind::MouseButton, at, true); }
    void Release(Vector2 at) { Send(InputEvent::Kind::MouseButton, at, false); }
    void MoveTo(Vector2 at) { Send(InputEvent::Kind::MouseMove, at); }
    void Scroll(float notches) { Send(InputEvent::Kind::Scroll, {}, false, {0, notches}); }
    game::OrbitCamera* Orbit() {
        platform::Camera* camera = platform::Camera::main();
        return camera ? camera->GetComponent<game::OrbitCamera>() : nullptr;
    }

    doorstest::DoorScene scene{"SupplyDrop"};
};

TEST(OrbitPitch, APitchIsWrappedByWholeTurnsThenHeldToItsRange) {
    struct Case {
        float pitch, held;
    };
    for (const Case& c : {Case{80, 70}, Case{400, 40}, Case{-400, 15}, Case{10, 15}, Case{42, 42}, Case{-330, 15}})
        EXPECT_FLOAT_EQ(game::OrbitCamera::ClampPitch(c.pitch, 15, 70), c.held) << c.pitch;
}

TEST_F(SupplyDropOrbit, ItStartsFromTheScenesViewAndADragTurnsItWithThePitchHeldAndWrapped) {
    ASSERT_TRUE(scene.Started());
    game::OrbitCamera* orbit = Orbit();
    ASSERT_NE(orbit, nullptr) << "the supply drop's camera circles the player";
    const auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(orbit->target.Get(), &player->GetTransform());
    // The scene puts the camera at (0, 18, -14), over the player at the spawn point.
    const float placed = (Vector3(0, 18, -14) - player->GetTransform().Position()).Magnitude();
    EXPECT_NEAR(orbit->StartDistance(), placed, 0.05f);
    EXPECT_GT(orbit->StartDistance(), 22.5f);
    EXPECT_FLOAT_EQ(orbit->maxDistance, orbit->StartDistance()) << "the maximum grew to the start";
    EXPECT_FLOAT_EQ(orbit->Yaw(), 0);
    EXPECT_FLOAT_EQ(orbit->Pitch(), orbit->minPitch) << "pitch 0 held to the scene's least, 35";

    // 0.1 axis units a pixel, 5 degrees a unit: a pixel is half a degree.
    const Vector2 at{900, 500};
    Press(at);
    EXPECT_FLOAT_EQ(orbit->Pitch(), 35) << "the press itself turns nothing";
    struct Step {
        Vector2 to;
        float yaw, pitch;
    };
    const Step steps[] = {
        {{920, 410}, 10, 70},   // pitch 35 + 45 = 80, held at 70
        {{920, 1000}, 10, 35},  // 70 - 295: held at 35
        {{920, 270}, 10, 40},   // 35 + 365 = 400, wrapped to 40
        {{880, 270}, -10, 40},
    };
    for (const Step& s : steps) {
        MoveTo(s.to);
        EXPECT_FLOAT_EQ(orbit->Yaw(), s.yaw) << s.to.x << ", " << s.to.y;
        EXPECT_FLOAT_EQ(orbit->Pitch(), s.pitch) << s.to.x << ", " << s.to.y;
    }
    Release({880, 270});
    MoveTo({600, 600});
    EXPECT_FLOAT_EQ(orbit->Pitch(), 40) << "a move without the button turns nothing";
    gametest::ExpectNoErrors(scene.Log());
}

TEST_F(SupplyDropOrbit, TheWheelStaysWithinItsDistancesAndTheCameraGlidesToItsPlace) {
    ASSERT_TRUE(scene.Started());
    game::OrbitCamera* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    Scroll(-3);  // out, past the maximum
    EXPECT_FLOAT_EQ(orbit->DesiredDistance(), orbit->maxDistance);
    Scroll(0.005f);
    EXPECT_FLOAT_EQ(orbit->DesiredDistance(), orbit->maxDistance) << "a movement this small is noise";
    scene.StepSeconds(2);
    ASSERT_NEAR(orbit->distance, orbit->maxDistance, 0.01f);
    Scroll(1);
    EXPECT_NEAR(orbit->DesiredDistance(), orbit->maxDistance - orbit->zoomSpeed, 0.02f) << "in by a notch";
    Scroll(40);
    EXPECT_FLOAT_EQ(orbit->DesiredDistance(), orbit->minDistance);
    scene.StepSeconds(2);
    EXPECT_NEAR(orbit->distance, orbit->minDistance, 0.01f);
    const platform::Transform& camera = orbit->GetTransform();
    const Vector3 aim = orbit->target->Position();
    EXPECT_LT((camera.Position() - orbit->DesiredPosition()).Magnitude(), 0.01f) << "it glided to its place";
    EXPECT_NEAR((camera.Position() - aim).Magnitude(), orbit->minDistance, 0.01f);
    EXPECT_LT((camera.Forward() - (aim - camera.Position()).Normalized()).Magnitude(), 1e-3f) << "it looks at the player";
    gametest::ExpectNoErrors(scene.Log());
}

TEST_F(SupplyDropOrbit, ADragThatStartsOnTheHudLeavesTheCameraBe) {
    ASSERT_TRUE(scene.Started());
    game::OrbitCamera* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    // The centre of a button the HUD shows (an overlay: world corners are pixels).
    const platform::Button* button = nullptr;
    for (const platform::Button* found : platform::FindObjectsOfType<platform::Button>())
        if (!button && found->IsActiveAndEnabled() && found->GetComponent<platform::RectTransform>()) button = found;
    ASSERT_NE(button, nullptr);
    const auto corners = button->GetComponent<platform::RectTransform>()->GetWorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Press(centre);
    MoveTo(centre + Vector2(40, -40));
    EXPECT_FLOAT_EQ(orbit->Yaw(), 0) << button->GetGameObject().Name();
    EXPECT_FLOAT_EQ(orbit->Pitch(), orbit->minPitch);
    Release(centre + Vector2(40, -40));
    gametest::ExpectNoErrors(scene.Log());
}

} // namespace
} // namespace orbitcameratest
