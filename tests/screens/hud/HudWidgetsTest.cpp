// The small widgets driven through the UI's pointer events: the hold button's
// held and released moments, the pulse over one cycle, the settings switch at
// its ends and between them, a backdrop that closes its popup, and the
// tutorial press reporter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/input/InputScript.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/hud/widgets/PulseScale.h"
#include "screens/hud/widgets/SimplePopup.h"
#include "screens/hud/widgets/SwapSliderSetting.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "tests/screens/hud/PressScript.h"

namespace hudtest {
namespace {

using platform::InputScript;
using platform::Vector2;
using platform::Vector3;

// What the widgets raised, in order.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    // The cast to int drops the fraction, so the expected texts can be written as plain whole
    // numbers such as "Held 300,300".
    void OnHeld(Vector3 at) { events.push_back("Held " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y))); }
    void OnReleased() { events.push_back("Released"); }
    void OnSwitched(bool on) { events.push_back(on ? "on" : "off"); }

    // One list for all the callbacks, so a comparison checks their order and number as well as
    // their kind.
    std::vector<std::string> events;
};
HF_TYPE(Heard, "Tests.Hud.Heard", HF_BASES(platform::Object), .module = "Tests")

class HudWidgetsTest : public platform::testing::UiTestWorld {
protected:
    Heard heard;
    // A short name for the recorder's list. It binds to a member of heard, so it has to stay
    // declared after it.
    std::vector<std::string>& events = heard.events;
};

// Frames are 1/30 s; the hold time is 2 s (60 frames).
TEST_F(HudWidgetsTest, HoldPressButtonRaisesHeldOnceAndReleasedOnlyAfterAHold) {
    auto& area = MakeImage("Hold", Vector2(300, 300), Vector2(200, 200)).GetGameObject().AddComponent<game::hud::HoldPressButton>();
    area.AddHeld({&heard, &Heard::OnHeld});
    area.AddReleased({&heard, &Heard::OnReleased});
    // The button is centred on the first point and reaches 100 to each side, from 200 to 400, so
    // the second point lies well outside it.
    const Vector2 on(300, 300), off(900, 900);
    // Against the 60-frame hold: 30 frames are too few and 100 are enough. Sliding off at 30
    // cancels the hold although the finger stays down for 100, while sliding off at 70 comes after
    // Held was raised, so Released must still follow.
    const struct {
        const char* name;
        int beforeSlide;  // frames held before sliding off (-1: no slide)
        int total;        // frames down before lifting
        std::vector<std::string> expected;
    } cases[] = {
        {"released early", -1, 30, {}},
        {"held on", -1, 100, {"Held 300,300", "Released"}},
        {"slid off before the hold", 30, 100, {}},
        {"slid off after the hold", 70, 100, {"Held 300,300", "Released"}},
    };
    for (const auto& c : cases) {
        // One button and one recorder serve all the cases, so what the previous case raised has to
        // be dropped first.
        events.clear();
        hudtest::PressScript(on, off, c.beforeSlide, c.total).Play();
        // The four extra frames let the lift at the end of the script be handled before the
        // results are read.
        Step(c.total + 4);
        EXPECT_EQ(events, c.expected) << c.name;
        // Both flags must be down again after each case, or the next press would start from a
        // stale state.
        EXPECT_FALSE(area.Pressing()) << c.name;
        EXPECT_FALSE(area.IsHeld()) << c.name;
    }
}

