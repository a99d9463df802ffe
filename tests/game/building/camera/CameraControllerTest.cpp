// The home camera on its own: following its target, the two views and their
// glides, panning inside the pan box, and the glides over objects and to a
// vehicle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/building/camera/CameraController.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace buildingtest {
namespace {

using game::CameraController;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Slack for each axis in world units; position checks part-way through a glide use the looser
// 1e-2.
constexpr float kTolerance = 1e-3f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    // Each axis is judged by itself and the limit is inclusive. A NaN coordinate fails its
    // comparison and so reports a mismatch.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares the angle between the two rotations instead of their components, which leaves room for
// rounding in Euler conversion and Slerp.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f);
}

// The member initialisers create both objects before the constructor body sets them up. Target is
// assigned before the first Step, so the camera already stands at its follow position when a test
// begins. The expected positions below work out to a FollowOffset of (-8, 20, -8) and a
// BuildingOffset of (2, 10, 2).
class CameraControllerTest : public platform::testing::TestWorld {
protected:
    // A camera at (60, 45, 0) degrees following a target at (10, 0, 4), started.
    CameraControllerTest() {
        target.GetTransform().SetPosition({10.0f, 0.0f, 4.0f});
        eye.SetTag("MainCamera");
        eye.GetTransform().SetEulerAngles({60.0f, 45.0f, 0.0f});
        eye.AddComponent<platform::Camera>();
        camera = &eye.AddComponent<CameraController>();
        camera->Target = &target.GetTransform();
        Step();
    }

    Vector3 At() const { return eye.GetTransform().Position(); }
    // Uses the target's present position, so it matches the building view only while the target
    // has not moved since that view was opened. For the target at (10, 0, 4) it gives (4, 30, -2).
    Vector3 BuildingPosition() const { return target.GetTransform().Position() + camera->FollowOffset + camera->BuildingOffset; }
    // The building view tilts 15 degrees further down than the starting 60 and keeps the turn of
    // 45.
    Quaternion BuildingRotation() const { return Quaternion::Euler(Vector3{75.0f, 45.0f, 0.0f}); }

    // The messenger's UI events, in the order heard.
    void ListenUi() {
        // Only the address matters: it is the key both handlers are registered under, and being
        // static it stays valid after the function returns.
        static const char key = 0;
        // Each handler copies its event name but holds a bare pointer to the list. The list must
        // therefore outlive the handlers, so heard must not be pointed at a new vector after this
        // call.
        for (const char* name : {game::BuildingWindowEvents::HIDE_UI, game::BuildingWindowEvents::SHOW_UI})
            game::EventMessenger::AddListener(
                name, game::MessengerHandler<void()>(game::MessengerReceiver::Of(heard), &key,
                                                     [h = heard.get(), n = std::string(name)] { h->push_back(n); }));
    }

