// The daily reward window of the shipped home HUD over the streak kept by the
// game: opening with a day to claim or only a day to come, the cells' looks,
// claiming and doubling (through the preview popup and the advert's event), a
// day collected only once, the tutorial's steps, closing unclaimed by a tap
// outside, a premium player paid as anyone, and the streak surviving a
// restart with the countdown running.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryManager.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/loot/mail/MailController.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/InputScript.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyreward/DailyRewardDayCell.h"
#include "screens/hud/dailyreward/DailyRewardTutorial.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/dailyreward/RewardDayPopup.h"
#include "screens/hud/dailyreward/UpgradeRewardController.h"
#include "screens/hud/meta/CoreControllers.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "ui/windows/WindowEvents.h"
#include "tests/game/ShippedHome.h"

namespace dailyrewardtest {

// Records what the bus publishes. Three event kinds share the calls list so that a test can
// compare their order with one another, while days, steps and grants each keep a list of their
// own.
class StreakLog : public platform::Object {
    HF_TYPE_BODY(StreakLog)
public:
    std::vector<std::string> calls;
    std::vector<std::int32_t> days, steps;
    std::vector<game::RewardGrantEvent> grants;
    void OnDay(const game::DailyRewardDayEvent& e) { days.push_back(e.Day); }
    void OnStep(const game::TutorialStepEvent& e) { steps.push_back(e.Step); }
    void OnGrant(const game::RewardGrantEvent& e) { grants.push_back(e); }
    void OnAppeared(const game::DailyRewardAppearedEvent&) { calls.push_back("advance"); }
    // Optional hook that runs inside the claim event's delivery, after the claim is logged, so a
    // test can read the streak's state at that very moment. An empty function is skipped.
    std::function<void(const game::DailyRewardClaimedEvent&)> onClaim;
    void OnClaimed(const game::DailyRewardClaimedEvent& e) {
        calls.push_back("claim " + std::to_string(e.Day));  // days count from 1
        if (onClaim) onClaim(e);
    }
    // The same event ends a claimed and an unclaimed opening; the two spellings let a test tell
    // them apart and count the closes.
    void OnClosed(const game::DailyRewardWindowClosedEvent& e) { calls.push_back(e.IsRewardTaken ? "close taken" : "close"); }
};
HF_TYPE(StreakLog, "Tests.DailyReward.StreakLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::DailyRewardController;
using game::RewardStatus;
using game::hud::DailyRewardDayCell;
using game::hud::DailyRewardWindow;

// Ids of the two items that Held reads from the purse through the currency controller; other items
// are looked up in the bag.
constexpr std::int32_t kGold = 3;
constexpr std::int32_t kReanimators = 279;

class DailyRewardWindowTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        Bind();
    }
    // The subscriptions go first, while the game that owns the bus is still running.
    void TearDown() override {
        Unbind();
        ShippedHome::TearDown();
    }
    // Looks everything up afresh, because each boot makes new objects. If the controller or window
    // is missing, the assertion returns before bus is set, and Unbind then has nothing to undo.
    void Bind() {
        controller = game::hud::CoreController<DailyRewardController>();
        window = gametest::Only<DailyRewardWindow>();
        ASSERT_TRUE(controller && window);
        bus = game::GameCore::Instance()->Bus();
        bus->Subscribe<game::DailyRewardDayEvent>(&log, &StreakLog::OnDay);
        bus->Subscribe<game::TutorialStepEvent>(&log, &StreakLog::OnStep);
        bus->Subscribe<game::RewardGrantEvent>(&log, &StreakLog::OnGrant);
        bus->Subscribe<game::DailyRewardAppearedEvent>(&log, &StreakLog::OnAppeared);
        bus->Subscribe<game::DailyRewardClaimedEvent>(&log, &StreakLog::OnClaimed);
        bus->Subscribe<game::DailyRewardWindowClosedEvent>(&log, &StreakLog::OnClosed);
    }
    // Mirrors Bind line by line, so an event added there needs its pair here. Clearing bus at the
    // end makes a second call harmless, as when TearDown follows a Restart that stopped halfway.
    void Unbind() {
        if (!bus) return;
        bus->Unsubscribe<game::DailyRewardDayEvent>(&log, &StreakLog::OnDay);
        bus->Unsubscribe<game::TutorialStepEvent>(&log, &StreakLog::OnStep);
        bus->Unsubscribe<game::RewardGrantEvent>(&log, &StreakLog::OnGrant);
        bus->Unsubscribe<game::DailyRewardAppearedEvent>(&log, &StreakLog::OnAppeared);
        bus->Unsubscribe<game::DailyRewardClaimedEvent>(&log, &StreakLog::OnClaimed);
        bus->Unsubscribe<game::DailyRewardWindowClosedEvent>(&log, &StreakLog::OnClosed);
        bus = nullptr;
    }
    // Quits and starts the game again over the same data folder.
    void Restart() {
        // The order matters: the log leaves the old bus while it exists, the old game quits and is
        // destroyed, and only then does a new one boot on the same folder. Pointers and cell
        // references taken before this call are stale afterwards; Bind renews the fixture's own.
        Unbind();
        game_->Engine().Quit();
        game_.reset();
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(gametest::ReachHome(*game_));
        Bind();
    }
    // The index counts from 0 while labels and claim events count from 1, so Cell(0) is the cell
    // of day 1. The index isn't checked and must stay within the window's cells.
    DailyRewardDayCell& Cell(int i) { return *window->cells[static_cast<std::size_t>(i)].Get(); }
    std::string Label(int i) {
        return Cell(i).dayLabel->GetGameObject().GetComponent<platform::Text>()->text;
    }
    bool TimerShown(int i) { return Cell(i).timer->GetGameObject().ActiveSelf(); }
    // How a cell writes a count: counts of one show no number.
    static std::string CountText(std::int32_t count) { return count > 1 ? std::to_string(count) : ""; }
    // A streak of its own on the shipped table, drawn with a fixed seed.
    DailyRewardController& OwnStreak(platform::GameObject& host, std::int64_t& now) {
        // The configs come from the shipped controller, so the rewards are the real ones, and the
        // seed makes the drawn options repeat from run to run. The clock holds now by reference: a
        // test moves time by changing its variable, which must outlive the streak.
        auto& c = host.AddComponent<DailyRewardController>();
        c.SetConfigs(controller->GetModel()->DailyRewardConfigsCollection());
        c.SetSeed(20270103);
        c.SetClock([&now] { return now; });
        return c;
    }
    // Gives the window's jump and the cells' changes of look enough frames to finish before a test
    // reads the result.
    void Settle() { game_->Engine().StepFrames(20); }
    std::int32_t Gold() { return game::GameManager::Instance()->Currency().Gold(); }
    // What the player holds of each item any option of a day gives: gold and
    // reanimators in the purse, the rest in the bag and the mail together.
    std::map<std::int32_t, std::int64_t> Held() {
        std::map<std::int32_t, std::int64_t> held;
        game::InventoryManager* bag = game::InventoryManager::Current();
        // The keys come from the fixture's own controller even when a test runs a second streak,
        // which takes its configs from the same table. Both the plain and the upgraded reward of
        // each option are included, so either payment can be measured.
        for (const game::DailyRewardDayState& day : controller->Days())
            for (const game::RewardOption& option : day.Options)
                for (const game::DailyRewardInfo* reward : {&option.Reward, &option.UpgradeReward}) {
                    // Several options can name the same item; it is read once. A missing bag
                    // counts as holding 0.
                    if (held.count(reward->ItemId)) continue;
                    held[reward->ItemId] =
                        reward->ItemId == kGold          ? Gold()
                        : reward->ItemId == kReanimators ? game::GameManager::Instance()->Currency().ReanimatorsCount()
                        : bag ? bag->GetItemCount(static_cast<std::uint32_t>(reward->ItemId), false)
                              : 0;
                }
        // Gifts waiting in the mail are added on top, so a reward counts wherever it was
        // delivered: 2 in the bag and a mail of 3 give 5. Only items already in the map are
        // considered.
        if (auto* mail = game::hud::CoreController<game::MailController>())
            for (const game::MailEntityPtr& gift : mail->GetEntities())
                if (auto it = held.find(gift->Record().Id()); it != held.end()) it->second += gift->Record().Count();
        return held;
    }

