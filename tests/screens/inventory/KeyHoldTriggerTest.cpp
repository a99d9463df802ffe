// The key-hold trigger: instant and held triggers, once or on every frame,
// the bar filling and emptying, and no firing while its window is hidden or
// UI input is limited to another object.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/general/InputManager.h"
#include "ui/general/UiTypes.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/KeyHoldTrigger.h"
#include "ui/windows/UIWindow.h"

namespace inventoryuitest {
namespace {

using game::inventory::KeyHoldTrigger;
using platform::GameObject;
using platform::KeyCode;

// Counts the frames the key was held, as the trigger saw them.
class HeldFrames : public platform::Behaviour {
public:
    void Update() override { count += platform::Input::GetKey(KeyCode::E) ? 1 : 0; }
    int count = 0;
};

class KeyHoldTriggerTest : public platform::testing::UiTestWorld {
protected:
    KeyHoldTriggerTest() {
        game::general::RegisterUiComponents();
        game::inventory::RegisterInventoryUiComponents();
    }

    // Builds a trigger on the E key with a bar as its child, switches the object on and steps one
    // frame, so the caller gets a trigger that is already running. It also repoints held, and
    // window when asked for, at the new object's components.
    KeyHoldTrigger& MakeTrigger(float holdTime, bool repeat, bool withWindow = false) {
        platform::RectTransform& rect = MakeRect("Trigger", {0, 0}, {200, 40});
        GameObject& object = rect.GetGameObject();
        // The object stays inactive while components are added and fields set, so the trigger
        // first becomes active with its key, hold time, bar and listener in place.
        object.SetActive(false);
        if (withWindow) window = &object.AddComponent<game::windows::UIWindow>();
        held = &object.AddComponent<HeldFrames>();
        KeyHoldTrigger& trigger = object.AddComponent<KeyHoldTrigger>();
        trigger.keyCode = KeyCode::E;
        trigger.holdTime = holdTime;
        trigger.repeat = repeat;
        trigger.valueBar.text = &MakeRect("Bar", {0, 0}, {200, 40}, &rect.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        trigger.valueBar.roundToDecimals = 2;
        // Keeps the text shown at zero, so that the bar test can read "0/1" after the release.
        trigger.valueBar.hideTextWhenZero = false;
        trigger.onActivate.AddListener(std::function<void()>([this] { ++fired; }));
        object.SetActive(true);
        Step();
        return trigger;
    }
    // Steps three frames more than the hold, so the release has also been played when this returns
    // and callers can check the reset state.
    void HoldKey(int frames) {
        platform::InputScript().Press(KeyCode::E).Wait(frames).Release(KeyCode::E).Play();
        Step(frames + 3);
    }

    int fired = 0;
    // Belongs to the object of the latest MakeTrigger call; read it before that object is
    // destroyed.
    HeldFrames* held = nullptr;
    game::windows::UIWindow* window = nullptr;
};

TEST_F(KeyHoldTriggerTest, InstantAndHeldTriggersFireOnceOrOnEveryHeldFrame) {
    // 0.49 s is the 15th frame of 1/30 s.
    constexpr int kFramesToFill = 15;
    struct Case {
        float holdTime;
        bool repeat;
        int frames;
        // Fires expected from the frames the key was held.
        int (*expected)(int heldFrames);
    };
    // With 30 held frames and a fill on the 15th, the repeating trigger fires on frames 15 to 30,
    // which is 30 - 15 + 1 = 16 times. A hold of 0.01 s is shorter than one frame, so it fires
    // from the first. Ten frames are about 0.33 s, short of 0.49 s, so nothing fires.
    const Case cases[] = {
        {0, false, 10, [](int) { return 1; }},
        {0.01f, true, 10, [](int frames) { return frames; }},
        {0.49f, false, 30, [](int) { return 1; }},
        {0.49f, true, 30, [](int frames) { return frames - kFramesToFill + 1; }},
        {0.49f, false, 10, [](int) { return 0; }},
    };
    for (const Case& c : cases) {
        fired = 0;
        KeyHoldTrigger& trigger = MakeTrigger(c.holdTime, c.repeat);
        HoldKey(c.frames);
        EXPECT_EQ(fired, c.expected(held->count)) << c.holdTime << (c.repeat ? " repeat " : " once ") << c.frames;
        EXPECT_EQ(trigger.HeldTime(), 0) << "released, the hold starts over";
        EXPECT_FALSE(trigger.Fired());
        // The old trigger listens to the same key and adds to the same counter, so it has to be
        // gone before the next case.
        platform::Destroy(trigger.GetGameObject());
        Step();
    }
}

TEST_F(KeyHoldTriggerTest, TheBarFillsWhileHeldAndEmptiesOnRelease) {
    KeyHoldTrigger& trigger = MakeTrigger(1, false);
    platform::InputScript().Press(KeyCode::E).Play();
    Step(16);
    // The first four characters are the held time with two decimals, such as "0.53"; the tolerance
    // covers the rounding.
    EXPECT_NEAR(std::stof(trigger.valueBar.text.Get()->GetText().substr(0, 4)), trigger.HeldTime(), 0.01f);
    EXPECT_GT(trigger.HeldTime(), 0.4f);
    EXPECT_EQ(fired, 0);
    // Now 36 frames, about 1.2 s, have passed the one-second hold; without repeat the extra frames
    // add no second fire.
    Step(20);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger.Fired());
    platform::InputScript().Release(KeyCode::E).Play();
    Step(2);
    EXPECT_EQ(trigger.valueBar.text.Get()->GetText(), "0/1");
    EXPECT_FALSE(trigger.Fired());
}

TEST_F(KeyHoldTriggerTest, NoFiringWhileItsWindowIsHiddenOrUiInputIsLimitedElsewhere) {
    // With a hold time of zero a single tap is enough, so a missing fire can be put down to the
    // window or the input limit.
    KeyHoldTrigger& trigger = MakeTrigger(0, false, true);
    ASSERT_FALSE(window->IsVisible());
    platform::InputScript().Tap(KeyCode::E).Play();
    Step(3);
    EXPECT_EQ(fired, 0) << "the window is hidden";
    window->Show();
    platform::InputScript().Tap(KeyCode::E).Play();
    Step(3);
    EXPECT_EQ(fired, 1);

    GameObject& other = GameObject::Create("OtherWindow");
    game::general::InputManager::LimitUiInputTo(&other);
    platform::InputScript().Tap(KeyCode::E).Play();
    Step(3);
    EXPECT_EQ(fired, 1) << "UI input belongs to another object";
    game::general::InputManager::RemoveUiInputLimit(&other);
    platform::InputScript().Tap(KeyCode::E).Play();
    Step(3);
    // Exactly one more fire: the taps made while blocked are dropped, not saved up for later.
    EXPECT_EQ(fired, 2);
    (void)trigger;
}

}  // namespace
}  // namespace inventoryuitest
