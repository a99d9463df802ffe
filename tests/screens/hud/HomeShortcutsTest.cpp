// The home HUD's shortcut panel and threat-of-attack popup on the shipped home:
// the daily reward window opens by itself on the second enabling with a day to
// claim, on the home and resources screens only; the threat counts down from
// 24 hours, restarts when shown again, and is paid off only with the gold.
// Without trusted time (a bare engine) the popup records no date.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/quests/TutorialFlagHolder.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/HudTypes.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/home/AttackThreatTimer.h"
#include "screens/hud/home/HudShortcutPanel.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/WindowEvents.h"

namespace homeshortcutstest {

// Notes the id of every window reported as opened, in order and with repeats, so a test can
// compare the whole sequence at once. The tests keep it as a local variable and unsubscribe it
// before it goes out of scope.
class OpenedLog : public platform::Object {
    HF_TYPE_BODY(OpenedLog)
public:
    std::vector<std::string> windows;
    void On(const game::WindowOpenedEvent& e) { windows.push_back(e.WindowId); }
};
HF_TYPE(OpenedLog, "Tests.HomeShortcuts.OpenedLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::hud::AttackThreatTimer;
using game::hud::HudShortcutPanel;

// Works on the shipped home, where the panel has already been enabled once by the time a test body
// starts. That load counts as the first visit, so a test's first Reenable() is the second
// enabling.
class HomeShortcutsTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        // The base set-up must come first, since the lookups below need the loaded home. If the
        // assertion at the end fails, GoogleTest skips the test body, so the tests use these
        // pointers without checking them again.
        ShippedHome::SetUp();
        panel = gametest::Only<HudShortcutPanel>();
        window = gametest::Only<game::hud::DailyRewardWindow>();
        threat = gametest::Only<AttackThreatTimer>();
        controller = game::hud::CoreController<game::DailyRewardController>();
        ASSERT_TRUE(panel && window && threat && controller);
    }
    static void HomeTutorialDone(bool done) { game::GameCore::Instance()->GetTutorialManager()->SetHomeTutorialCompleted(done); }
    // The panel decides whether to open the reward window when it is enabled, so switching it off
    // and on stands for another visit. Whatever the decision depends on must be set before this
    // call.
    void Reenable() {
        panel->GetGameObject().SetActive(false);
        panel->GetGameObject().SetActive(true);
    }
    HudShortcutPanel* panel = nullptr;
    game::hud::DailyRewardWindow* window = nullptr;
    AttackThreatTimer* threat = nullptr;
    game::DailyRewardController* controller = nullptr;
};

TEST_F(HomeShortcutsTest, TheFirstDayToClaimIsOnlyMarkedAndTheNextEnablingOpensTheWindow) {
    // A claimable day is the precondition for the rest: without one, a closed window would prove
    // nothing about the first visit or the tutorial.
    ASSERT_TRUE(controller->HasClaimableDay());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(HudShortcutPanel::kFirstOpenKey, 0), 1) << "marked at the first visit";
    EXPECT_FALSE(window->IsOpen()) << "the first time the window is not opened";
    // The mark is already set here, so only the unfinished home tutorial can hold the window back.
    // The same call after completing it opens the window.
    Reenable();
    EXPECT_FALSE(window->IsOpen()) << "not over the first-game tutorial's hints";
    HomeTutorialDone(true);
    Reenable();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(panel->mailButton->GetGameObject().ActiveSelf()) << "no Next Day event runs";
}

TEST_F(HomeShortcutsTest, OnlyTheHomeAndResourcesScreensOpenTheWindowByThemselves) {
    HomeTutorialDone(true);
    struct Case {
        const char* scene;
        bool opens;
    };
    // The tutorial is completed beforehand and the first visit is already marked, so the scene
    // name alone decides each case.
    for (const Case& c : {Case{"Level02", false}, Case{"GlobalMap", false}, Case{"Resources", true},
                          Case{"HomeLocation", true}}) {
        SCOPED_TRACE(c.scene);
        // A window left open by the Resources case would let the HomeLocation case pass without
        // opening anything, so each case starts from a closed one and gives the closing 20 frames
        // to finish.
        window->Close();
        game_->Engine().StepFrames(20);
        // Only the name held by the controller changes; no scene is loaded. It has to be set
        // before the panel is enabled again.
        controller->SetSceneName(c.scene);
        Reenable();
        EXPECT_EQ(window->IsOpen(), c.opens);
    }
    controller->SetSceneName("");
}

TEST_F(HomeShortcutsTest, TheDailyRewardShortcutOpensTheWindowAndTheCoinsShortcutTheShop) {
    OpenedLog opened;
    framework::EventManager* bus = game::GameCore::Instance()->Bus();
    bus->Subscribe<game::WindowOpenedEvent>(&opened, &OpenedLog::On);
    panel->dailyRewardButton->onClick.Invoke();
    EXPECT_TRUE(window->IsOpen());
    panel->coinsButton->onClick.Invoke();
    panel->coinsButton2->onClick.Invoke();
    bus->Unsubscribe<game::WindowOpenedEvent>(&opened, &OpenedLog::On);
    // Comparing whole vectors checks order and count together: one reward window, then one shop
    // opening for each of the two coin buttons.
    EXPECT_EQ(opened.windows, (std::vector<std::string>{"DailyReward", game::ShopController::kWindowId,
                                                        game::ShopController::kWindowId}));
}