    DailyRewardController* controller = nullptr;
    DailyRewardWindow* window = nullptr;
    framework::EventManager* bus = nullptr;
    // Belongs to the fixture and not to the game, so its lists carry on across a Restart until a
    // test clears them.
    StreakLog log;
};

TEST_F(DailyRewardWindowTest, OpeningWithADayToClaimOffersItAndFillsEveryCell) {
    ASSERT_EQ(controller->Days().size(), 7u);
    EXPECT_EQ(controller->Days()[0].Status, RewardStatus::Active) << "the first start opens day 1";
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    window->Open();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->claimButton->Interactable());
    EXPECT_TRUE(window->doubleButton->Interactable());
    EXPECT_FALSE(TimerShown(0));
    // This event numbers the days from 0, unlike the claim event, so day 1 on offer arrives as 0.
    EXPECT_EQ(log.days, (std::vector<std::int32_t>{0}));
    window->Refresh();
    EXPECT_EQ(log.days, (std::vector<std::int32_t>{0, 0})) << "one event per refresh";

    // Each cell shows its day and the count of the option drawn for it.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(i), "Day " + std::to_string(i + 1));
        EXPECT_EQ(Cell(i)._count->text, CountText(controller->Days()[static_cast<std::size_t>(i)].Reward.Count));
    }
    EXPECT_TRUE(Cell(0).marker->ActiveSelf());
    EXPECT_FLOAT_EQ(Cell(0).canvasGroup->Alpha(), 1.0f);
    // The colours are compared only after the frames have run; day 1 must then wear the Active
    // style and day 2 the Disabled one.
    Settle();
    EXPECT_EQ(Cell(0).imageStyles[0].target->GetColor(), Cell(0).imageStyles[0].Active.color);
    EXPECT_EQ(Cell(1).imageStyles[0].target->GetColor(), Cell(1).imageStyles[0].Disabled.color);
}

