/*
 * Checks the helpers around a window: the parser for animator state texts, window lookup, dragging
 * and foreground order, toggling by key, synced windows and the static UI queries. Apart from the
 * parser test, they run in a TestWorld, where objects are created directly and Step lets them
 * start and advance. The drag tests call the handlers themselves with a pointer event they fill
 * in, beginning with OnBeginDrag because OnDrag relies on the offset it takes. The key test
 * instead plays scripted input through frames. The foreground window is shared by all draggable
 * windows and read through a static call, so the tests also cover what happens to it when its
 * window is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/windows/AnimatorHelper.h"
#include "ui/windows/DraggableWindow.h"
#include "ui/windows/UIWindowCompanions.h"
#include "ui/windows/UIWindowField.h"
#include "ui/windows/UIWindowUtility.h"
#include "platform/input/InputScript.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/InputField.h"

namespace game::windows {
namespace {

// Adds no behaviour of its own: its presence on a window's object decides whether AllWindows lists
// that window.
class KeyToggle : public platform::Behaviour, public IUIWindowInputHandler {
    HF_TYPE_BODY(KeyToggle)
};
HF_TYPE(KeyToggle, "Tests.Game.Ui.KeyToggle", HF_BASES(platform::Behaviour, IUIWindowInputHandler))

TEST(AnimatorHelperText, StateNumbersAndRejectedParts) {
    struct Case {
        const char* text;
        const char* state;
        std::vector<float> numbers;
        bool bad;
    };
    // The state is the text before the bracket, and a comma separates numbers, so it never acts as
    // a decimal mark. A character that cannot be part of a number ends the list quietly and keeps
    // what came before it. "1.2.3" consists of number characters but is no number, so it sets bad
    // and yields no numbers, while the state is still returned.
    const Case cases[] = {
        {"Open", "Open", {}, false},
        {"Open(0.5)", "Open", {0.5f}, false},
        {"Open(0.5,2)", "Open", {0.5f, 2}, false},
        {"Open(0.5, 2)", "Open", {0.5f}, false},  // the list ends at the space: speed 1
        {"Open(0,5)", "Open", {0, 5}, false},      // no delay, speed 5
        {"Open(0.3f)", "Open", {0.3f}, false},     // the list ends at the letter
        {"Open(1.2.3)", "Open", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AnimatorHelper::Parsed parsed = AnimatorHelper::Parse(c.text);
        EXPECT_EQ(parsed.state, c.state);
        EXPECT_EQ(parsed.numbers, c.numbers);
        EXPECT_EQ(parsed.bad, c.bad);
    }
}

class WindowHelpersTest : public platform::testing::TestWorld {
protected:
    // The object's name and the window's name are separate, so several windows can share one
    // window name, which the lookup tests need.
    UIWindow& Window(const std::string& object, const std::string& name, bool withHandler = false) {
        platform::GameObject& go = platform::GameObject::Create(object);
        UIWindow& window = go.AddComponent<UIWindow>();
        window.windowName = name;
        if (withHandler) go.AddComponent<KeyToggle>();
        return window;
    }
};

TEST_F(WindowHelpersTest, FindByNameAndAllWindows) {
    UIWindow& first = Window("A", "bag", true);
    Window("B", "bag");
    UIWindow& other = Window("C", "map", true);
    // A and B are both called "bag"; the one created first is returned.
    EXPECT_EQ(UIWindowUtility::FindByName("bag"), &first) << "the first the engine lists";
    EXPECT_EQ(UIWindowUtility::FindByName("none"), nullptr);
    // B is missing because it has no input handler on its object.
    EXPECT_EQ(UIWindowUtility::AllWindows(), (std::vector<UIWindow*>{&first, &other}));
}

TEST_F(WindowHelpersTest, MoveToForegroundTwiceMovesOnceAndStretchLeavesSizeOne) {
    platform::GameObject& root = platform::GameObject::Create("Root");
    std::vector<DraggableWindow*> windows;
    for (int i = 0; i < 4; ++i) {
        platform::GameObject& go = platform::GameObject::Create("W" + std::to_string(i));
        go.GetTransform().SetParent(&root.GetTransform(), false);
        windows.push_back(&go.AddComponent<DraggableWindow>());
        // With four siblings, 3 is the last index, the place drawn in front of the others.
        windows.back()->foregroundIndex = 3;
    }
    // The order W0 W1 W2 W3 becomes W1 W2 W3 W0.
    windows[0]->MoveToForeground();
    EXPECT_EQ(windows[0]->GetGameObject().GetTransform().GetSiblingIndex(), 3);
    // Rearranges the siblings behind W0, which remains the foreground window, so the second
    // MoveToForeground has nothing to move.
    windows[3]->MoveToBackground();
    windows[0]->MoveToForeground();
    EXPECT_EQ(windows[0]->GetGameObject().GetTransform().GetSiblingIndex(), 3) << "already in front: unchanged";
    EXPECT_EQ(DraggableWindow::CurrentForeground(), windows[0]);

    platform::GameObject& panel = platform::GameObject::Create("Panel");
    auto& rect = panel.AddComponent<platform::RectTransform>();
    UIUtility::StretchToParent(panel.GetTransform());
    EXPECT_EQ(rect.anchorMin, (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax, (platform::Vector2{1, 1}));
    // With the anchors in opposite corners, sizeDelta is added to the parent's size, so (1, 1)
    // makes the rect one unit wider and taller than its parent.
    EXPECT_EQ(rect.sizeDelta, (platform::Vector2{1, 1}));
}

TEST_F(WindowHelpersTest, AWindowFieldFindsByNameOnlyWhenAskedAndKeepsWhatItFound) {
    // Has a name but leaves dynamic search off, so it must stay empty even once a matching window
    // exists.
    UIWindowField<> fixed;
    fixed.name = "bag";
    UIWindowField<> dynamic;
    dynamic.useDynamicSearch = true;
    dynamic.name = "bag";
    // A search without a result is not remembered: the same field finds the window after it has
    // been created.
    EXPECT_EQ(dynamic.Window(), nullptr) << "nothing by that name yet";
    UIWindow& bag = Window("A", "bag");
    EXPECT_EQ(fixed.Window(), nullptr);
    EXPECT_EQ(dynamic.Window(), &bag);
    // From here a new search for "bag" would return B, so getting the first window back proves
    // that the field kept its find.
    bag.windowName = "renamed";
    Window("B", "bag");
    EXPECT_EQ(dynamic.Window(), &bag) << "the first find stays";
}

TEST_F(WindowHelpersTest, AKeyTogglesItsWindowAndASyncedListFollows) {
    UIWindow& bag = Window("Bag", "bag");
    bag.hideWhenInitialized = true;
    auto& key = bag.GetGameObject().AddComponent<UIWindowInputHandler>();
    key.keyCode = platform::KeyCode::I;
    UIWindow& stats = Window("Stats", "stats");
    auto& sync = bag.GetGameObject().AddComponent<UIWindowSync>();
    // The empty entry has to be skipped in both directions, when showing and when hiding.
    sync.windows = {&stats, nullptr};
    Step();
    // The first tap must open the window, so the test stops here if it is not hidden.
    ASSERT_FALSE(bag.IsVisible());

    platform::InputScript().Tap(platform::KeyCode::I).Play();
    // The tap is played by the frames that follow, hence the steps before the state is read.
    Step(3);
    EXPECT_TRUE(bag.IsVisible());
    EXPECT_TRUE(stats.IsVisible()) << "shown with the window";
    platform::InputScript().Tap(platform::KeyCode::I).Play();
    Step(3);
    EXPECT_FALSE(bag.IsVisible());
    EXPECT_FALSE(stats.IsVisible());

    // Only hiding is separated: Show still brings the stats window along, and Hide then leaves it
    // open.
    sync.hideTogether = false;
    bag.Show();
    bag.Hide();
    EXPECT_TRUE(stats.IsVisible()) << "hideTogether off";
}

TEST_F(WindowHelpersTest, ADraggedWindowKeepsItsGrabOffsetAndComesForwardWhenPressedOrShown) {
    platform::GameObject& root = platform::GameObject::Create("Root");
    std::vector<DraggableWindow*> windows;
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& go = platform::GameObject::Create("W" + std::to_string(i));
        go.GetTransform().SetParent(&root.GetTransform(), false);
        go.AddComponent<platform::RectTransform>();
        go.SetActive(false);
        go.AddComponent<UIWindow>().hideWhenInitialized = true;
        windows.push_back(&go.AddComponent<DraggableWindow>());
        // The last index among three siblings.
        windows.back()->foregroundIndex = 2;
        windows.back()->dragSpeed = 2;
        go.SetActive(true);
    }
    Step();
    auto* rect = windows[0]->GetGameObject().GetComponent<platform::RectTransform>();
    rect->anchoredPosition = {100, 50};
    platform::PointerEventData drag;
    drag.position = {110, 70};
    // Stores the offset from the pointer to the window: (100, 50) - (110, 70) = (-10, -20).
    windows[0]->OnBeginDrag(drag);
    drag.position = {200, 100};
    // dragSpeed multiplies the stored offset and not the pointer's movement: (200, 100) + 2 *
    // (-10, -20) = (180, 60). With a speed of 1 the window would be at (190, 80), keeping the
    // point where it was grabbed.
    windows[0]->OnDrag(drag);
    EXPECT_EQ(rect->anchoredPosition, (platform::Vector2{180, 60})) << "pointer plus twice the offset (-10, -20)";

    // A press alone brings the window forward, without a drag; the order is then W1 W2 W0.
    windows[0]->OnPointerDown(drag);
    EXPECT_EQ(windows[0]->GetGameObject().GetTransform().GetSiblingIndex(), 2);
    // The show goes through the UIWindow on the same object, so the draggable part has to follow
    // its window's showing. The order becomes W2 W0 W1.
    windows[1]->Window()->Show();
    EXPECT_EQ(DraggableWindow::CurrentForeground(), windows[1]);
    EXPECT_EQ(windows[1]->GetGameObject().GetTransform().GetSiblingIndex(), 2);
}

TEST_F(WindowHelpersTest, ADraggedWindowStaysOnScreenWithinItsMargin) {
    // Bounds with pivot (0, 0) and the 100-pixel margin: (-100, -100) to the
    // screen's size less 100, so a margin's worth of the window is left to grab.
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    struct Case {
        const char* name;
        bool clamp;
        platform::Vector2 pointer;
        platform::Vector2 expected;
    };
    // The drag begins with both pointer and window at (0, 0), so the offset is zero and the window
    // goes exactly where the pointer goes unless it is clamped. For the pointer at (-500, -400),
    // both coordinates lie below -100 and are raised to it.
    const Case cases[] = {
        {"inside: as dragged", true, {300, 200}, {300, 200}},
        {"past the left and bottom: held at the margin", true, {-500, -400}, {-100, -100}},
        {"past the right and top: held at the margin", true, {w + 500, h + 500}, {w - 100, h - 100}},
        {"clamp off: anywhere", false, {-500, h + 500}, {-500, h + 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject& go = platform::GameObject::Create("Window");
        // Pivot, size and the clamp flag are set before the object becomes active.
        go.SetActive(false);
        auto& rect = go.AddComponent<platform::RectTransform>();
        rect.pivot = {0, 0};
        rect.sizeDelta = {400, 300};
        auto& window = go.AddComponent<DraggableWindow>();
        window.clampToScreen = c.clamp;
        go.SetActive(true);
        // The bounds are the same with clamping off; the flag only decides whether OnDrag applies
        // them.
        EXPECT_EQ(window.MinPosition(), (platform::Vector2{-100, -100}));
        EXPECT_EQ(window.MaxPosition(), (platform::Vector2{w - 100, h - 100}));
        platform::PointerEventData drag;
        drag.position = {0, 0};
        window.OnBeginDrag(drag);
        drag.position = c.pointer;
        window.OnDrag(drag);
        rect.Sync();
        const platform::Vector3 at = go.GetTransform().Position();
        EXPECT_EQ((platform::Vector2{at.x, at.y}), c.expected);
        // Dragging works on x and y and must leave the depth alone.
        EXPECT_EQ(at.z, 0.0f);
        platform::DestroyImmediate(go);
    }
}

TEST_F(WindowHelpersTest, ADestroyedForegroundWindowReadsAsNone) {
    platform::GameObject& go = platform::GameObject::Create("Window");
    auto& window = go.AddComponent<DraggableWindow>();
    window.MoveToForeground();
    ASSERT_EQ(DraggableWindow::CurrentForeground(), &window);
    // Destroy, unlike DestroyImmediate, leaves the object in place for now, so the foreground has
    // to read as none both during that wait and after the Step that ends it.
    platform::Destroy(go);
    EXPECT_EQ(DraggableWindow::CurrentForeground(), nullptr) << "already while its destruction waits";
    Step();
    EXPECT_EQ(DraggableWindow::CurrentForeground(), nullptr);
    platform::GameObject& next = platform::GameObject::Create("Next");
    auto& second = next.AddComponent<DraggableWindow>();
    // A destroyed predecessor must not keep a new window from taking the foreground.
    second.MoveToForeground();
    EXPECT_EQ(DraggableWindow::CurrentForeground(), &second);
}

TEST_F(WindowHelpersTest, UIQueriesWithAndWithoutAnEventSystem) {
    // Without an event system the queries answer null or false instead of failing.
    EXPECT_EQ(UIUtility::SelectedObject(), nullptr);
    EXPECT_FALSE(UIUtility::IsInputFieldSelected());
    EXPECT_FALSE(UIUtility::IsPointerOverUI());

    auto& system = platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& field = platform::GameObject::Create("Field");
    field.AddComponent<platform::RectTransform>();
    field.AddComponent<platform::InputField>();
    // Has no InputField, which separates "something is selected" from "an input field is
    // selected".
    platform::GameObject& label = platform::GameObject::Create("Label");
    system.SetSelectedGameObject(&label);
    EXPECT_EQ(UIUtility::SelectedObject(), &label);
    EXPECT_FALSE(UIUtility::IsInputFieldSelected());
    system.SetSelectedGameObject(&field);
    EXPECT_TRUE(UIUtility::IsInputFieldSelected());

    platform::GameObject& moved = platform::GameObject::Create("Moved");
    auto& rect = moved.AddComponent<platform::RectTransform>();
    rect.anchoredPosition = {5, 5};
    moved.GetTransform().SetLocalScale({2, 2, 2});
    // Takes the plain transform but has to reset the rect's anchored position as well as the
    // scale.
    UIUtility::ResetTransform(moved.GetTransform());
    EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{0, 0}));
    EXPECT_EQ(moved.GetTransform().LocalScale(), (platform::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace game::windows
