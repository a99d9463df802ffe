/*
 * Checks the engine's camera from three sides: which camera counts as the main one, how points
 * convert between viewport, screen and world space, and how field of view, rect and view matrix
 * shape the result. A fixture helper builds each camera, and the parameterised suite inherits it
 * to run one round trip for perspective and orthographic views. Expected numbers are worked out
 * from the screen size and trigonometry, so they also rest on a new camera sitting at the origin
 * and looking along +z.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

class CameraTest : public TestWorld {
protected:
    // The default tag makes the camera a candidate for Camera::main(). The reference must not be
    // used once its game object is destroyed.
    Camera& MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
        GameObject& go = GameObject::Create(name);
        go.SetTag(tag);
        return go.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("Untagged", "Untagged");
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);  // enabled again: now after the second
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera out as well, although the camera's own enabled flag
    // is untouched.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // The list ignores tags, so the untagged camera is in it; the second is missing because its
    // object is still inactive.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged}));
    Destroy(untagged.GetGameObject());
    EXPECT_TRUE(Camera::allCameras().empty());  // flagged cameras no longer count
}

struct ViewCase {
    const char* name;
    bool orthographic;
    // x and y are fractions of the view from (0, 0) to (1, 1); z is the depth ahead of the camera
    // in world units.
    Vector3 viewport;
};

class CameraConversionTest : public CameraTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraConversionTest, ViewportAndScreenPointsRoundTrip) {
    Camera& camera = MakeCamera("Eye");
    camera.orthographic = GetParam().orthographic;
    // A shifted and turned pose, so that a conversion ignoring position or rotation can't pass by
    // luck.
    camera.GetTransform().SetPosition(Vector3(1, 2, 3));
    camera.GetTransform().SetEulerAngles(Vector3(30, 45, 0));
    Vector3 v = GetParam().viewport;
    Vector3 world = camera.ViewportToWorldPoint(v);
    Vector3 back = camera.WorldToViewportPoint(world);
    EXPECT_NEAR(back.x, v.x, 1e-4f);
    EXPECT_NEAR(back.y, v.y, 1e-4f);
    EXPECT_NEAR(back.z, v.z, 1e-4f);
    Vector3 screen = camera.ViewportToScreenPoint(v);
    EXPECT_NEAR(screen.x, v.x * Screen::width(), 1e-2f);
    EXPECT_NEAR(screen.y, v.y * Screen::height(), 1e-2f);
    Vector3 fromScreen = camera.ScreenToWorldPoint(screen);
    EXPECT_LT(Vector3::Distance(fromScreen, world), 1e-3f);
    // The ray through the point passes through the world point.
    Ray ray = camera.ViewportPointToRay(v);
    // Projecting the offset on the direction gives the distance to the point nearest to world,
    // wherever on its line the ray starts. This needs a direction of unit length.
    Vector3 onRay = ray.GetPoint(Vector3::Dot(world - ray.Origin(), ray.Direction()));
    EXPECT_LT(Vector3::Distance(onRay, world), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Engine, CameraConversionTest,
                         ::testing::Values(ViewCase{"PerspectiveCentre", false, Vector3(0.5f, 0.5f, 10)},
                                           ViewCase{"PerspectiveCorner", false, Vector3(0, 0, 5)},
                                           ViewCase{"PerspectiveOffCentre", false, Vector3(0.9f, 0.2f, 30)},
                                           ViewCase{"OrthographicCorner", true, Vector3(1, 1, 4)}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CameraTest, FieldOfViewAndRectShapeTheView) {
    Camera& camera = MakeCamera("Eye");
    // A point 10 ahead and tan(30 deg) x 10 up sits on the top edge of a 60 deg view.
    Vector3 top = camera.WorldToViewportPoint(Vector3(0, std::tan(30 * 0.0174532925f) * 10, 10));
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    EXPECT_NEAR(top.x, 0.5f, 1e-4f);
    // The right half of the screen: 960 of 1920 pixels wide at the full height of 1080, hence the
    // aspect below.
    camera.rect = Rect(0.5f, 0, 0.5f, 1);
    EXPECT_EQ(camera.pixelWidth(), Screen::width() / 2);
    EXPECT_NEAR(camera.aspect(), 960.0f / 1080.0f, 1e-4f);
    // A point straight ahead lands in the middle of the rect: 0.5 + 0.5 / 2 = 0.75 of the screen
    // width, not in the middle of the screen.
    EXPECT_NEAR(camera.WorldToScreenPoint(Vector3(0, 0, 10)).x, Screen::width() * 0.75f, 1e-2f);
    // Behind the camera z is negative.
    EXPECT_LT(camera.WorldToViewportPoint(Vector3(0, 0, -5)).z, 0.0f);
}

TEST_F(CameraTest, MatricesMapTheForwardAxisToMinusZ) {
    Camera& camera = MakeCamera("Eye");
    camera.GetTransform().SetPosition(Vector3(0, 0, -10));
    // The world origin lies 10 ahead of a camera at z = -10, and view space looks down its
    // negative z axis, so p.z is -10.
    Vector4 p = camera.worldToCameraMatrix() * Vector4(0, 0, 0, 1);
    EXPECT_NEAR(p.z, -10.0f, 1e-4f);
    Matrix4x4 custom = Matrix4x4::Identity();
    // A matrix set by hand replaces the one derived from the transform until the reset.
    camera.SetWorldToCameraMatrix(custom);
    EXPECT_EQ(camera.worldToCameraMatrix(), custom);
    camera.ResetWorldToCameraMatrix();
    EXPECT_NE(camera.worldToCameraMatrix(), custom);
}

}  // namespace
}  // namespace platform::testing
