// The inventory screens' UI helpers: a child found by a path at any depth,
// the one-shot sound object that leaves once its clip has played, and the
// hide-other-windows helper beside a window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/InputScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/UiTypes.h"
#include "ui/inventory/InventoryUIUtility.h"
#include "ui/windows/HideOtherWindows.h"
#include "ui/windows/KeyWindowToggle.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowCompanions.h"

namespace inventoryuiutilitytest {
namespace {

using game::inventory::InventoryUIUtility;
using platform::GameObject;
using platform::Transform;

class InventoryUIUtilityTest : public platform::testing::TestWorld {
protected:
    InventoryUIUtilityTest() { game::general::RegisterUiComponents(); }

    // A null parent makes a root. Children are added in the order of the calls, and the path
    // search depends on that order when several nodes match.
    Transform& Node(const std::string& name, Transform* parent) {
        GameObject& go = GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(parent, false);
        return go.GetTransform();
    }

    // Creates a window and puts it into the wanted state. The order of the calls also matters to
    // the test of hiding, which goes by scene order.
    game::windows::UIWindow& Window(const std::string& name, bool visible) {
        GameObject& go = GameObject::Create(name);
        auto& window = go.AddComponent<game::windows::UIWindow>();
        window.windowName = name;
        go.AddComponent<game::windows::UIWindowInputHandler>();  // listed among the scene's windows
        // One frame lets the new components start, so that the state set next is the one that
        // lasts.
        Step();
        if (visible) window.Show(); else window.Hide();
        return window;
    }
};

TEST_F(InventoryUIUtilityTest, APathFindsTheFirstChildWhoseParentsMatch) {
    // Root > Panel > Slots > Icon, Root > Bag > Slots, Root > Bag > Slots > Icon
    Transform& root = Node("Root", nullptr);
    // Slots and Icon both occur twice, so only the ancestors can tell them apart. The Panel branch
    // is built first and therefore wins whenever a path fits both, as "Slots/Icon" does.
    Transform& panel = Node("Panel", &root);
    Transform& panelSlots = Node("Slots", &panel);
    Transform& panelIcon = Node("Icon", &panelSlots);
    Transform& bag = Node("Bag", &root);
    Transform& bagSlots = Node("Slots", &bag);
    Transform& bagIcon = Node("Icon", &bagSlots);
    struct Case {
        const char* path;
        Transform* found;
    } cases[] = {
        {"Slots", &panelSlots},        // one segment: the first at any depth
        {"Bag/Slots", &bagSlots},      // two segments, the parent decides
        {"Bag/Slots/Icon", &bagIcon},  // every ancestor upward
        {"Panel/Slots/Icon", &panelIcon},
        {"Slots/Icon", &panelIcon},
        {"Crate/Slots", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Must be null again for each case, because the search leaves a result that is already set
        // untouched, as the check after the loop shows.
        Transform* result = nullptr;
        // For "Crate/Slots" two nodes carry the last name, but their parents are Panel and Bag, so
        // neither is taken and the result stays null.
        InventoryUIUtility::FindChildByPath(root, c.path, result);
        EXPECT_EQ(result, c.found);
    }
    Transform* kept = &panel;
    InventoryUIUtility::FindChildByPath(root, "Bag", kept);
    EXPECT_EQ(kept, &panel) << "a result already set stays";
    // 4 fails and 7 is the first to pass, so the answer is 1 although 9 would pass too. With no
    // match the answer is -1.
    EXPECT_EQ(InventoryUIUtility::FindIndex(std::vector<int>{4, 7, 9}, [](int v) { return v > 5; }), 1);
    EXPECT_EQ(InventoryUIUtility::FindIndex(std::vector<int>{4}, [](int v) { return v > 5; }), -1);
}

TEST_F(InventoryUIUtilityTest, TheSoundObjectLeavesOnceItsClipHasPlayed) {
    // 500 samples at 1000 per second on one channel make a clip of 0.5 s.
    std::unique_ptr<platform::AudioClip> clip = platform::AudioClip::Create("click", 500, 1, 1000);
    InventoryUIUtility::PlayAudio(*clip, 0.5f);
    EXPECT_NE(GameObject::Find("TEMP_AUDIO_SOURCE_UI"), nullptr);
    Step(16);  // 0.53 s: the clip has just ended
    // The object is allowed to outlive its sound for a moment, so it is still found here and only
    // has to be gone at the second check.
    EXPECT_NE(GameObject::Find("TEMP_AUDIO_SOURCE_UI"), nullptr);
    Step(4);  // 0.67 s
    EXPECT_EQ(GameObject::Find("TEMP_AUDIO_SOURCE_UI"), nullptr);
}

TEST_F(InventoryUIUtilityTest, AWindowHidesTheFirstVisibleOtherAndShowsItAgain) {
    // Map comes first in the scene but is hidden. The helper must pass over it and pick Stats, and
    // it must not show Map later on.
    game::windows::UIWindow& map = Window("Map", false);
    game::windows::UIWindow& stats = Window("Stats", true);
    game::windows::UIWindow& quests = Window("Quests", true);
    game::windows::UIWindow& bag = Window("Bag", false);
    auto& helper = bag.GetGameObject().AddComponent<game::windows::HideOtherWindows>();
    // The helper gets a frame to start before the window it watches is shown.
    Step();

    bag.Show();
    EXPECT_FALSE(stats.IsVisible()) << "the first visible one in scene order";
    EXPECT_TRUE(quests.IsVisible()) << "only the first";
    EXPECT_FALSE(map.IsVisible());
    // Hiding the bag undoes only what showing it did: Stats returns, Map does not.
    bag.Hide();
    EXPECT_TRUE(stats.IsVisible());
    EXPECT_FALSE(map.IsVisible()) << "a window it did not hide stays hidden";

    // From here on every visible other window is hidden, so Stats and Quests both go.
    helper.hideOnlyFirst = false;
    bag.Show();
    EXPECT_FALSE(quests.IsVisible());
    // Destroyed while the bag is open, when the helper still remembers it as a window to bring
    // back. Hiding the bag has to skip it and go on to Quests.
    platform::DestroyImmediate(stats.GetGameObject());
    bag.Hide();
    EXPECT_TRUE(quests.IsVisible()) << "the live one comes back; the destroyed one is skipped";
}

TEST_F(InventoryUIUtilityTest, TheToggleKeyShowsAtOnceAndHidesHalfASecondAfterTheSecondPress) {
    game::windows::UIWindow& map = Window("Map", false);
    GameObject& panel = GameObject::Create("Panel");
    auto& animator = panel.AddComponent<platform::Animator>();
    // The speed parameter starts at 0, so the 1 and -1 read below can only come from the toggle.
    // The animator is handed a plain pointer, and this local keeps the controller alive for the
    // whole test.
    std::unique_ptr<platform::AnimatorController> controller = platform::AnimatorController::FromJson(
        R"({"parameters": [{"name": "speed", "type": "Float", "default": 0}],
            "states": [{"name": "Idle"}, {"name": "Slide"}]})");
    animator.controller = controller.get();
    auto& toggle = panel.AddComponent<game::windows::KeyWindowToggle>();
    toggle.animationState = "Slide";
    // The null entry stands for an unassigned slot in the list; showing and hiding must both step
    // over it.
    toggle.windows = {&map, nullptr};
    Step();

    // No key is set on the toggle, so F is the one it has by default.
    platform::InputScript().Tap(platform::KeyCode::F).Play();
    Step(2);
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(map.IsVisible()) << "shown at once";
    EXPECT_FLOAT_EQ(animator.GetFloat(platform::AnimatorId("speed")), 1) << "forward";

    platform::InputScript().Tap(platform::KeyCode::F).Play();
    Step(2);
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FLOAT_EQ(animator.GetFloat(platform::AnimatorId("speed")), -1) << "backward";
    EXPECT_TRUE(map.IsVisible()) << "still there while the panel slides out";
    // With the two frames before, 18 frames or 0.6 s have passed since the second press, just
    // beyond the half second.
    Step(16);  // past half a second
    EXPECT_FALSE(map.IsVisible());
}

}  // namespace
}  // namespace inventoryuiutilitytest