TEST_F(HomeShortcutsTest, TheThreatCountsDownFromADayAndRestartsWhenShownAgain) {
    // Enabling the object starts the threat at once: the labels and both stored keys are read
    // below before any frame has run.
    threat->GetGameObject().SetActive(true);
    EXPECT_EQ(threat->timerLabel->text, "24 : 00 : 00");
    EXPECT_EQ(threat->priceLabel->text, "50");
    const std::string shown = game::PrefsStore::GetString(AttackThreatTimer::kShownKey);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown, "0") << "a real date, never the zero date";
    const std::int32_t hour = game::PrefsStore::GetInt(AttackThreatTimer::kHourKey);
    EXPECT_GE(hour, 1);
    EXPECT_LE(hour, 24);
    // A hundred frames of a thirtieth of a second take about 3.33 seconds. 86400 - 3.33 leaves
    // 86396.67, shown with the fraction cut off as 23 : 59 : 56.
    game_->Engine().StepFrames(100);
    EXPECT_EQ(threat->timerLabel->text, "23 : 59 : 56");
    // Hiding and showing does not resume from 23 : 59 : 56; the countdown begins again at the full
    // day.
    threat->GetGameObject().SetActive(false);
    threat->GetGameObject().SetActive(true);
    EXPECT_EQ(threat->timerLabel->text, "24 : 00 : 00");
    // The fraction is dropped, not rounded: 9.7 seconds read "09", and each part is padded to two
    // digits.
    EXPECT_EQ(AttackThreatTimer::Format(3 * 3600 + 5 * 60 + 9.7f), "03 : 05 : 09");
}

TEST_F(HomeShortcutsTest, PayingShortOpensTheShopAndKeepsTheThreatPayingEnoughCallsItOff) {
    OpenedLog opened;
    framework::EventManager* bus = game::GameCore::Instance()->Bus();
    bus->Subscribe<game::WindowOpenedEvent>(&opened, &OpenedLog::On);
    auto& currency = game::GameManager::Instance()->Currency();
    // The purse is emptied first so that the sums below are exact whatever gold the home starts
    // with; the check avoids spending zero.
    if (currency.Gold() > 0) currency.SpendGold(currency.Gold(), "Test");
    currency.AddGold(30, "Test");
    threat->GetGameObject().SetActive(true);
    // With 30 gold against a price of 50 the payment is refused: the shop opens, no gold is taken,
    // and both keys and the popup stay as they were.
    threat->Pay();
    EXPECT_EQ(opened.windows, (std::vector<std::string>{game::ShopController::kWindowId}));
    EXPECT_EQ(currency.Gold(), 30);
    EXPECT_TRUE(game::PrefsStore::HasKey(AttackThreatTimer::kShownKey));
    EXPECT_TRUE(game::PrefsStore::HasKey(AttackThreatTimer::kHourKey));
    EXPECT_TRUE(threat->GetGameObject().ActiveSelf());

    currency.AddGold(25, "Test");
    // The gold label is read after a frame, so that the popup can pick up the new total of 30 + 25
    // = 55.
    game_->Engine().StepFrames(1);
    EXPECT_EQ(threat->goldLabel->text, "55");
    // Now 55 covers the price and 55 - 50 = 5 remains. Success also deletes both stored keys and
    // hides the popup.
    threat->Pay();
    bus->Unsubscribe<game::WindowOpenedEvent>(&opened, &OpenedLog::On);
    EXPECT_EQ(currency.Gold(), 5);
    EXPECT_FALSE(game::PrefsStore::HasKey(AttackThreatTimer::kShownKey));
    EXPECT_FALSE(game::PrefsStore::HasKey(AttackThreatTimer::kHourKey));
    EXPECT_FALSE(threat->GetGameObject().ActiveSelf());
}

TEST_F(HomeShortcutsTest, TheTutorialFlagsFollowTheStoredFlag) {
    game::TutorialFlagHolder* holder = game::TutorialFlagHolder::Instance();
    ASSERT_NE(holder, nullptr) << "the home keeps its tutorial flags";
    struct Case {
        int stored;  // -1: none
        bool tutorialOn, firstRun;
    };
    // A missing key counts as a first run with the tutorial on. A stored value switches firstRun
    // off and sets tutorialOn by itself, so 1 differs from a missing key only in firstRun.
    for (const Case& c : {Case{-1, true, true}, Case{0, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0)
            game::PrefsStore::DeleteKey(game::TutorialFlagHolder::kTutorialKey);
        else
            game::PrefsX::SetBool(game::TutorialFlagHolder::kTutorialKey, c.stored == 1);
        // Start() is called by hand so that the same holder reads the key again; each case
        // therefore changes the store first.
        holder->Start();
        EXPECT_EQ(holder->tutorialOn, c.tutorialOn);
        EXPECT_EQ(holder->firstRun, c.firstRun);
    }
}

// Runs on a bare engine instead of the shipped home, so the set-up registers the HUD components
// itself and the test creates its own popup object.
class ThreatWithoutTimeTest : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        game::hud::RegisterHudComponents();
        StartCore();
    }
};

TEST_F(ThreatWithoutTimeTest, NoDateIsRecordedBeforeTheTimeServiceHasTrustedTime) {
    platform::GameObject& go = platform::GameObject::Create("Threat");
    // The object is switched off before the component is added, so the popup is enabled just once,
    // by the SetActive(true) below, when it is fully attached.
    go.SetActive(false);
    auto& threat = go.AddComponent<AttackThreatTimer>();
    go.SetActive(true);
    EXPECT_FALSE(game::PrefsStore::HasKey(AttackThreatTimer::kShownKey));
    EXPECT_FALSE(game::PrefsStore::HasKey(AttackThreatTimer::kHourKey));
    // The countdown still starts at its full length without trusted time; only the two stored keys
    // are left out, and a warning says why.
    EXPECT_FLOAT_EQ(threat.remainingSeconds, AttackThreatTimer::kCountdownSeconds);
    EXPECT_TRUE(log.Contains("no trusted time yet", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace homeshortcutstest
