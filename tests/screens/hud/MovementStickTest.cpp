// The movement stick: the dead zone at the start of a press, the rim, one-axis
// sticks and snapping by sectors, absolute scene values, a reset during a drag,
// the HUD stick's jump to the touch and back, and the input control's release.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/events/EventData.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "screens/hud/HudMovementStick.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "screens/hud/StickDirectionArrow.h"

namespace hudtest {
namespace {

using game::hud::StickAxes;
using platform::Vector2;

// Pointer offsets in these tests are measured from this centre. With a radius of 100, an offset of
// 30 is an input of 0.3.
constexpr Vector2 kCentre{400, 300};
constexpr float kRadius = 100;

// Exposes the scene values a scene would set.
template <class Base>
class Configurable : public Base {
public:
    // The this-> is required: Base is a template parameter, so the compiler does not look into it
    // for a plain handleRange. Called while the stick is still inactive, as the values of a scene
    // would be in place before it starts.
    void Configure(float range, float dead, StickAxes which, bool snapX, bool snapY) {
        this->handleRange = range;
        this->deadZone = dead;
        this->axes = which;
        this->snapHorizontal = snapX;
        this->snapVertical = snapY;
    }
};
using TestStick = Configurable<game::hud::MovementJoystick>;
using TestHudStick = Configurable<game::hud::HudMovementStick>;

class MovementStickTest : public platform::testing::UiTestWorld {
protected:
    template <class Stick = TestStick>
    Stick& MakeStick(float range = 1, float dead = 0, StickAxes axes = StickAxes::Both, bool snapX = false,
                     bool snapY = false) {
        platform::RectTransform& area = MakeRect("StickArea", {960, 540}, {1920, 1080}, nullptr, Vector2::Zero());
        // The side is twice the radius, which puts the rim exactly kRadius away from the centre.
        platform::RectTransform& back = MakeRect("Background", kCentre, {2 * kRadius, 2 * kRadius}, &area.GetTransform(),
                                                 Vector2::Zero());
        platform::RectTransform& knob = MakeRect("Handle", {0, 0}, {40, 40}, &back.GetTransform());
        // Inactive until its parts and values are set, so that the stick does not start with an
        // empty background or handle.
        area.GetGameObject().SetActive(false);
        auto& stick = area.GetGameObject().AddComponent<Stick>();
        stick.background = &back;
        stick.handle = &knob;
        stick.Configure(range, dead, axes, snapX, snapY);
        area.GetGameObject().SetActive(true);
        Step();
        return stick;
    }