    platform::GameObject& target = platform::GameObject::Create("Player");
    platform::GameObject& eye = platform::GameObject::Create("Main Camera");
    CameraController* camera = nullptr;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

TEST_F(CameraControllerTest, FollowsItsTargetAtTheOffsetUntilTheBuildingView) {
    // The target at (10, 0, 4) plus the offset: 10 - 8, 0 + 20 and 4 - 8.
    EXPECT_TRUE(Near(At(), {2.0f, 20.0f, -4.0f}));
    EXPECT_TRUE(camera->Following());
    EXPECT_TRUE(Near(camera->StartOrientation(), {60.0f, 45.0f, 0.0f}));
    EXPECT_EQ(CameraController::Instance(), camera);

    target.GetTransform().SetPosition({12.0f, 1.0f, 6.0f});
    Step();
    // The target's height counts too: its rise of 1 takes the camera from 20 to 21.
    EXPECT_TRUE(Near(At(), {4.0f, 21.0f, -2.0f}));

    camera->ShowBuildingView(true);
    // No Step comes between, because passing true takes the view at once instead of gliding.
    EXPECT_TRUE(Near(At(), BuildingPosition()));
    ExpectSameRotation(eye.GetTransform().Rotation(), BuildingRotation());
    target.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Step(3);
    // Written out as numbers because BuildingPosition() would now use the moved target and give
    // (-6, 30, -6).
    EXPECT_TRUE(Near(At(), {6.0f, 31.0f, 0.0f})) << "the building view stays put while the player moves";
}

// When the owner goes, the instance becomes null. The second controller is not promoted although
// it still exists; the next one added takes the empty place.
TEST_F(CameraControllerTest, AnotherCameraControllerDoesNotTakeOverUntilTheFirstIsGone) {
    platform::GameObject& second = platform::GameObject::Create("Second Camera");
    auto& other = second.AddComponent<CameraController>();
    EXPECT_EQ(CameraController::Instance(), camera);
    platform::Destroy(eye);
    Step();
    EXPECT_EQ(CameraController::Instance(), nullptr);
    platform::GameObject& third = platform::GameObject::Create("Third Camera");
    auto& next = third.AddComponent<CameraController>();
    EXPECT_EQ(CameraController::Instance(), &next);
    EXPECT_NE(&other, &next);
}

// The box runs from -25 to 35 in x, -50 to 50 in y and -35 to 25 in z, which are the values the
// clamped pan cases stop at.
TEST(CameraControllerPanBox, IsCentredAtFiveZeroMinusFiveWithSizeSixtyHundredSixty) {
    const platform::Bounds box = CameraController::PanBox();
    EXPECT_TRUE(Near(box.Center(), {5.0f, 0.0f, -5.0f}));
    EXPECT_TRUE(Near(box.Size(), {60.0f, 100.0f, 60.0f}));
}

struct PanCase {
    const char* name;
    Vector3 start;     // where the camera is when the drag begins
    float yaw;         // the camera's turn about the vertical axis
    // Pixels of swipe for one world unit: at 100 a swipe of 200 pixels moves the camera 2 units.
    int divisor;
    Vector2 swipe;     // pixels from the press
    Vector3 expected;
};

// The swipe is divided, negated and turned by the yaw, then the result is clamped to the box. At
// 100, (200, -100) becomes x -2 and z 1; with a yaw of 90 a swipe of (200, 0) becomes z 2. A swipe
// of 10000 would reach x -100 and stops at -25. The pitch of 60 has no part in it, so the height
// changes only when the box forces it.
TEST_F(CameraControllerTest, PanMovesAgainstTheSwipeTurnedByTheYawAndStaysInTheBox) {
    const PanCase cases[] = {
        {"InsideTheBox", {0, 30, 0}, 0, 100, {200, -100}, {-2, 30, 1}},
        {"TurnedAQuarter", {0, 30, 0}, 90, 100, {200, 0}, {0, 30, 2}},
        {"TurnedAnEighth", {0, 30, 0}, 45, 100, {0, 100 * std::sqrt(2.0f)}, {-1, 30, -1}},
        {"CoarserDivisor", {0, 30, 0}, 0, 50, {100, 0}, {-2, 30, 0}},
        {"StopsAtTheBoxSide", {0, 30, 0}, 0, 100, {10000, 0}, {-25, 30, 0}},
        {"StopsAtTheBoxCorner", {0, 30, 0}, 0, 100, {-10000, -10000}, {35, 30, 25}},
        {"PulledDownOntoTheBoxFromAbove", {0, 80, 0}, 0, 100, {100, 0}, {-1, 50, 0}},
        {"PulledInFromOutsideWithoutADrag", {50, 0, -50}, 0, 100, {0, 0}, {35, 0, -35}},
        {"ZeroDivisorCountsAsOne", {0, 30, 0}, 0, 0, {3, 4}, {-3, 30, -4}},
    };
    camera->ShowBuildingView(true);
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->PanDivisor = c.divisor;
        eye.GetTransform().SetPositionAndRotation(c.start, Quaternion::Euler(60.0f, c.yaw, 0.0f));
        // BeginPan stores the position that the swipe is measured from, so it has to come after
        // the camera is placed. Pan then moves the camera at once, without a Step.
        camera->BeginPan();
        EXPECT_TRUE(Near(camera->PanStart(), c.start));
        camera->Pan(c.swipe);
        EXPECT_TRUE(Near(At(), c.expected));
    }
}

TEST_F(CameraControllerTest, PanOffsetsAreFromThePressNotFromTheLastDragEvent) {
    camera->ShowBuildingView(true);
    eye.GetTransform().SetPositionAndRotation({0, 30, 0}, Quaternion::Euler(60.0f, 0.0f, 0.0f));
    camera->BeginPan();
    camera->Pan({100, 0});
    camera->Pan({300, 0});
    // 300 / 100 gives 3 units from the press; adding both events together would give 4.
    EXPECT_TRUE(Near(At(), {-3, 30, 0}));
}

