// Pointer dispatch: raycast order, the press-drag-click sequence, hover, and
// colliders reached through the physics raycaster.
#include <algorithm>
#include <stdexcept>

#include "platform/engine/Camera.h"
#include "platform/engine/ObjectApi.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// Builds small scenes, plays scripted mouse and touch input over them, and compares the handler
// calls that follow with the expected order. Probes and draggers attached to objects under a name
// write entries such as "Item.Down" into one shared record, which also takes entries from button
// and input field listeners. A scene is stepped once after it is built, so that it is in place
// before the input arrives, and the record is cleared where earlier calls would get in the way.
// Tests that build a new scene for each case switch the old one off first, because the cases share
// one world and the same screen area.
class PointerEvents : public UiTestWorld {};

struct DragCase {
    const char* name;
    float distance;          // how far the pointer moves while pressed
    bool itemTakesDrags;     // the pressed item has a drag handler of its own
    // Press, drag and click calls in order; hover calls are filtered out before the comparison.
    std::vector<std::string> calls;
};

// A button inside a scrolling list: the list takes drags that start on the item.
TEST_F(PointerEvents, AClickIsCancelledWhenAnotherHandlerTakesTheDrag) {
    // A press that moves 9 px still clicks. With 30 px the first move, of 15, starts a drag. If
    // the list takes it, the item gets its Up at once, before the first Drag, and loses its click;
    // an item that handles its own drag keeps the press until the release and is still clicked.
    const DragCase cases[] = {
        {"NoMove", 0, false, {"Item.Down", "Item.Up", "Item.Click", "Item.onClick"}},
        {"BelowThreshold", 9, false, {"Item.Down", "Item.Up", "Item.Click", "Item.onClick"}},
        {"ListTakesTheDrag", 30, false,
         {"Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.Drag", "List.Drop", "List.EndDrag"}},
        {"ItemTakesItsOwnDrag", 30, true,
         {"Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Drag", "Item.Up", "Item.Click", "Item.onClick",
          "Item.Drop", "Item.EndDrag"}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image& list = MakeImage(std::string("List") + c.name, {960, 540}, {400, 600});
        auto& scroll = list.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& content = MakeRect("Content", {0, 0}, {400, 1200}, &list.GetTransform());
        scroll.content = WeakRef<RectTransform>(&content);
        scroll.horizontal = false;
        Dragger(list.GetGameObject(), "List");
        Image& item = MakeImage("Item", {200, 600}, {300, 80}, &content.GetTransform());
        Probe(item.GetGameObject(), "Item");
        item.GetGameObject().AddComponent<Button>().onClick.AddListener(std::function<void()>([this] { record.Add("Item.onClick"); }));
        // With a drag handler on the item itself, the search for a handler ends there and does not
        // go up to the list.
        if (c.itemTakesDrags) Dragger(item.GetGameObject(), "Item");
        Step();
        // Read after the step, when the list and its content have been placed, so that the press
        // lands on the item wherever the layout puts it.
        const Vector2 at = RectTransformUtility::WorldToScreenPoint(nullptr, item.GetTransform().Position());
        record.Clear();
        // Two moves, to half the distance and to the full distance, which is why a drag shows up
        // as two Drag calls.
        Gesture(at, {at + Vector2(0, c.distance / 2), at + Vector2(0, c.distance)});
        std::vector<std::string> pressAndDrag;
        for (const auto& call : record.calls)
            if (call.find("Enter") == std::string::npos && call.find("Exit") == std::string::npos) pressAndDrag.push_back(call);
        EXPECT_EQ(pressAndDrag, c.calls);
        // The next list is made at the same place; this one must neither take nor record its
        // gesture.
        list.GetGameObject().SetActive(false);
    }
}

TEST_F(PointerEvents, ScrollingListFollowsTheDragWithinItsContent) {
    Image& list = MakeImage("List", {960, 540}, {400, 600});
    auto& scroll = list.GetGameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = false;  // the content stays where the drag leaves it
    RectTransform& content = MakeRect("Content", {0, 0}, {400, 1200}, &list.GetTransform(), Vector2(0.5f, 1));
    // With anchor and pivot both at the top edge, anchoredPosition.y is 0 when the top shows and
    // grows as the list scrolls down, up to 1200 - 600 = 600.
    content.pivot = {0.5f, 1};
    scroll.content = WeakRef<RectTransform>(&content);
    Step();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);  // the top shows
    // The drag begins 20 px out; the list follows from there.
    Gesture({960, 540}, {{960, 560}, {960, 860}});
    // The pointer goes from 560 to 860, so the content moves 300, half of its range of 600, and
    // the normalized position falls from 1 to 0.5.
    EXPECT_NEAR(content.anchoredPosition.y, 300, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-4f);
    Gesture({960, 540}, {{960, 560}, {960, 1500}});  // past the end: held at the bottom
    // Unclamped, the content would go to 300 + 940 = 1240.
    EXPECT_NEAR(content.anchoredPosition.y, 600, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f);
    scroll.SetVerticalNormalizedPosition(1);
    // Setting the normalized position moves the content right away, with no step in between.
    EXPECT_NEAR(content.anchoredPosition.y, 0, 1e-3f);
}

