// The pointer and drag relays: long taps around their delay, a button that
// keeps its drags from the scroll view around it, drags handed to a scroll view
// on a scaled canvas, and the plain relays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/pointer/LongTapUIModule.h"
#include "ui/pointer/NoScrollButton.h"
#include "ui/pointer/PointerRelays.h"
#include "ui/pointer/ScrollViewCanvasBinder.h"
#include "ui/windows/UIWindowUtility.h"
#include "platform/input/InputScript.h"

namespace game::pointer {
namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::Vector2;

// Fixture for the relay tests. It runs on the headless UI world, whose engine steps frames by
// hand, so a test decides how much time passes between a press and its release. Some tests drive
// whole gestures through screen positions; others build a PointerEventData and call the handlers
// directly, which lets them set its fields exactly and read what a handler wrote back into it.
class PointerRelaysTest : public platform::testing::UiTestWorld {
protected:
    // What a long tap raises for a press held one frame of `held` seconds. The
    // module starts in a first frame of a quarter second, so that real time
    // stays exact in floats.
    std::vector<std::string> LongTapHeldFor(float held) {
        auto& tap = GameObject::Create("Tap").AddComponent<LongTapUIModule>();
        // The strings record order as well as value: "up" is pushed between the held frame and the
        // release, so an event raised during the hold comes before it and one raised by the
        // release comes after it.
        std::vector<std::string> heard;
        bool released = false;
        tap.onLongTap.AddListener(std::function<void(bool)>(
            [&](bool v) { heard.push_back(std::string(released ? "released:" : "held:") + (v ? "true" : "false")); }));
        engine.StepFrames(1, 0.25f);
        PointerEventData data;
        tap.OnPointerDown(data);
        engine.StepFrames(1, held);
        heard.push_back("up");
        // Set before OnPointerUp, so that an event raised inside that call is already labelled as
        // released.
        released = true;
        tap.OnPointerUp(data);
        // The extra frames give a late event the chance to show up in the list, and the module
        // time to be back at rest before its two flags are checked.
        engine.StepFrames(3, 0.1f);
        EXPECT_FALSE(tap.isPressed);
        EXPECT_FALSE(tap.isLongTapFired);
        return heard;
    }
};

// The hold of 0.29 s ends just under the 0.3 s that the next test uses. The list holds only the
// test's own "up", so an early release raises neither true nor false.
TEST_F(PointerRelaysTest, APressShorterThanTheLongTapDelayRaisesNothing) {
    EXPECT_EQ(LongTapHeldFor(0.29f), (std::vector<std::string>{"up"}));
}

// A hold of exactly 0.3 s already counts as long, so the limit is inclusive. Listeners hear true
// twice for one tap, once while the finger is down and once after it lifts, and must not take the
// second for a new tap.
TEST_F(PointerRelaysTest, ALongTapRaisesTrueWhileHeldAndTrueAgainOnRelease) {
    EXPECT_EQ(LongTapHeldFor(0.3f), (std::vector<std::string>{"held:true", "up", "released:true"}));
}

TEST_F(PointerRelaysTest, ADragThatStartsOnANoScrollButtonNeitherScrollsNorClicks) {
    platform::Image& list = MakeImage("List", {960, 540}, {400, 600});
    auto& scroll = list.GetGameObject().AddComponent<platform::ScrollRect>();
    // The content is 1200 high in a 600-high list, so there is room to scroll, and an unchanged
    // position later on means that the drag was kept from the list.
    platform::RectTransform& content = MakeRect("Content", {0, 0}, {400, 1200}, &list.GetTransform());
    scroll.content = platform::WeakRef<platform::RectTransform>(&content);
    scroll.horizontal = false;
    platform::Image& item = MakeImage("Item", {200, 600}, {300, 80}, &content.GetTransform());
    auto& button = item.GetGameObject().AddComponent<NoScrollButton>();
    int clicks = 0;
    button.onClick.AddListener(std::function<void()>([&] { ++clicks; }));
    Step();
    const Vector2 at = platform::RectTransformUtility::WorldToScreenPoint(nullptr, item.GetTransform().Position());
    const Vector2 contentBefore = content.anchoredPosition;

    // The drag ends 30 above the item's centre, still inside its 80-high rectangle, so the release
    // lands on the button and a click is delivered. The button uses that click to clear its
    // dragged flag instead of raising onClick.
    Gesture(at, {at + Vector2(0, 15), at + Vector2(0, 30)});
    EXPECT_EQ(content.anchoredPosition, contentBefore) << "the list does not scroll under the button";
    EXPECT_EQ(clicks, 0) << "a press that became a drag never clicks";
    EXPECT_FALSE(button.dragged) << "the click clears the drag";
    Click(at);
    EXPECT_EQ(clicks, 1);

    // A drag released off the button gets no click to clear it; the next press starts afresh.
    Gesture(at, {at + Vector2(0, 30), at + Vector2(0, 200)});
    EXPECT_EQ(content.anchoredPosition, contentBefore);
    EXPECT_EQ(clicks, 1);
    Click(at);
    EXPECT_EQ(clicks, 2) << "the tap after a drag that ended elsewhere is not lost";
    // Sets the count back to one, so the checks below read as one click before the direct hit and
    // two after it.
    clicks = 1;

    // From here the click handler is called directly with a hand-made raycast result. With
    // requireDirectHit set, a hit on the list is ignored and a hit on the button's own object
    // counts.
    button.requireDirectHit = true;
    PointerEventData elsewhere;
    elsewhere.pointerCurrentRaycast.gameObject = &list.GetGameObject();
    button.OnPointerClick(elsewhere);
    EXPECT_EQ(clicks, 1) << "the pointer is not over the button itself";
    PointerEventData direct;
    direct.pointerCurrentRaycast.gameObject = &item.GetGameObject();
    button.OnPointerClick(direct);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRelaysTest, DragsReachTheScrollViewScaledForItsCanvas) {
    // A second root canvas with its own scale factor holds the scroll view, while the map with the
    // binder sits on the fixture's canvas. The binder has to find both canvases, one from the
    // scroll view and one from its own place.
    GameObject& scrollCanvasObject = GameObject::Create("ScrollCanvas");
    scrollCanvasObject.AddComponent<platform::RectTransform>();
    scrollCanvasObject.AddComponent<platform::Canvas>().SetScaleFactor(2);
    platform::RectTransform& listRect = MakeRect("List", {0, 0}, {400, 600}, &scrollCanvasObject.GetTransform());
    auto& scroll = listRect.GetGameObject().AddComponent<platform::ScrollRect>();
    platform::Image& map = MakeImage("Map", {500, 500}, {800, 800});
    auto& binder = map.GetGameObject().AddComponent<ScrollViewCanvasBinder>();
    binder.Initialize(scroll);
    ASSERT_EQ(binder.scrollCanvas.Get(), scrollCanvasObject.GetComponent<platform::Canvas>());
    EXPECT_EQ(binder.ownCanvas.Get(), canvas);

    PointerEventData gesture;
    gesture.position = {400, 200};
    gesture.pressPosition = {400, 200};
    // The binder rewrites the event in place, by a factor of 0.33 in this setup: 400 becomes 132
    // and 200 becomes 66. The press position is scaled along with the current one.
    binder.OnBeginDrag(gesture);
    EXPECT_NEAR(gesture.position.x, 132, 1e-3f);
    EXPECT_NEAR(gesture.position.y, 66, 1e-3f);
    EXPECT_NEAR(gesture.pressPosition.x, 132, 1e-3f);
    // The event still carries the scaled position from the begin. Scaling it again would give 132
    // x 0.33 = 43.56, so the first drag has to leave it alone.
    binder.OnDrag(gesture);
    EXPECT_NEAR(gesture.position.x, 132, 1e-3f) << "the first drag reuses the scaled begin";
    // Puts the raw screen position back, because the previous call left its scaled value in the
    // event. From the second drag on, and at the end of the drag, the binder scales what it is
    // given.
    gesture.position = {400, 200};
    binder.OnDrag(gesture);
    EXPECT_NEAR(gesture.position.y, 66, 1e-3f);
    gesture.position = {400, 200};
    binder.OnEndDrag(gesture);
    EXPECT_NEAR(gesture.position.x, 132, 1e-3f);
}

TEST_F(PointerRelaysTest, ThePlainRelaysRaiseTheirEvents) {
    GameObject& go = GameObject::Create("Relays");
    auto& begin = go.AddComponent<BeginDragRelay>();
    auto& up = go.AddComponent<PointerUpHandler>();
    auto& children = go.AddComponent<ChildrenChangedNotifier>();
    std::vector<std::string> heard;
    platform::Connection a = begin.BeganDrag.Connect([&](PointerEventData&, BeginDragRelay& relay) {
        heard.push_back(&relay == &begin ? "began" : "began by another");
    });
    platform::Connection b = up.PointerUp.Connect([&](PointerEventData&) { heard.push_back("up"); });
    platform::Connection c = children.Changed.Connect([&](ChildrenChangedNotifier&) { heard.push_back("children"); });

    PointerEventData data;
    begin.OnBeginDrag(data);
    up.OnPointerUp(data);
    // The child starts outside the relay object. Attaching it and then detaching it give the two
    // "children" entries at the end of the list.
    GameObject& child = GameObject::Create("Child");
    child.GetTransform().SetParent(&go.GetTransform());
    child.GetTransform().SetParent(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "up", "children", "children"}));
}