TEST_F(DailyRewardWindowTest, ClaimingCollectsInOrderPaysOnceAndThenCountsDown) {
    // Copied before the claim, so the expected payment doesn't depend on what claiming does to the
    // day's state.
    const game::DailyRewardInfo first = controller->Days()[0].Reward;
    const std::int64_t held = Held()[first.ItemId];
    window->Open();
    // Forgets what the opening published, so the comparison below covers the claim alone.
    log.calls.clear();
    window->claimButton->onClick.Invoke();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"advance", "claim 1", "close taken"}))
        << "advance, claim, then close";
    EXPECT_TRUE(game::PrefsStore::HasKey(DailyRewardController::kSaveKey)) << "saved after the claim";
    EXPECT_EQ(Held()[first.ItemId], held + first.Count);
    EXPECT_EQ(controller->Days()[0].Status, RewardStatus::Recieved);
    Settle();
    EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << "the close jump hides the window";
    EXPECT_GT(Cell(0).claimFill->FillAmount(), 0.0f) << "the claim fill ran";
    EXPECT_TRUE(Cell(0).claimObject->ActiveSelf());

    // Pressing again, or collecting the day again, pays nothing more.
    window->Collect(&controller->Days()[0]);
    EXPECT_EQ(Held()[first.ItemId], held + first.Count);
    EXPECT_TRUE(game_->log.Contains("is not the day on offer", platform::LogLevel::Warning));

    // With day 1 collected the window still opens, but both buttons are off and the countdown sits
    // on the second cell.
    window->Open();
    EXPECT_FALSE(window->claimButton->Interactable());
    EXPECT_FALSE(window->doubleButton->Interactable());
    EXPECT_TRUE(TimerShown(1)) << "the next day counts down";
    // This controller runs on its own clock, so the time left is checked as a range: more than 23
    // hours and at most a full day since the claim.
    const double hours = Cell(1).timer->Remaining().TotalHours();
    EXPECT_GT(hours, 23.0);
    EXPECT_LE(hours, 24.0);
    EXPECT_FALSE(Cell(0).marker->ActiveSelf());
    EXPECT_FLOAT_EQ(Cell(0).canvasGroup->Alpha(), 0.5f);
    window->Close();
    Settle();

    // Boots again from the saved data. From here controller, window and the cells are new objects,
    // so what they show can only have come from the save.
    Restart();
    EXPECT_EQ(controller->Days()[0].Status, RewardStatus::Recieved) << "read back after a restart";
    EXPECT_FALSE(controller->HasClaimableDay());
    EXPECT_GT(controller->GetTimeUntilNextDay().TotalHours(), 23.0);
    window->Open();
    EXPECT_TRUE(TimerShown(1));
    EXPECT_TRUE(Cell(1).timer->Counting());
}

