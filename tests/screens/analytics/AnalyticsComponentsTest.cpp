// The scene components that send analytics events, on the shipped home and
// forest HUDs and on objects of the test's own: the events reach the
// app-platform SDK with their parameters in order, a disabled event is never
// sent, and components made before the services exist behave as the game
// expects (the button keeps looking, the lifecycle component stays silent).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/GameBootstrap.h"
#include "platform/device/AnalyticsSdks.h"
#include "platform/device/ScriptedAppPlatformSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "screens/analytics/ButtonEventAnalytics.h"
#include "screens/analytics/LifecycleEventAnalytics.h"
#include "screens/hud/allquests/AllQuestWindowUIController.h"
#include "screens/hud/allquests/OpenAllQuestUIController.h"
#include "screens/hud/quests/QuestWindowController.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/ServicesManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"

namespace {

using game::analytics::AnalyticsEventData;
using game::analytics::ButtonEventAnalytics;
using game::analytics::LifecycleEventAnalytics;

// Checks what the analytics senders hand to the app-platform SDK by putting a scripted SDK in
// place, booting the game and reading back the recorded calls. A test calls Boot first, because
// run is empty until then. Clicks go straight to a button through Tap, a few frames are stepped,
// and Sent turns the recorded calls into event strings to compare. The recording keeps growing
// until ClearCalls, so an exact comparison needs a clear just before the action, or a filter such
// as SentEarly.
class AnalyticsComponents : public ::testing::Test {
protected:
    void TearDown() override {
        // The log belongs to run, so it is checked before the reset. Run is still null if a test
        // ended before Boot.
        if (run) gametest::ExpectNoErrors(run->log);
        run.reset();
    }
    // beforeLoad runs while the BootedGame is being constructed, so run is still null inside it
    // and the callback must not use it.
    void Boot(const std::function<void()>& beforeLoad = {}) {
        run = std::make_unique<gametest::BootedGame>(data.Path(), std::nullopt, beforeLoad);
    }
    // The events the SDK was given, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> events;
        // rfind with position 0 is a prefix test, and 9 is the length of "LogEvent " with its
        // space: "LogEvent bare_event{}" gives "bare_event{}".
        for (const std::string& call : sdk->Calls())
            if (call.rfind("LogEvent ", 0) == 0) events.push_back(call.substr(9));
        return events;
    }
    // The events of the test's own objects.
    std::vector<std::string> SentEarly() const {
        std::vector<std::string> events;
        // The shipped scenes may send events of their own during a boot; the prefix keeps them out
        // of exact comparisons.
        for (const std::string& event : Sent())
            if (event.rfind("early_", 0) == 0) events.push_back(event);
        return events;
    }
    // Takes a copy to sort, for comparing events whose relative order is not fixed.
    static std::vector<std::string> Sorted(std::vector<std::string> events) {
        std::sort(events.begin(), events.end());
        return events;
    }
    bool WasSent(const std::string& event) const {
        // Sent builds a new vector per call, so one copy is kept for both iterators.
        const auto events = Sent();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // A failed assertion here returns from Tap alone; the calling test goes on without the click
    // and fails again at its own checks.
    static void Tap(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << button->GetGameObject().Name();
        platform::PointerEventData click;
        button->OnPointerClick(click);
    }
    // Matches the name of the sender's object, not the button's, and skips inactive ones. With no
    // match it returns null, which Tap reports as a failure.
    static platform::Button* ButtonOf(const std::string& objectName) {
        for (ButtonEventAnalytics* sender : platform::FindObjectsOfType<ButtonEventAnalytics>(true))
            if (sender->GetGameObject().Name() == objectName && sender->GetGameObject().ActiveInHierarchy())
                return sender->button.Get();
        return nullptr;
    }
    // Usable only once the game has started: Instance() is null before that.
    static services::AnalyticsService* Service() {
        return game::GameBootstrap::Instance()->Services()->Get<services::AnalyticsService>();
    }

    std::shared_ptr<platform::ScriptedAppPlatformSdk> sdk = std::make_shared<platform::ScriptedAppPlatformSdk>();
    // Must stay below sdk, since members are constructed in declaration order and this initialiser
    // reads it.
    platform::ScopedAnalyticsSdks sdks{sdk, nullptr};
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> run;
};

TEST_F(AnalyticsComponents, TheHomeHudButtonsAndTheQuestWindowSendTheirEvents) {
    Boot();
    ASSERT_TRUE(gametest::ReachHome(*run));
    struct Case {
        const char* object;
        const char* event;
    };
    const Case cases[] = {
        {"QuestHudButton", R"(hud_button_tap{button="quest",location="home"})"},
        {"BagButton", R"(hud_button_tap{button="bag",location="home"})"},
        {"CraftButton", R"(hud_button_tap{button="craft",location="home"})"},
    };
    for (const Case& c : cases) {
        // Without the clear, an event from an earlier step could satisfy the check below.
        sdk->ClearCalls();
        Tap(ButtonOf(c.object));
        run->Engine().StepFrames(2);
        // Looks for one event among those sent, because the quest tap also opens a window that
        // reports itself.
        EXPECT_TRUE(WasSent(c.event)) << c.object;
    }

    // The quest button opened the window once; closing it is heard too.
    auto* window = gametest::Only<game::hud::QuestWindowController>();
    ASSERT_NE(window, nullptr);
    sdk->ClearCalls();
    // The bag and craft taps came after the quest tap, so the window is reopened if it is no
    // longer showing.
    if (!window->IsOpen()) {
        Tap(gametest::Only<game::hud::OpenAllQuestUIController>()->button.Get());
        run->Engine().StepFrames(2);
    }
    ASSERT_TRUE(window->IsOpen());
    // The all-quest window's close button hides the quest window with it.
    Tap(gametest::Only<game::hud::AllQuestWindowUIController>()->closeButton.Get());
    run->Engine().StepFrames(2);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(WasSent(R"(quest_window_hidden{location="home"})"));
    sdk->ClearCalls();
    Tap(gametest::Only<game::hud::OpenAllQuestUIController>()->button.Get());
    run->Engine().StepFrames(2);
    // The window opens within the same click, before or after the tap is sent.
    EXPECT_EQ(Sorted(Sent()), (std::vector<std::string>{R"(hud_button_tap{button="quest",location="home"})",
                                                        R"(quest_window_shown{location="home"})"}));
}

TEST_F(AnalyticsComponents, TheForestHudQuestButtonSendsItsEventAndOpensTheWindow) {
    Boot();
    ASSERT_TRUE(inventorytest::EnterLevel02(*run));
    sdk->ClearCalls();
    Tap(ButtonOf("QuestHudButton"));
    run->Engine().StepFrames(2);
    // The whole list is compared, so a second tap event or a "home" location would fail too.
    EXPECT_EQ(Sorted(Sent()), (std::vector<std::string>{R"(hud_button_tap{button="quest",location="forest"})",
                                                        R"(quest_window_shown{location="forest"})"}));
}

TEST_F(AnalyticsComponents, AnEventIsSentOnlyWhenEnabledAndWithItsValuesInOrder) {
    Boot();
    ASSERT_TRUE(run->StartUp());
    struct Case {
        const char* name;
        AnalyticsEventData data;
        const char* sent;  // null: nothing
    };
    const Case cases[] = {
        {"disabled", {"quiet_event", {{"a", "1"}}, false}, nullptr},
        {"disabled, no name", {"", {}, false}, nullptr},
        {"no values", {"bare_event", {}, true}, "bare_event{}"},
        {"values in order", {"ordered", {{"b", "2"}, {"a", "1"}}, true}, R"(ordered{b="2",a="1"})"},
    };
    for (const Case& c : cases) {
        sdk->ClearCalls();
        // Send returns whether the event went out, so a null expectation in the table means false
        // here and an empty list below.
        EXPECT_EQ(c.data.Send(Service()), c.sent != nullptr) << c.name;
        EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.name;
        // Even an enabled event returns false without a service.
        EXPECT_FALSE(c.data.Send(nullptr)) << c.name << ": no service, nothing sent";
    }
}

TEST_F(AnalyticsComponents, ComponentsMadeBeforeTheServicesExist) {
    platform::WeakRef<platform::GameObject> early;
    platform::WeakRef<platform::Button> button;
    Boot([&] {
        // A failure here leaves only the lambda; early then stays empty and the assertion after
        // StartUp ends the test.
        ASSERT_EQ(game::GameBootstrap::Instance(), nullptr);
        platform::GameObject& object = platform::GameObject::Create("EarlyAnalytics");
        // Keeps the object alive through the scene loads that follow, so the same components are
        // still there to test after StartUp.
        platform::DontDestroyOnLoad(object);
        button = &object.AddComponent<platform::Button>();
        auto& lifecycle = object.AddComponent<LifecycleEventAnalytics>();
        lifecycle.awakeEvent = {"early_awake", {}, true};
        lifecycle.enableEvent = {"early_enable", {}, true};
        lifecycle.disableEvent = {"early_disable", {}, true};
        lifecycle.destroyEvent = {"early_destroy", {}, true};
        auto& tap = object.AddComponent<ButtonEventAnalytics>();
        tap.eventData = {"early_tap", {{"when", "any"}}, true};
        early = &object;
        platform::PointerEventData click;
        button->OnPointerClick(click);  // no root yet: nothing to send to
    });
    ASSERT_TRUE(run->StartUp());
    ASSERT_TRUE(early);
    // The click made before the load was dropped, not queued for sending once the services came
    // up.
    EXPECT_TRUE(SentEarly().empty());

    // The button finds the service on a later click.
    Tap(button.Get());
    EXPECT_EQ(SentEarly(), (std::vector<std::string>{R"(early_tap{when="any"})"}));

    // The lifecycle component never looked again: none of its four events.
    early->SetActive(false);
    // Switching off and on, then destroying, gives the disable, enable and destroy events their
    // chance to be sent.
    early->SetActive(true);
    platform::Destroy(*early.Get());
    // Lets the destruction finish before the weak reference is expected to be empty.
    run->Engine().StepFrames(2);
    EXPECT_FALSE(early);
    // Nothing was cleared since the tap, so the list still holding just that one entry shows the
    // lifecycle steps added nothing.
    EXPECT_EQ(SentEarly(), (std::vector<std::string>{R"(early_tap{when="any"})"}));
}

}  // namespace