    // Builds a pointer event at an offset from the stick's centre: {30, 0} is the screen point
    // (430, 300).
    static platform::PointerEventData At(Vector2 offset) {
        platform::PointerEventData data;
        data.position = kCentre + offset;
        return data;
    }
    // Rounds to three decimals so that results of float arithmetic can be compared for equality:
    // 0.29999998 becomes 0.3.
    static Vector2 Round(Vector2 v) { return {std::round(v.x * 1000) / 1000, std::round(v.y * 1000) / 1000}; }
};

TEST_F(MovementStickTest, TheDeadZoneHoldsOnlyUntilTheFingerFirstLeavesIt) {
    TestStick& stick = MakeStick(1, 0.2f);
    auto press = At({10, 0});
    stick.OnPointerDown(press);
    EXPECT_EQ(stick.Direction(), Vector2::Zero()) << "0.1 inside the 0.2 dead zone";
    stick.Drag(At({30, 0}));
    EXPECT_EQ(Round(stick.Direction()), Vector2(0.3f, 0));
    // The same offset that gave zero at the press now gives 0.1. The dead zone is a threshold to
    // pass once, not a filter on every move.
    stick.Drag(At({10, 0}));
    EXPECT_EQ(Round(stick.Direction()), Vector2(0.1f, 0)) << "once out, small offsets pass";
    EXPECT_TRUE(stick.IsPressed());
}

TEST_F(MovementStickTest, BeyondTheRimTheInputIsUnitLengthAndTheHandleStopsAtItsRange) {
    TestStick& stick = MakeStick(0.5f);
    // The offset is 500 long, five times the radius. Scaled to unit length it is (0.6, 0.8), and
    // the handle then goes to 0.6 * 100 * 0.5 = 30 and 0.8 * 100 * 0.5 = 40.
    auto press = At({300, 400});
    stick.OnPointerDown(press);
    EXPECT_EQ(Round(stick.Direction()), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Round(stick.handle.Get()->anchoredPosition), Vector2(30, 40)) << "half a radius at range 0.5";
}

TEST_F(MovementStickTest, AxesAndSnappingBySectors) {
    struct Case {
        StickAxes axes;
        bool snapX, snapY;
        Vector2 offset;
        Vector2 expected;
        const char* what;
    };
    // About 20.71. The case that uses it adds 0.01, just enough to leave the sector around
    // straight up, where x snaps to 0.
    const float at22 = std::tan(22.5f * 3.14159265f / 180.0f) * 50;  // x for 22.5 degrees from up at y 50
    // Sectors matter only when both axes are in use. {-15, 60} is about 14 degrees from up, yet
    // the horizontal stick still snaps to -1, while with both axes 10 degrees from up gives x = 0.
    const Case cases[] = {
        {StickAxes::Horizontal, false, false, {40, 60}, {0.4f, 0}, "horizontal only: y is 0"},
        {StickAxes::Horizontal, true, false, {-15, 60}, {-1, 0}, "horizontal snapped: any x gives -1"},
        {StickAxes::Vertical, false, true, {70, 5}, {0, 1}, "vertical snapped"},
        {StickAxes::Both, true, true, {50, 50}, {1, 1}, "45 degrees"},
        {StickAxes::Both, true, true, {std::tan(10.0f * 3.14159265f / 180.0f) * 60, 60}, {0, 1}, "10 degrees from up"},
        {StickAxes::Both, true, true, {at22 + 0.01f, 50}, {1, 1}, "just past 22.5 degrees"},
        {StickAxes::Both, true, true, {-60, 5}, {-1, 0}, "near horizontal: vertical snaps to 0"},
        {StickAxes::Both, false, false, {0, 0}, {0, 0}, "centre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own stick, because the axes and snapping are set before the stick
        // becomes active.
        TestStick& stick = MakeStick(1, 0, c.axes, c.snapX, c.snapY);
        auto press = At(c.offset);
        stick.OnPointerDown(press);
        EXPECT_EQ(Round(stick.Direction()), c.expected);
        // Removed, with a frame to let it go, before the next case builds another stick in the
        // same place.
        platform::Destroy(stick.GetGameObject());
        Step();
    }
}

TEST_F(MovementStickTest, NegativeSceneValuesAreUsedAsTheirAbsoluteValues) {
    TestStick& stick = MakeStick(-0.5f, -0.2f);
    EXPECT_FLOAT_EQ(stick.HandleRange(), 0.5f);
    EXPECT_FLOAT_EQ(stick.DeadZone(), 0.2f);
}

TEST_F(MovementStickTest, AResetDuringADragHoldsTheStickUntilTheNextPress) {
    TestStick& stick = MakeStick();
    auto press = At({50, 0});
    stick.OnPointerDown(press);
    EXPECT_EQ(Round(stick.Direction()), Vector2(0.5f, 0));
    stick.ResetStick();
    // Without the reset this drag would give 0.8. The finger is still down, but the stick ignores
    // it until a new OnPointerDown.
    stick.Drag(At({80, 0}));
    EXPECT_EQ(stick.Direction(), Vector2::Zero());
    EXPECT_FALSE(stick.IsPressed());
    auto again = At({0, -70});
    stick.OnPointerDown(again);
    EXPECT_EQ(Round(stick.Direction()), Vector2(0, -0.7f));
}

TEST_F(MovementStickTest, TheHudStickJumpsToTheTouchAndGoesHome) {
    TestHudStick& stick = MakeStick<TestHudStick>();
    // Taken before the press, since the press moves the background.
    const Vector2 home = stick.background.Get()->anchoredPosition;
    auto press = At({250, 100});
    stick.OnPointerDown(press);
    // The background's position must equal the touch point, (650, 400). The offset from the moved
    // centre is then zero, which is why the direction below is zero too.
    EXPECT_EQ(Round(stick.background.Get()->anchoredPosition), Round(kCentre + Vector2(250, 100)));
    EXPECT_EQ(stick.Direction(), Vector2::Zero()) << "the press lands on the moved centre";
    stick.OnPointerUp(press);
    // Compared without rounding: the release must bring back the very same position, so that
    // repeated presses cannot make the stick drift.
    EXPECT_EQ(stick.background.Get()->anchoredPosition, home);
}

TEST_F(MovementStickTest, ReleaseStickSendsZeroOnlyDuringADrag) {
    TestStick& stick = MakeStick();
    auto& control = stick.GetGameObject().AddComponent<game::hud::OnScreenStickControl>();
    Step();
    // Counts from here and not from zero, so anything sent while the control started does not
    // matter.
    const int before = control.SentCount();
    control.ReleaseStick();
    EXPECT_EQ(control.SentCount(), before) << "without a drag nothing is sent";
    auto drag = At({40, 0});
    control.OnBeginDrag(drag);
    EXPECT_TRUE(control.Dragging());
    control.ReleaseStick();
    EXPECT_FALSE(control.Dragging());
    // Two sends since the first reading: one as the drag began and one for the release.
    EXPECT_EQ(control.SentCount(), before + 2);
}

TEST_F(MovementStickTest, TheArrowHidesWhileTheHandleIsCentred) {
    TestStick& stick = MakeStick();
    platform::RectTransform& arrowRect = MakeRect("Arrow", {0, 0}, {10, 10});
    auto& arrow = stick.GetGameObject().AddComponent<game::hud::StickDirectionArrow>();
    // The arrow watches the handle's rectangle, not the stick's direction, so it is the handle's
    // move that has to bring it up.
    arrow.watched = stick.handle;
    arrow.arrow = &arrowRect;
    Step();
    EXPECT_FALSE(arrowRect.GetGameObject().ActiveSelf());
    auto press = At({0, 60});
    stick.OnPointerDown(press);
    // The arrow is checked after a frame has run, both for hiding and for showing.
    Step();
    EXPECT_TRUE(arrowRect.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace hudtest