TEST_F(DailyRewardWindowTest, DoublingPaysTheUpgradedRewardOnceHoweverOftenTheAdvertAnswers) {
    const game::DailyRewardInfo base = controller->Days()[0].Reward;
    // The upgraded reward is copied too, because the checks after the payment still compare
    // against it.
    const game::DailyRewardInfo upgraded = *controller->Days()[0].UpgradedReward;
    const std::int64_t held = Held()[upgraded.ItemId];
    window->Open();
    // The button alone pays nothing: it opens the preview with both rewards side by side, and the
    // payment waits for the advert's event.
    window->doubleButton->onClick.Invoke();
    auto* preview = window->preview.Get();
    ASSERT_TRUE(preview->IsShown());
    EXPECT_EQ(preview->baseCell->_count->text, CountText(base.Count));
    EXPECT_EQ(preview->upgradedCell->_count->text, CountText(upgraded.Count));

    // Stands in for the advert's answer. It pays the upgraded count in place of the base one,
    // hides the preview and marks the day received.
    bus->Publish(game::DoubleDailyRewardEvent());
    EXPECT_EQ(Held()[upgraded.ItemId], held + upgraded.Count);
    EXPECT_FALSE(preview->IsShown());
    EXPECT_TRUE(window->Claimed());
    EXPECT_EQ(controller->Days()[0].Status, RewardStatus::Recieved);

    // A late second answer (the window opened again meanwhile) changes nothing.
    window->Open();
    bus->Publish(game::DoubleDailyRewardEvent());
    EXPECT_EQ(Held()[upgraded.ItemId], held + upgraded.Count);
    EXPECT_TRUE(game_->log.Contains("no longer on offer", platform::LogLevel::Warning));
    // The late answer must not spill over to the next day either, so day 2 stays disabled.
    EXPECT_EQ(controller->Days()[1].Status, RewardStatus::Disabled);
}

TEST_F(DailyRewardWindowTest, ACellSetWhileInactiveShowsItsDayWhenEnabled) {
    window->Open();
    // The third cell is handed the sixth day's state while inactive. It keeps the label Day 3 and
    // only marks itself deferred; enabling it applies the stored day, and the label and count
    // change together.
    DailyRewardDayCell& cell = Cell(2);
    cell.GetGameObject().SetActive(false);
    cell.Set(&controller->Days()[5], false);
    EXPECT_TRUE(cell.IsDeferred());
    EXPECT_EQ(Label(2), "Day 3");
    cell.GetGameObject().SetActive(true);
    EXPECT_FALSE(cell.IsDeferred());
    EXPECT_EQ(Label(2), "Day 6");
    EXPECT_EQ(cell._count->text, CountText(controller->Days()[5].Reward.Count));
}

TEST_F(DailyRewardWindowTest, TheTutorialWalksItsFourStepsOnTheFirstOpening) {
    window->Open();
    // The tutorial gets a few frames after the opening to bring up its highlight before the first
    // press.
    game_->Engine().StepFrames(3);
    auto* tutorial = gametest::Only<game::hud::DailyRewardTutorial>();
    ASSERT_TRUE(tutorial && tutorial->highlight);
    for (int step = 0; step < 4; ++step) {
        // Each press has to find the highlight visible, so a step that ended the tutorial early
        // would stop the test here.
        ASSERT_TRUE(tutorial->highlight->GetGameObject().ActiveInHierarchy()) << step;
        platform::PointerEventData press;
        tutorial->highlight->OnPointerDown(press);
        game_->Engine().StepFrames(2);
    }
    // Four presses leave eight events, 76 to 83 without a gap, which fixes both the numbering and
    // the order.
    EXPECT_EQ(log.steps, (std::vector<std::int32_t>{76, 77, 78, 79, 80, 81, 82, 83}));
    EXPECT_FALSE(tutorial->highlight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutorial->blocker->ActiveSelf());
}