TEST_F(HudWidgetsTest, PulseRestsAtTheTopForHalfOfEachCycle) {
    auto& pulse = MakeRect("Pulse", Vector2(0, 0), Vector2(10, 10)).GetGameObject().AddComponent<game::hud::PulseScale>();
    // p = ping-pong(1.5 t, 2): the cycle is 8/3 s; scale = 0.7 + 0.8 clamp(p, 0, 1).
    const struct {
        // Worked through: at 1/3 s p is 0.5, giving 0.7 + 0.4 = 1.1; at 1 s p is 1.5, clamped to
        // 1, giving 1.5; at 2 s 1.5 t is 3, which folds back to 1, still 1.5; at 8/3 s it is 4,
        // which folds back to 0.
        float time, scale;
    } cases[] = {{0, 0.7f}, {1.0f / 3, 1.1f}, {2.0f / 3, 1.5f}, {1, 1.5f}, {2, 1.5f}, {7.0f / 3, 1.1f}, {8.0f / 3, 0.7f}};
    for (const auto& c : cases) EXPECT_NEAR(pulse.ScaleAt(c.time), c.scale, 1e-4f) << c.time;
    int top = 0;
    constexpr int kSamples = 800;
    // The scale is at its top from 2/3 s to 2 s, a quarter to three quarters of the cycle.
    // Sampling the middle of each slice keeps samples off those edges, so 400 of the 800 should
    // count. The small margin allows for float rounding.
    for (int i = 0; i < kSamples; ++i)
        if (pulse.ScaleAt(8.0f / 3 * (i + 0.5f) / kSamples) > 1.5f - 1e-5f) ++top;
    EXPECT_NEAR(double(top) / kSamples, 0.5, 0.01);

    pulse.StartPulse();
    Step(5);
    const Vector3 scale = pulse.GetGameObject().GetTransform().LocalScale();
    // Expected from the engine's clock, not from the time since StartPulse, so the pulse does not
    // begin at its lowest scale but wherever the clock stands in the cycle.
    EXPECT_NEAR(scale.x, pulse.ScaleAt(platform::Time::time()), 1e-4f);
    EXPECT_EQ(scale.x, scale.z);
    pulse.StopPulse();
    Step(2);
    // Stopping gives back the normal scale of 1, which is neither the low 0.7 nor the high 1.5 of
    // the pulse.
    EXPECT_EQ(pulse.GetGameObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(HudWidgetsTest, SwapSliderSwitchesOnlyAtItsEndsAndClicksToggleIt) {
    // Four separate sprites, so comparing pointers tells which picture of which image was chosen.
    platform::Sprite offMain("main_off", {10, 10}), onMain("main_on", {10, 10});
    platform::Sprite offSecond("second_off", {10, 10}), onSecond("second_on", {10, 10});
    platform::Image& main = MakeImage("Switch", Vector2(500, 500), Vector2(200, 80));
    platform::GameObject& go = main.GetGameObject();
    platform::Image& second = MakeImage("Second", Vector2(0, 0), Vector2(10, 10), &go.GetTransform());
    // Keeps this child image out of the pointer's hits, so that clicks land on the switch itself.
    second.raycastTarget = false;
    auto& slider = MakeRect("Slider", Vector2(0, 0), Vector2(10, 10), &go.GetTransform()).GetGameObject().AddComponent<platform::Slider>();
    auto& label = MakeRect("Label", Vector2(0, 0), Vector2(10, 10), &go.GetTransform()).GetGameObject();
    label.AddComponent<platform::Text>();
    // Kept inactive while the component is added and its references are filled in, so that what it
    // does on becoming active finds them set.
    go.SetActive(false);
    auto& setting = go.AddComponent<game::hud::SwapSliderSetting>();
    setting.slider = &slider;
    setting.mainImage = &main;
    setting.secondImage = &second;
    setting.mainOff = &offMain;
    setting.mainOn = &onMain;
    setting.secondOff = &offSecond;
    setting.secondOn = &onSecond;
    setting.label = &label.AddComponent<platform::Localize>();
    setting.AddChanged({&heard, &Heard::OnSwitched});
    go.SetActive(true);
    EXPECT_FALSE(slider.Interactable()) << "the switch cannot be dragged";

    // Between the ends only the slider moves: no picture, no label term, no event, and isOn stays
    // false.
    setting.Initialize(0.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(main.sprite, nullptr);
    EXPECT_EQ(setting.label->GetTerm(), "");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(setting.isOn);

    // At an end the pictures, the label and the event all follow, even though the value comes from
    // Initialize and not from a click.
    setting.Initialize(1);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_EQ(main.sprite, &onMain);
    EXPECT_EQ(second.sprite, &onSecond);
    EXPECT_EQ(setting.label->GetTerm(), "Settings_Popup/On_Label");
    EXPECT_EQ(setting.label->Text(), "On");
    EXPECT_EQ(events, (std::vector<std::string>{"on"}));

    // Starts the clicks from off and then drops whatever this call raised, so the list holds only
    // what the two clicks cause.
    setting.Initialize(0);
    events.clear();
    Click(Vector2(500, 500));
    Click(Vector2(500, 500));
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(main.sprite, &offMain);
    EXPECT_EQ(setting.label->Text(), "Off");
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(HudWidgetsTest, ABackdropClickClosesItsPopupAndTheCloseButtonToo) {
    platform::GameObject& popupObject = MakeImage("Popup", Vector2(960, 540), Vector2(1920, 1080)).GetGameObject();
    // The relay sits on the popup's own full-screen image, so a click that misses the close button
    // counts as a click on the backdrop.
    auto& relay = popupObject.AddComponent<game::hud::ClickRelay>();
    platform::Image& closeImage = MakeImage("Close", Vector2(100, 100), Vector2(100, 100), &popupObject.GetTransform());
    auto& close = closeImage.GetGameObject().AddComponent<platform::Button>();
    auto& popup = popupObject.AddComponent<game::hud::SimplePopup>();
    popup.backdrop = &relay;
    popup.closeButton = &close;
    // Both references were set after the component was added, so frames run before the first
    // click.
    Step(2);
    Click(Vector2(1500, 900));
    EXPECT_FALSE(popupObject.ActiveSelf()) << "the backdrop closed it";
    // Opened again after being closed, so the second click also shows that the button still works
    // on a popup that was hidden in between.
    popup.Open();
    Step(1);
    Click(Vector2(100, 100));
    EXPECT_FALSE(popupObject.ActiveSelf()) << "the close button closed it";
}

}  // namespace
}  // namespace hudtest