TEST_F(PointerRelaysTest, CanvasRaycastsAndThePointerOverTheUI) {
    using windows::UIUtility;
    platform::Image& icon = MakeImage("Icon", {500, 500}, {100, 100});
    icon.GetGameObject().SetLayer(UIUtility::kUiLayer);
    Step();
    // The icon is 100 wide and high around (500, 500), so it covers 450 to 550 on both axes. The
    // point (50, 50) used below lies well outside it.
    const auto hits = UIUtility::RaycastCanvas(*canvas, {500, 500});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &icon.GetGameObject());
    EXPECT_FALSE(UIUtility::IsOverCanvas(*canvas, {50, 50}));

    EXPECT_FALSE(UIUtility::IsPointerOverUI()) << "no pointer event yet";
    platform::InputScript().MoveMouse({500, 500}).Wait(1).Play();
    // The scripted mouse move is played over frames, so the pointer is over the icon only after
    // some have run.
    Step(3);
    EXPECT_TRUE(UIUtility::IsPointerOverUI());
    // No frame is stepped after the layer changes, so the answer has to follow the object's
    // current layer and not one remembered from the last pointer event.
    icon.GetGameObject().SetLayer(0);
    EXPECT_FALSE(UIUtility::IsPointerOverUI()) << "only the UI layer counts";
}

}  // namespace
}  // namespace game::pointer