// The window can open by itself, so it must close without a claim: a tap on
// its panel keeps it, a tap outside or the close button closes it.
TEST_F(DailyRewardWindowTest, ATapOutsideThePanelOrTheCloseButtonClosesTheWindowUnclaimed) {
    window->Open();
    game_->Engine().StepFrames(3);
    // The tutorial is walked to its end first, because its blocker has to be gone before taps can
    // reach the window; the assertion after the loop makes sure of that.
    auto* tutorial = gametest::Only<game::hud::DailyRewardTutorial>();
    ASSERT_TRUE(tutorial && tutorial->highlight);
    for (int step = 0; step < 4; ++step) {
        platform::PointerEventData press;
        tutorial->highlight->OnPointerDown(press);
        game_->Engine().StepFrames(2);
    }
    ASSERT_FALSE(tutorial->blocker->ActiveSelf());
    // Plays a tap through the input script, so it passes the same hit testing as a player's finger
    // instead of calling the window directly. The frames that follow let the press and release be
    // handled.
    auto tap = [&](int x, int y) {
        platform::InputScript::FromJson("{\"tap\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}").Play();
        game_->Engine().StepFrames(4);
    };
    tap(960, 300);
    EXPECT_TRUE(window->IsOpen()) << "a tap on the panel keeps the window";
    log.calls.clear();
    tap(100, 100);
    EXPECT_FALSE(window->IsOpen()) << "a tap outside the panel closes it";
    EXPECT_EQ(log.calls, (std::vector<std::string>{"close"})) << "closed once, nothing claimed";
    Settle();
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_EQ(controller->Days()[0].Status, RewardStatus::Active) << "the day still waits";

    window->Open();
    log.calls.clear();
    // No frame runs between the two presses, so the second lands while the window is still jumping
    // shut and must not publish another close.
    window->closeButton->onClick.Invoke();
    window->closeButton->onClick.Invoke();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"close"})) << "a second press during the jump closes nothing again";
}

// Premium raises what the bag is given by its "Resource" bonus, but a streak
// day pays its reward as it stands, plain or doubled, for a premium player too.
TEST_F(DailyRewardWindowTest, APremiumPlayerIsPaidEachDayAsItStands) {
    bus->Publish(game::AddPremiumEvent(7 * 1440));
    // One frame lets the account take in the premium event before it is asked whether premium is
    // active.
    game_->Engine().Step();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(account && account->IsPremiumActive());
    game::ItemGrantService* grants = game::ItemGrantService::Instance();
    ASSERT_NE(grants, nullptr);
    // The control for this test: with premium on, an ordinary grant of 4 comes out above 4.
    // Without it, the plain payments below would prove nothing.
    EXPECT_GT(grants->GrantedCount(4, game::ItemGrantRewardType::MultiplierWithPremium), 4u)
        << "premium raises other grants";

    std::int64_t now = 1'800'000'000'000;
    // Without the saved streak the new controller starts at day 1. It then replaces the shipped
    // one in both the window and the popup, which each hold a controller of their own.
    game::PrefsStore::DeleteKey(DailyRewardController::kSaveKey);
    platform::GameObject& host = platform::GameObject::Create("StreakUnderTest");
    DailyRewardController& streak = OwnStreak(host, now);
    window->SetController(&streak);
    if (auto* popup = gametest::Only<game::hud::RewardDayPopup>()) popup->SetController(&streak);
    const std::map<std::int32_t, std::int64_t> before = Held();
    auto nextDay = [&] {
        // One second past a full day, so the next day is due; the frame lets the streak notice the
        // new time before the window opens.
        now += DailyRewardController::kDayMs + 1000;
        game_->Engine().StepFrames(1);
        window->Open();
    };
    std::map<std::int32_t, std::int64_t> owed;
    // Worked out before anything is paid, and added up with += because two of the days may have
    // drawn the same item. Days 1 and 2 owe the drawn reward, day 3 its upgraded one.
    owed[streak.Days()[0].Reward.ItemId] += streak.Days()[0].Reward.Count;
    owed[streak.Days()[1].Reward.ItemId] += streak.Days()[1].Reward.Count;
    owed[streak.Days()[2].UpgradedReward->ItemId] += streak.Days()[2].UpgradedReward->Count;
    window->Open();
    window->claimButton->onClick.Invoke();  // day 1 as drawn
    nextDay();
    window->claimButton->onClick.Invoke();  // day 2 as drawn
    nextDay();
    window->doubleButton->onClick.Invoke();  // day 3 doubled
    bus->Publish(game::DoubleDailyRewardEvent());
    const std::map<std::int32_t, std::int64_t> after = Held();
    for (const auto& [item, count] : owed) EXPECT_EQ(after.at(item) - before.at(item), count) << "item " << item;

    // The window and the popup let go of the test's streak before its host is destroyed, so
    // neither is left pointing at it.
    window->SetController(nullptr);
    if (auto* popup = gametest::Only<game::hud::RewardDayPopup>()) popup->SetController(nullptr);
    platform::Destroy(host);
}