TEST_F(CameraControllerTest, TheBuildingViewGlidesInHalfASecondAndOnlyThenStopsFollowing) {
    const Vector3 from = At();
    const Quaternion fromRotation = eye.GetTransform().Rotation();
    camera->ShowBuildingView(false);
    // Already false when the call returns, before the glide has moved the camera.
    EXPECT_FALSE(camera->Following());
    EXPECT_TRUE(Near(At(), from)) << "the glide starts a frame later";
    Step();  // the routine's first frame: elapsed 0
    EXPECT_TRUE(Near(At(), from));
    Step(7);  // elapsed 7/30 s
    // 7/30 s is about 0.47 of the half second, so the height is near 24.7 on its way from 20 to
    // 30.
    EXPECT_TRUE(Near(At(), Vector3::Lerp(from, BuildingPosition(), (7.0f / 30.0f) / 0.5f), 1e-2f));
    ExpectSameRotation(eye.GetTransform().Rotation(), Quaternion::Slerp(fromRotation, BuildingRotation(), (7.0f / 30.0f) / 0.5f));
    // Brings the glide to 27/30 s, well past its end, so the camera must have stopped exactly on
    // the building view.
    Step(20);
    EXPECT_TRUE(Near(At(), BuildingPosition()));
    ExpectSameRotation(eye.GetTransform().Rotation(), BuildingRotation());
    EXPECT_FALSE(camera->Following());
}

TEST_F(CameraControllerTest, TheFollowViewFirstJumpsToTheBuildingViewThenGlidesBackAndFollows) {
    camera->ShowBuildingView(true);
    // The way back must not start from here; ShowFollowView drops the panned position and begins
    // at the building view.
    eye.GetTransform().SetPosition({30.0f, 40.0f, 20.0f});  // panned away
    camera->ShowFollowView();
    EXPECT_TRUE(Near(At(), BuildingPosition())) << "at once";
    EXPECT_FALSE(camera->Following());
    Step(8);
    EXPECT_FALSE(camera->Following());
    const Vector3 midway = At();
    // Only bounds are checked: the height must lie strictly between 30 in the building view and 20
    // in the follow view.
    EXPECT_LT(midway.y, BuildingPosition().y);
    EXPECT_GT(midway.y, 20.0f);
    Step(20);
    EXPECT_TRUE(camera->Following());
    EXPECT_TRUE(Near(At(), {2.0f, 20.0f, -4.0f}));
    ExpectSameRotation(eye.GetTransform().Rotation(), Quaternion::Euler(Vector3{60.0f, 45.0f, 0.0f}));
    target.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    // With the target at the origin the camera's position is the offset itself.
    EXPECT_TRUE(Near(At(), camera->FollowOffset));
}

TEST_F(CameraControllerTest, ASecondViewChangeStopsTheFirstAndStartsFromWhereTheCameraIs) {
    camera->ShowBuildingView(false);
    // The first frame counts as 0, so this is 4/30 s into the glide, at a height of about 22.67.
    Step(5);
    const Vector3 partWay = At();
    camera->ShowBuildingView(false);
    Step(2);
    // One counted frame of the new glide covers 1/15 of the remaining way, from about 22.67 to
    // 23.16. The first glide, had it kept running, would be at 24 by now.
    const Vector3 after = At();
    // The restarted glide begins again at the part-way point.
    EXPECT_NEAR(after.y, partWay.y + (BuildingPosition().y - partWay.y) * (1.0f / 30.0f) / 0.5f, 1e-2f);
    Step(20);
    EXPECT_TRUE(Near(At(), BuildingPosition()));
}

// A glide back ends by turning following on. If the interrupted one could still finish, the camera
// would leave the building view while the player is building.
TEST_F(CameraControllerTest, BuildingStartedAtOnceDuringTheGlideBackStaysInTheBuildingView) {
    camera->ShowBuildingView(true);
    camera->ShowFollowView();
    Step(5);
    camera->ShowBuildingView(true);
    // One second, longer than either half-second glide, so a leftover routine would have had time
    // to finish and show itself.
    Step(30);
    EXPECT_FALSE(camera->Following()) << "the stopped glide must not turn following back on";
    EXPECT_TRUE(Near(At(), BuildingPosition()));
    ExpectSameRotation(eye.GetTransform().Rotation(), BuildingRotation());
}

TEST_F(CameraControllerTest, MoveOverObjectGlidesInAFifthOfASecondAtTheCameraHeight) {
    camera->ShowBuildingView(true);
    const float height = At().y;
    const Vector3 from = At();
    // The -8 is the follow offset and the +1 is half the building offset, which puts the camera at
    // (-4, 30, 0). The object's own height of 1 is not used.
    const Vector3 over{3.0f - 8.0f + 1.0f, height, 7.0f - 8.0f + 1.0f};
    camera->MoveOverObject({3.0f, 1.0f, 7.0f});
    Step(3);  // a frame's wait, then 1/30 s and 2/30 s of 0.2 s
    EXPECT_TRUE(Near(At(), Vector3::Lerp(from, over, (2.0f / 30.0f) / 0.2f), 1e-2f));
    // Eight frames in all, 7/30 s counted, which is past the 0.2 s.
    Step(5);
    EXPECT_TRUE(Near(At(), over));
}