struct CoverCase {
    const char* name;
    // A plain function pointer, so the changes capture nothing and get the cover and its holder
    // passed in.
    void (*apply)(Image& cover, GameObject& holder);
    const char* clicked;
};

// An image over a button, in some state: which one takes the click.
TEST_F(PointerEvents, WhatBlocksARaycast) {
    // Transparency alone does not let a click through, whether it is the image's own or its
    // group's. The click reaches the back image once the cover is no raycast target, its group
    // lets rays pass, it is disabled or inactive, or a mask clips it at that point.
    const CoverCase cases[] = {
        {"Opaque", [](Image&, GameObject&) {}, "Cover.Click"},
        {"FullyTransparent", [](Image& cover, GameObject&) { cover.SetAlpha(0); }, "Cover.Click"},
        {"TransparentGroup", [](Image&, GameObject& holder) { holder.GetComponent<CanvasGroup>()->alpha = 0; }, "Cover.Click"},
        {"NotARaycastTarget", [](Image& cover, GameObject&) { cover.raycastTarget = false; }, "Back.Click"},
        {"GroupLetsRaysThrough",
         [](Image&, GameObject& holder) { holder.GetComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back.Click"},
        {"Disabled", [](Image& cover, GameObject&) { cover.SetEnabled(false); }, "Back.Click"},
        {"Inactive", [](Image& cover, GameObject&) { cover.GetGameObject().SetActive(false); }, "Back.Click"},
        {"MaskedOut",
         [](Image&, GameObject& holder) {
             holder.AddComponent<RectMask2D>();
             holder.GetComponent<RectTransform>()->sizeDelta = {100, 100};  // clips the cover to 450..550
         },
         "Back.Click"},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image& back = MakeImage("Back", {500, 500}, {200, 200});
        Probe(back.GetGameObject(), "Back");
        // The cover sits in a holder (a later sibling, so above the back image).
        RectTransform& holder = MakeRect("Holder", {500, 500}, {200, 200}, nullptr, Vector2::Zero());
        holder.GetGameObject().AddComponent<CanvasGroup>();
        RectTransform& coverRect = MakeRect("Cover", {0, 0}, {200, 200}, &holder.GetTransform());
        Image& cover = coverRect.GetGameObject().AddComponent<Image>();
        Probe(cover.GetGameObject(), "Cover");
        // Applied before the step, so that the frame before the click already sees the changed
        // state.
        c.apply(cover, holder.GetGameObject());
        Step();
        record.Clear();
        // Off centre on purpose: the point lies within both images, which span 400 to 600, but
        // outside the mask's 450 to 550. At the centre the masked cover would still be hit.
        Click({560, 560});
        // Comparing the whole list also shows that the other image got no click.
        EXPECT_EQ(record.With(".Click"), std::vector<std::string>{c.clicked});
        back.GetGameObject().SetActive(false);
        holder.GetGameObject().SetActive(false);
    }
}

TEST_F(PointerEvents, HigherCanvasesAndLaterSiblingsAreOnTop) {
    Image& early = MakeImage("Early", {500, 500}, {200, 200});
    Probe(early.GetGameObject(), "Early");
    Image& late = MakeImage("Late", {500, 500}, {200, 200});
    Probe(late.GetGameObject(), "Late");
    // A second overlay canvas, drawn below the first.
    GameObject& lowObject = GameObject::Create("Low");
    lowObject.AddComponent<RectTransform>();
    // The image on this canvas is made last and still ends up lowest: the canvas order outweighs
    // the order of creation.
    lowObject.AddComponent<Canvas>().sortingOrder = -1;
    lowObject.AddComponent<GraphicRaycaster>();
    Image& low = MakeImage("LowImage", {500, 500}, {200, 200}, &lowObject.GetTransform());
    Probe(low.GetGameObject(), "Low");
    Step();
    Click({500, 500});
    EXPECT_EQ(record.With(".Click"), std::vector<std::string>{"Late.Click"});
    std::vector<RaycastResult> hits;
    PointerEventData data;
    data.position = {500, 500};
    // Gives every hit under the point, topmost first, where a click shows only the winner. Within
    // one canvas the later sibling comes first, then the canvas with the lower order follows.
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), &late.GetGameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), &early.GetGameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), &low.GetGameObject());
    // Raised above the first canvas, the low one takes the click.
    lowObject.GetComponent<Canvas>()->sortingOrder = 5;
    record.Clear();
    Click({500, 500});
    EXPECT_EQ(record.With(".Click"), std::vector<std::string>{"Low.Click"});
}