// A fixed-seed run of opens, claims, doublings (some answered twice or late),
// closes during the jump and restarts over many days: every day pays once.
TEST_F(DailyRewardWindowTest, EveryDayPaysItsRewardOnceWhateverThePlayerDoes) {
    std::int64_t now = 1'800'000'000'000;  // Unix ms, a fixed day
    auto fresh = [&](platform::GameObject& host) -> DailyRewardController& { return OwnStreak(host, now); };
    game::PrefsStore::DeleteKey(DailyRewardController::kSaveKey);
    platform::GameObject* host = &platform::GameObject::Create("StreakUnderTest");
    DailyRewardController* streak = &fresh(*host);
    window->SetController(streak);
    if (auto* popup = gametest::Only<game::hud::RewardDayPopup>()) popup->SetController(streak);

    // The engine's raw output is fixed by the C++ standard, while that of the library's
    // distributions isn't; taking it with % therefore gives the same run everywhere.
    std::mt19937 random(20270103);
    // Each claim: which streak and day, and what it should pay, item by item.
    int cycle = 0;
    // Keyed by streak and day, because day 1 of the second streak is a new claim and not a repeat
    // of the first.
    std::set<std::pair<int, int>> claimed;
    std::map<std::int32_t, std::int64_t> owed;
    int duplicates = 0;
    // Captures streak by reference, so it follows the replacement made by a restart below. The
    // amount owed is read from the day's Reward while the event is delivered, so for a doubled
    // claim that field must already hold the upgraded reward.
    log.onClaim = [&](const game::DailyRewardClaimedEvent& e) {
        if (!claimed.insert({cycle, e.Day}).second) ++duplicates;
        const game::DailyRewardInfo& reward = streak->Days()[static_cast<std::size_t>(e.Day - 1)].Reward;
        owed[reward.ItemId] += reward.Count;
        // Day 7 closes a streak. The counter moves only after the claim was recorded, so day 7 is
        // still filed under the streak it belongs to.
        if (e.Day == 7) ++cycle;
    };
    const std::map<std::int32_t, std::int64_t> before = Held();
    for (int op = 0; op < 120; ++op) {
        switch (random() % 6) {
            case 0: window->Open(); break;
            case 1: window->Open(); window->claimButton->onClick.Invoke(); break;
            // Doubles and answers the advert, half of the time twice. When no day is on offer the
            // same calls are still made and must pay nothing.
            case 2:
                window->Open();
                window->doubleButton->onClick.Invoke();
                bus->Publish(game::DoubleDailyRewardEvent());
                if (random() % 2) bus->Publish(game::DoubleDailyRewardEvent());
                break;
            case 3: window->Close(); game_->Engine().StepFrames(2); break;  // closes mid-jump
            case 4: {  // a restart: a new streak over what was saved
                window->Close();
                // Saved before the host is destroyed, since the new streak knows only what the
                // store holds. The frame in between lets the destruction finish before another
                // streak is made and handed to the window and the popup.
                streak->Save();
                platform::Destroy(*host);
                game_->Engine().StepFrames(1);
                host = &platform::GameObject::Create("StreakUnderTest");
                streak = &fresh(*host);
                window->SetController(streak);
                if (auto* popup = gametest::Only<game::hud::RewardDayPopup>()) popup->SetController(streak);
                break;
            }
            case 5: now += DailyRewardController::kDayMs + 1000; game_->Engine().StepFrames(1); break;
        }
    }
    // The hook refers to this test's local variables, so it is removed before they go out of
    // scope; the log itself lives longer.
    log.onClaim = nullptr;
    // Guards against an empty success: with few claims, the check for duplicates would pass
    // without having tested a second streak.
    EXPECT_GT(claimed.size(), 7u) << "the run went past one streak";
    EXPECT_EQ(duplicates, 0) << "no day of a streak was claimed twice";
    const std::map<std::int32_t, std::int64_t> after = Held();
    EXPECT_GE(owed.size(), 4u) << "the run paid gold and several items";
    for (const auto& [item, count] : owed) {
        SCOPED_TRACE("item " + std::to_string(item));
        // An item may be absent from either reading and then counts as 0, so an item that appears
        // for the first time is compared by its full count.
        const auto was = before.find(item);
        const auto is = after.find(item);
        EXPECT_EQ((is == after.end() ? 0 : is->second) - (was == before.end() ? 0 : was->second), count)
            << "each day paid once, to the bag, the mail or the purse, doubled or not";
    }
    window->SetController(nullptr);
    if (auto* popup = gametest::Only<game::hud::RewardDayPopup>()) popup->SetController(nullptr);
    platform::Destroy(*host);
}

}  // namespace
}  // namespace dailyrewardtest