// Both glides run side by side. The shorter one starts two frames later but still ends well before
// the half-second view change, whose last frame decides the position.
TEST_F(CameraControllerTest, MoveOverObjectLeavesARunningViewChangeToFinish) {
    camera->ShowBuildingView(false);
    Step(2);
    camera->MoveOverObject({3.0f, 0.0f, 7.0f});
    Step(30);
    EXPECT_TRUE(Near(At(), BuildingPosition())) << "the view change ends last and puts the camera at the building view";
}

TEST_F(CameraControllerTest, LookAtVehicleHidesTheUiGlidesThereAndBackThenFollows) {
    ListenUi();
    camera->ShowBuildingView(true);
    const Vector3 start = At();
    camera->LookAtVehicle({20.0f, 0.0f, 10.0f});
    EXPECT_FALSE(camera->Following());
    // Sent by the call itself, before a frame has run.
    EXPECT_EQ(*heard, std::vector<std::string>{game::BuildingWindowEvents::HIDE_UI});
    // Unlike MoveOverObject, no half of the building offset is added, so the point is (12, 30, 2).
    const Vector3 over{20.0f - 8.0f, start.y, 10.0f - 8.0f};
    bool reached = false, returned = false;
    // The limit of 300 frames, ten seconds, keeps a glide that never ends from hanging the test;
    // the size check after the loop then fails.
    for (int frame = 0; frame < 300 && heard->size() < 2; ++frame) {
        Step();
        if (heard->size() > 1) break;  // this frame's late update already follows
        // A squared distance of 0.01 means within 0.1 units, since a frame need not land exactly
        // on the point.
        reached = reached || (At() - over).SqrMagnitude() <= 0.01f;
        // Counts only after the vehicle was reached, because the camera begins at start and would
        // otherwise seem to be back straight away.
        returned = returned || (reached && (At() - start).SqrMagnitude() <= 0.01f);
        EXPECT_NEAR(At().y, start.y, kTolerance) << "at the camera's height";
    }
    EXPECT_TRUE(reached);
    EXPECT_TRUE(returned);
    ASSERT_EQ(heard->size(), 2u);
    EXPECT_EQ(heard->back(), game::BuildingWindowEvents::SHOW_UI);
    EXPECT_TRUE(camera->Following()) << "after a vehicle glide the camera follows again, even in building mode";
    Step();
    EXPECT_TRUE(Near(At(), target.GetTransform().Position() + camera->FollowOffset));
}

TEST_F(CameraControllerTest, ATargetThatGoesLeavesTheCameraOnThePointLastFollowed) {
    target.GetTransform().SetPosition({12.0f, 0.0f, 6.0f});
    Step();
    platform::Destroy(target);
    Step(2);
    // Plain numbers again, because the target that BuildingPosition() reads has been destroyed.
    // The building start is the last followed point plus the building offset: 4 + 2, 20 + 10 and
    // -2 + 2.
    EXPECT_TRUE(Near(At(), {4.0f, 20.0f, -2.0f}));
    EXPECT_TRUE(Near(camera->BuildingCameraStarting(), {6.0f, 30.0f, 0.0f}));
}

// A fixture of its own, because CameraControllerTest creates a Player and sets it as the Target.
class CameraWithoutTargetTest : public platform::testing::TestWorld {};

TEST_F(CameraWithoutTargetTest, StaysWhereTheSceneHasItWhenThereIsNoPlayer) {
    platform::GameObject& eye = platform::GameObject::Create("Main Camera");
    eye.GetTransform().SetPositionAndRotation({11.0f, 8.0f, 4.0f}, Quaternion::Euler(50.0f, 0.0f, 0.0f));
    auto& camera = eye.AddComponent<CameraController>();
    Step(3);
    EXPECT_TRUE(Near(eye.GetTransform().Position(), {11.0f, 8.0f, 4.0f}));
    // Without a target the camera's own place is the base and the follow offset plays no part,
    // which gives (13, 18, 6).
    EXPECT_TRUE(Near(camera.BuildingCameraStarting(), Vector3{11.0f, 8.0f, 4.0f} + camera.BuildingOffset));
}

} // namespace
} // namespace buildingtest