struct ColliderCase {
    const char* name;
    Vector2 screenPoint;
    bool imageOver;  // a UI image covers the point
    std::vector<std::string> calls;
};

// A box in front of a camera with a physics raycaster, under no canvas.
TEST_F(PointerEvents, PointerDownOnAColliderReachesItsHandler) {
    // The second case has the box under the same point, yet expects no Box call at all: the UI
    // image in front takes the whole sequence. The last one hits nothing and must leave the record
    // empty.
    const ColliderCase cases[] = {
        {"OnTheBox", {960, 540}, false, {"Box.Enter", "Box.Down", "Box.Up", "Box.Click"}},
        {"UiImageInFront", {960, 540}, true, {"Image.Enter", "Image.Down", "Image.Up", "Image.Click"}},
        {"BesideTheBox", {100, 100}, false, {}},
    };
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.AddComponent<PhysicsRaycaster>();
    GameObject& box = GameObject::Create("Box");
    // Straight ahead of the camera, so a ray through the centre of the screen, 960 by 540, meets
    // the box.
    box.GetTransform().SetPosition({0, 0, 10});
    box.AddComponent<BoxCollider>();
    Probe(box, "Box");
    Image& cover = MakeImage("Image", {960, 540}, {100, 100});
    Probe(cover.GetGameObject(), "Image");
    for (const ColliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        cover.GetGameObject().SetActive(c.imageOver);
        Step();
        record.Clear();
        // The waits put move, press and release into separate frames, so Enter is recorded before
        // Down.
        InputScript().MoveMouse(c.screenPoint).Wait(1).MouseDown(0, c.screenPoint).Wait(1).MouseUp(0, c.screenPoint).Play();
        Step(4);
        // The full record is compared here, hover included, so the pointer must not already be
        // over the box or the image when a case begins.
        EXPECT_EQ(record.calls, c.calls);
        // Leave the hover for the next case.
        InputScript().MoveMouse({5, 5}).Play();
        // Exits recorded during these frames are dropped by the next case's clear.
        Step(2);
    }
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PointerEvents, HoverEntersAndExitsOnlyWhatChanges) {
    RectTransform& panel = MakeRect("Panel", {500, 500}, {400, 200}, nullptr, Vector2::Zero());
    Probe(panel.GetGameObject(), "Panel");
    Image& a = MakeImage("A", {100, 100}, {200, 200}, &panel.GetTransform());
    Probe(a.GetGameObject(), "A");
    Image& b = MakeImage("B", {300, 100}, {200, 200}, &panel.GetTransform());
    Probe(b.GetGameObject(), "B");
    Step();
    // The first stop is over A, the second over B and the last outside the panel. Going from A to
    // B stays inside the panel, so the panel gets no Exit and no second Enter; it is entered after
    // the child under the pointer and left after it.
    InputScript().MoveMouse({400, 500}).Wait(1).MoveMouse({600, 500}).Wait(1).MoveMouse({1500, 500}).Play();
    Step(4);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"A.Enter", "Panel.Enter", "A.Exit", "B.Enter", "B.Exit", "Panel.Exit"}));
}

