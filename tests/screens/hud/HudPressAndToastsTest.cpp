// The HUD's small input widgets and toast queues driven through the UI's
// events: the long press released early, held and slid off, the
// portrait/landscape switch over a window resize, and experience toasts
// when more gains arrive at once than the pool has texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/player/PlayerBus.h"
#include "game/player/hud/FloatingTextMy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/press/LongPressEventTrigger.h"
#include "screens/hud/press/OrientationSwitch.h"
#include "screens/hud/toasts/ExperienceToastHud.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "tests/screens/hud/PressScript.h"

namespace hudpresstest {
namespace {

using platform::InputScript;
using platform::Vector2;

class HudPress : public platform::testing::UiTestWorld {};

// Frames are 1/30 s; the hold time is 1 s (30 frames).
TEST_F(HudPress, ALongPressFiresOnceAfterTheHoldAndNeverWhenReleasedEarlyOrSlidOff) {
    auto& trigger = MakeImage("Hold", Vector2(300, 300), Vector2(200, 200)).GetGameObject().AddComponent<game::hud::LongPressEventTrigger>();
    int fired = 0;
    trigger.longPress.AddListener([&] { ++fired; });
    const Vector2 on(300, 300), off(900, 900);
    const struct {
        const char* name;
        int beforeSlide;  // frames held before sliding off (-1: no slide)
        int total;        // frames down before lifting
        int expected;
    } cases[] = {
        {"released early", -1, 20, 0},
        {"held well past the hold time", -1, 100, 1},
        {"slid off before the hold", 10, 60, 0},
        {"slid off after the hold", 45, 60, 1},
    };
    for (const auto& c : cases) {
        fired = 0;
        hudtest::PressScript(on, off, c.beforeSlide, c.total).Play();
        Step(c.total + 4);
        EXPECT_EQ(fired, c.expected) << c.name;
        EXPECT_FALSE(trigger.Pressed()) << c.name;
    }
}

TEST_F(HudPress, TheOrientationSwitchFollowsAWindowResize) {
    auto& portrait = platform::GameObject::Create("Portrait");
    auto& landscape = platform::GameObject::Create("Landscape");
    auto& view = platform::GameObject::Create("View").AddComponent<game::hud::OrientationSwitch>();
    view.portrait = &portrait;
    view.landscape = &landscape;
    const struct {
        int width, height;
        bool wide;
    } sizes[] = {{1920, 1080, true}, {1080, 1920, false}, {1000, 1000, false}, {2400, 1080, true}};
    for (const auto& size : sizes) {
        platform::Screen::SetResolution(size.width, size.height, false);
        Step(1);
        EXPECT_EQ(landscape.ActiveSelf(), size.wide) << size.width << "x" << size.height;
        EXPECT_EQ(portrait.ActiveSelf(), !size.wide) << size.width << "x" << size.height;
    }
    platform::Screen::SetResolution(1920, 1080, false);
}

class Toasts : public platform::testing::UiTestWorld {
protected:
    Toasts() : scope(bus) {
        // Copies of the template carry its fields only for a registered component.
        platform::ComponentRegistry::Register<game::FloatingTextMy>();
        auto& parent = MakeRect("Toasts", Vector2(960, 540), Vector2(400, 60));
        auto& item = MakeRect("Template", Vector2(0, 0), Vector2(300, 50), &parent.GetTransform());
        // As in a scene, the template is inactive before its parts are set.
        item.GetGameObject().SetActive(false);
        auto& text = item.GetGameObject().AddComponent<platform::Text>();
        auto& floating = item.GetGameObject().AddComponent<game::FloatingTextMy>();
        floating.text = &text;
        floating.hideDelay = 12;  // longer than ten toasts take to come up
        hud = &parent.GetGameObject().AddComponent<game::hud::ExperienceToastHud>();
        hud->parent = &parent.GetTransform();
        hud->viewTemplate = &floating;
        Step(1);
    }

    framework::EventManager bus;
    game::ScopedPlayerBus scope;
    game::hud::ExperienceToastHud* hud = nullptr;
};

TEST_F(Toasts, ElevenGainsInOneFrameShowTenASecondApartAndTheEleventhOnceATextIsFree) {
    for (int amount = 1; amount <= 11; ++amount) bus.Publish(game::ExperienceGainedEvent(amount));
    // The texts stay up until the test lets one go.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Step(1);
            for (auto* item : platform::FindObjectsOfType<game::FloatingTextMy>()) item->CancelInvoke();
        }
    };
    frames(1);
    EXPECT_EQ(hud->Pool().ActiveCount(), 1u);
    frames(15);
    EXPECT_EQ(hud->Pool().ActiveCount(), 1u) << "a second between two toasts";
    frames(9 * 30);
    EXPECT_EQ(hud->Pool().ActiveCount(), 10u);
    EXPECT_EQ(hud->Queued(), 1u) << "all ten texts are up: the eleventh waits";
    frames(60);
    EXPECT_EQ(hud->Queued(), 1u) << "still waiting, whatever the time";
    game::FloatingTextMy* first = nullptr;
    for (auto* item : platform::FindObjectsOfType<game::FloatingTextMy>())
        if (item->text && item->text->text == "+1 EXP") first = item;
    ASSERT_NE(first, nullptr);
    first->GetGameObject().SetActive(false);
    frames(1);
    EXPECT_EQ(hud->Queued(), 0u) << "the freed text takes the eleventh at once";
    EXPECT_EQ(first->text->text, "+11 EXP");
}

TEST_F(Toasts, ADestroyedHudLeavesTheBus) {
    EXPECT_EQ(bus.SubscriberCount<game::ExperienceGainedEvent>(), 1);
    platform::DestroyImmediate(hud->GetGameObject());
    EXPECT_EQ(bus.SubscriberCount<game::ExperienceGainedEvent>(), 0);
    bus.Publish(game::ExperienceGainedEvent(5));
    Step(2);
}

} // namespace
} // namespace hudpresstest