// A finger held down hovers like the mouse: dragged from A onto B, B is
// entered on the way and left when the finger lifts.
TEST_F(PointerEvents, AHeldFingerEntersWhatItMovesOnto) {
    Image& a = MakeImage("A", {300, 500}, {200, 200});
    // A has a drag handler and keeps the drag throughout; B is entered all the same, because hover
    // goes by what lies under the finger.
    Dragger(a.GetGameObject(), "A");
    Probe(a.GetGameObject(), "A");
    Image& b = MakeImage("B", {900, 500}, {200, 200});
    Probe(b.GetGameObject(), "B");
    Step();
    record.Clear();
    // The stop at 600 lies in the gap between A, which ends at 400, and B, which begins at 800, so
    // A is left a frame before B is entered.
    InputScript().TouchBegin(0, {300, 500}).Wait(1).TouchMove(0, {600, 500}).Wait(1).TouchMove(0, {900, 500}).Wait(1)
        .TouchEnd(0, {900, 500}).Play();
    Step(6);
    std::vector<std::string> hovers;
    for (const auto& call : record.calls)
        if (call.find("Enter") != std::string::npos || call.find("Exit") != std::string::npos) hovers.push_back(call);
    // (The mouse, put where the finger lifted, may hover B again afterwards.)
    hovers.resize(std::min<std::size_t>(hovers.size(), 4));
    EXPECT_EQ(hovers, (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter", "B.Exit"}));
}

// Sits beside a probe on the same object, to show that one failing handler does not keep the next
// from its call.
class Throwing : public Behaviour, public IPointerClickHandler {
    HF_TYPE_BODY(Throwing)
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom in a click handler"); }
};
HF_TYPE(Throwing, "Tests.UI.Throwing", HF_BASES(Behaviour))

TEST_F(PointerEvents, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    ExpectError("boom in a click handler");
    Image& image = MakeImage("Image", {500, 500}, {200, 200});
    image.GetGameObject().AddComponent<Throwing>();
    // Added after the throwing component, so this probe's click also shows that the exception ends
    // only the handler that threw it.
    Probe(image.GetGameObject(), "Image");
    Step();
    Click({500, 500});
    EXPECT_EQ(record.With(".Click"), std::vector<std::string>{"Image.Click"});
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(PointerEvents, PressesMoveTheSelectionAndBlurEndsAnEdit) {
    Image& fieldImage = MakeImage("Field", {500, 500}, {300, 60});
    auto& field = fieldImage.GetGameObject().AddComponent<InputField>();
    // Records the final text, so the test sees both that the edit ended and what it ended with.
    field.onEndEdit.AddListener(std::function<void(std::string)>([this](std::string text) { record.Add("EndEdit " + text); }));
    Image& backdrop = MakeImage("Backdrop", {1500, 500}, {300, 300});
    Step();
    Click({500, 500});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &field.GetGameObject());
    EXPECT_TRUE(field.IsFocused());
    // Typed text goes to the focused field, so the click that focuses it has to come first.
    InputScript().Type("hello").Play();
    Step(2);
    Click({1500, 500});  // a press on something that is not selectable clears the selection
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field.IsFocused());
    // Neither image has a probe, so the end of the edit is the only entry, and it must come
    // exactly once.
    EXPECT_EQ(record.calls, std::vector<std::string>{"EndEdit hello"});
    (void)backdrop;
}

TEST_F(PointerEvents, DestroyingThePressedObjectMidPressIsSafe) {
    Image& image = MakeImage("Image", {500, 500}, {200, 200});
    Probe(image.GetGameObject(), "Image");
    Step();
    InputScript().MoveMouse({500, 500}).Wait(1).MouseDown(0, {500, 500}).Play();
    Step(3);
    // The button is still held here, so the event system has to let go of an object it had noted
    // as pressed.
    Destroy(image.GetGameObject());
    Step();
    // The release is at 560, still within the 400 to 600 the image used to cover, so a leftover
    // reference would show up as an Up or a Click.
    InputScript().MoveMouse({560, 500}).Wait(1).MouseUp(0, {560, 500}).Play();
    Step(3);
    // No Exit either: a destroyed object gets no further calls of any kind.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Image.Enter", "Image.Down"}));
}

}  // namespace
}  // namespace platform::testing
