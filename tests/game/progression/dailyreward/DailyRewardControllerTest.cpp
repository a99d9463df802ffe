// The daily reward cycle on a settable clock, over the shipped game: first
// start, restarts across midnight and after days away, the boundary passed
// unclaimed, the last day, the premium upgrade, a full bag, a lost option, and
// the faults of the table and the save that must do no harm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "game/progression/dailyreward/DailyRewardPremiumUpgrader.h"
#include "game/progression/premium/PremiumAccountState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/CoreControllers.h"
#include "tests/game/ShippedHome.h"

namespace dailyrewardcycletest {

// Writes the four event types into one list of strings, so a test can compare their order across
// types as well as their number.
class CycleLog : public platform::Object {
    HF_TYPE_BODY(CycleLog)
public:
    std::vector<std::string> events;
    void OnAppeared(const game::DailyRewardAppearedEvent&) { events.push_back("appeared"); }
    void OnRestarted(const game::DailyRewardCycleRestartedEvent&) { events.push_back("restarted"); }
    void OnCompleted(const game::DailyRewardCycleCompletedEvent&) { events.push_back("completed"); }
    // A claim reads as day, reward and route, for example "claimed 1 bandage mail" when the item
    // was mailed and "claimed 1 gold" when it was not.
    void OnClaimed(const game::DailyRewardClaimedEvent& e) {
        events.push_back("claimed " + std::to_string(e.Day) + " " + e.Reward + (e.ToMail ? " mail" : ""));
    }
};
HF_TYPE(CycleLog, "Tests.DailyReward.CycleLog", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::DailyRewardConfigs;
using game::DailyRewardController;
using game::RewardStatus;

constexpr std::int64_t kDay = DailyRewardController::kDayMs;
constexpr std::int64_t kHour = 3600 * 1000;
// Integer division drops the part of a day: 1,800,000,000,000 / 86,400,000 gives 20833, and
// multiplying back gives 1,799,971,200,000.
constexpr std::int64_t kMidnight = 1'800'000'000'000 / kDay * kDay;  // a UTC midnight

// Three days: two options of gold, one of bandages, a choice of food.
std::vector<DailyRewardConfigs> ThreeDays() {
    // Each row holds option id, day, item and count, then the improved item and count. Day 1's two
    // gold options differ in count, so the count alone shows which was drawn.
    return {{1, 1, "gold", 10, "gold", 20},
            {2, 1, "gold", 11, "gold", 22},
            {3, 2, "bandage", 2, "bandage", 4},
            {4, 3, "canned_beans", 1, "canned_beans", 2},
            {5, 3, "water_bottle", 1, "water_bottle", 2}};
}

class DailyRewardControllerTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // The home has just started with its own daily reward, so a cycle stored by then is
        // removed before a controller under test can read it.
        game::PrefsStore::DeleteKey(DailyRewardController::kSaveKey);
        bus = game::GameCore::Instance()->Bus();
        // Subscribing after the home has started keeps events of the start-up itself out of the
        // log.
        bus->Subscribe<game::DailyRewardAppearedEvent>(&log, &CycleLog::OnAppeared);
        bus->Subscribe<game::DailyRewardCycleRestartedEvent>(&log, &CycleLog::OnRestarted);
        bus->Subscribe<game::DailyRewardCycleCompletedEvent>(&log, &CycleLog::OnCompleted);
        bus->Subscribe<game::DailyRewardClaimedEvent>(&log, &CycleLog::OnClaimed);
    }
    // The log is a member of this fixture and was subscribed by address, so it is taken off the
    // bus first. The home is shut down last, as the bus and the host object belong to the running
    // game.
    void TearDown() override {
        bus->Unsubscribe<game::DailyRewardAppearedEvent>(&log, &CycleLog::OnAppeared);
        bus->Unsubscribe<game::DailyRewardCycleRestartedEvent>(&log, &CycleLog::OnRestarted);
        bus->Unsubscribe<game::DailyRewardCycleCompletedEvent>(&log, &CycleLog::OnCompleted);
        bus->Unsubscribe<game::DailyRewardClaimedEvent>(&log, &CycleLog::OnClaimed);
        if (host) platform::Destroy(*host);
        ShippedHome::TearDown();
    }
    // A start of the game: a new controller over what was saved.
    DailyRewardController& Start(std::vector<DailyRewardConfigs> rows = ThreeDays()) {
        // Replaces the controller of an earlier Start, so that one controller made by this fixture
        // is in use at a time.
        if (host) platform::Destroy(*host);
        host = &platform::GameObject::Create("CycleUnderTest");
        streak = &host->AddComponent<DailyRewardController>();
        streak->SetConfigs(std::move(rows));
        // Options are drawn at random; the fixed seed makes the draws repeat from run to run.
        streak->SetSeed(20270103);
        // The clock reads the fixture's now on each call, so a test moves time by assigning to
        // now, without telling the controller.
        streak->SetClock([this] { return now; });
        streak->Days();  // read at start-up, as the game's start does
        return *streak;
    }
    // Saves first, because Start destroys the controller that holds the state. The new one gets
    // the ThreeDays table, whatever rows an earlier Start was given.
    DailyRewardController& Restart() {
        streak->Save();
        return Start();
    }
    std::vector<RewardStatus> Statuses() {
        std::vector<RewardStatus> out;
        for (const auto& day : streak->Days()) out.push_back(day.Status);
        return out;
    }
    // The window's claim: move the boundary, claim the open day, save.
    bool Claim() {
        // The pointer is taken before AdvanceDay and used after it, so this order relies on
        // AdvanceDay leaving the open day where it is.
        const game::DailyRewardDayState* day = streak->TryGetClaimableDay();
        if (!day) return false;
        streak->AdvanceDay();
        const bool claimed = streak->ClaimDay(*day);
        // Saves even when the claim is refused, since AdvanceDay may already have moved the
        // boundary.
        streak->Save();
        return claimed;
    }

    std::int64_t now = kMidnight + 10 * kHour;
    platform::GameObject* host = nullptr;
    DailyRewardController* streak = nullptr;
    framework::EventManager* bus = nullptr;
    CycleLog log;
};

using S = RewardStatus;

TEST_F(DailyRewardControllerTest, StartsAndRestartsOpenAtMostOneDayByTheUtcDay) {
    struct Case {
        const char* name;
        // Both times are offsets from kMidnight, not from the 10:00 at which the first start
        // happens.
        std::int64_t claimAt, restartAt;  // from the first start's midnight
        std::vector<RewardStatus> after;
    };
    // The first case shows that a start goes by the UTC date: the boundary is 10:00 the next day,
    // yet a restart at 00:01 opens day 2. In the last, five days away still open just one day.
    const Case cases[] = {
        {"claim at 23:59, restart at 00:01", 23 * kHour + 59 * 60000, kDay + 60000, {S::Recieved, S::Active, S::Disabled}},
        {"restart the same day", 11 * kHour, 20 * kHour, {S::Recieved, S::Disabled, S::Disabled}},
        {"five days away", 11 * kHour, 5 * kDay + kHour, {S::Recieved, S::Active, S::Disabled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the previous case's save and clock are reset before the
        // first start.
        game::PrefsStore::DeleteKey(DailyRewardController::kSaveKey);
        now = kMidnight + 10 * kHour;
        Start();
        EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Active, S::Disabled, S::Disabled})) << "first start";
        // The boundary is a full day after the moment of the start, so 10:00 tomorrow, while the
        // collect date is cut down to midnight.
        EXPECT_EQ(streak->State().NextDayUpdated, now + kDay);
        EXPECT_EQ(streak->State().LastCollectDate, kMidnight);
        now = kMidnight + c.claimAt;
        ASSERT_TRUE(Claim());
        now = kMidnight + c.restartAt;
        Restart();
        EXPECT_EQ(Statuses(), c.after);
    }
}

TEST_F(DailyRewardControllerTest, ABoundaryPassedUnclaimedIsAnnouncedOnceAndOpensNothingNew) {
    Start();
    // 11:00 the next day, one hour past the boundary set at the 10:00 start, with day 1 still
    // unclaimed.
    now += kDay + kHour;
    for (int i = 0; i < 5; ++i) streak->Tick(now);
    EXPECT_EQ(log.events, (std::vector<std::string>{"appeared"})) << "announced once";
    EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Active, S::Disabled, S::Disabled}));
    ASSERT_TRUE(Claim());
    // The new boundary counts from the claim, cut to whole seconds, and not from the old boundary:
    // claimed 35 hours after kMidnight, it lies at 59 hours.
    EXPECT_EQ(streak->State().NextDayUpdated, now / 1000 * 1000 + kDay) << "a claim moves the passed boundary";
    // Lands exactly on the new boundary, so this also checks that reaching it is enough to open
    // the day.
    now += kDay;
    streak->Tick(now);
    EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Recieved, S::Active, S::Disabled})) << "the next boundary opens day 2";
}

TEST_F(DailyRewardControllerTest, TheLastClaimDrawsANewClosedCycleThatOpensAtTheNextBoundary) {
    Start();
    for (int day = 0; day < 3; ++day) {
        if (day > 0) {
            // One second beyond a full day, enough to pass the boundary left by the previous
            // claim.
            now += kDay + 1000;
            streak->Tick(now);
        }
        ASSERT_TRUE(Claim()) << day;
    }
    EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Disabled, S::Disabled, S::Disabled}));
    // The third claim ends the cycle; the new one is announced before the old one is reported
    // complete.
    std::vector<std::string> tail(log.events.end() - 2, log.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"restarted", "completed"}));
    for (const auto& day : streak->Days()) {
        std::set<std::int32_t> ids;
        // A new draw has to name an option of its own day. RewardDays is indexed by the day's
        // zero-based Index, so the two lists must stay parallel.
        for (const auto& option : day.Options) ids.insert(option.ID);
        EXPECT_TRUE(ids.count(streak->State().RewardDays[static_cast<std::size_t>(day.Index)].RewardID)) << day.Index;
    }
    // The last claim was made on this same UTC day, so the start-up rule must not open the new
    // cycle's first day yet.
    Restart();
    EXPECT_FALSE(streak->HasActiveReward()) << "the same collect day opens nothing";
    now += kDay + 1000;
    streak->Tick(now);
    EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Active, S::Disabled, S::Disabled}));
}

TEST_F(DailyRewardControllerTest, OnlyTheOpenDayIsClaimedOrUpgradedAndOnlyOnce) {
    Start();
    // A copy, not a reference, so the value handed to ClaimDay does not depend on the controller's
    // own list. The index is zero-based: this is day 2.
    const game::DailyRewardDayState closed = streak->Days()[1];
    EXPECT_FALSE(streak->ClaimDay(closed)) << "a closed day";
    EXPECT_EQ(streak->UpgradeDay(1), nullptr);
    ASSERT_TRUE(Claim());
    const game::DailyRewardDayState received = streak->Days()[0];
    EXPECT_FALSE(streak->ClaimDay(received)) << "a received day";
    // Messages count days from 1, so this one is about the received day at index 0.
    EXPECT_TRUE(game_->log.Contains("day 1 is not open; nothing is claimed", platform::LogLevel::Warning));
    // rfind with position 0 matches only at the start of the string, which makes it a prefix test
    // covering mailed and unmailed claims alike.
    EXPECT_EQ(std::count_if(log.events.begin(), log.events.end(),
                            [](const std::string& e) { return e.rfind("claimed", 0) == 0; }),
              1);
}

TEST_F(DailyRewardControllerTest, NothingOpensOrIsStoredWithoutATrustedTime) {
    // A negative time stands for no known time: the controller then has no days, and neither Tick
    // nor Save may create any.
    now = -1;
    Start();
    EXPECT_TRUE(streak->Days().empty());
    EXPECT_EQ(streak->TryGetClaimableDay(), nullptr);
    streak->Tick(0);
    streak->Save();
    EXPECT_FALSE(game::PrefsStore::HasKey(DailyRewardController::kSaveKey));
    EXPECT_TRUE(log.events.empty());
    // No restart here: the same controller builds its cycle when Days is next read with a usable
    // clock.
    now = kMidnight + 10 * kHour;
    EXPECT_EQ(Statuses(), (std::vector<RewardStatus>{S::Active, S::Disabled, S::Disabled})) << "once the time arrives";
}

TEST_F(DailyRewardControllerTest, FaultsOfTheTableAreLoggedAndDoNoHarm) {
    struct Case {
        const char* name;
        std::vector<DailyRewardConfigs> rows;
        std::size_t days;
        const char* logged;
    };
    // A bad option costs only itself when its day has another one left. A missing day or a day
    // without options cuts the cycle there, keeping the days before it.
    const Case cases[] = {
        {"no rows", {}, 0, "has no reward day: the daily reward does nothing"},
        {"an option naming no item",
         {{1, 1, "gold", 5, "gold", 10}, {2, 1, "no_such_item", 1, "gold", 2}, {3, 2, "bandage", 1, "bandage", 2}},
         2,
         "option 2 of day 1 names no item (\"no_such_item\"); it is left out"},
        {"a gap in the days", {{1, 1, "gold", 5, "gold", 10}, {2, 3, "bandage", 1, "bandage", 2}}, 1,
         "day 3 stands where day 2 belongs; the cycle ends at day 1"},
        {"a day with no usable option", {{1, 1, "gold", 5, "gold", 10}, {2, 2, "nothing", 1, "nothing", 2}}, 1,
         "day 2 has no usable option; the cycle ends at day 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PrefsStore::DeleteKey(DailyRewardController::kSaveKey);
        // Cleared for each case, so a matching message can only come from this case's table.
        game_->log.Clear();
        Start(c.rows);
        ASSERT_EQ(streak->Days().size(), c.days);
        EXPECT_TRUE(game_->log.Contains(c.logged, platform::LogLevel::Error));
        if (c.days == 0) {
            EXPECT_FALSE(streak->HasActiveReward());
            // With no days, every one of these calls has to be harmless, including a tick two days
            // ahead that would otherwise pass a boundary.
            streak->AdvanceDay();
            streak->Tick(now + 2 * kDay);
            streak->Save();
            EXPECT_FALSE(game::PrefsStore::HasKey(DailyRewardController::kSaveKey)) << "nothing stored";
        } else {
            EXPECT_EQ(streak->Days()[0].Status, S::Active);
            EXPECT_EQ(streak->Days()[0].Options.size(), 1u);
        }
    }
    // The errors were provoked on purpose; none of them should remain in the log when TearDown
    // runs.
    game_->log.Clear();
}

TEST_F(DailyRewardControllerTest, ASavedCycleTheTableNoLongerFitsIsRebuiltOrRedrawn) {
    struct Case {
        const char* name;
        const char* saved;
        std::vector<RewardStatus> after;
        bool rebuilt;
    };
    // Saved the same collect day as the start, so only a day open before stays open.
    const std::string last = std::to_string(kMidnight);
    // 20:00 on the day of the start, ten hours after now, so no boundary has passed and the saved
    // statuses are not advanced by time.
    const std::string next = std::to_string(kMidnight + 20 * kHour);
    auto save = [&](const std::string& days) {
        return "{\"RewardDays\": [" + days + "], \"NextDayUpdated\": " + next +
               ", \"IsWindowTutorialComplete\": false, \"IsMapTutorialComplete\": false, \"LastCollectDate\": " + last + "}";
    };
    auto day = [](int id, int option, int status, bool up = false) {
        return "{\"Status\": " + std::to_string(status) + ", \"Id\": " + std::to_string(id) +
               ", \"RewardID\": " + std::to_string(option) + ", \"IsUpgraded\": " + (up ? "true" : "false") + "}";
    };
    // Five records for a table of three days: ids 3 and 4 have no day, so the cycle begins again
    // with day 1 open, although day 1 was saved with another status.
    const std::string five = save(day(0, 1, 3) + "," + day(1, 3, 1) + "," + day(2, 4, 0) + "," + day(3, 9, 0) + "," + day(4, 9, 0));
    // The number of days fits, but option 99 is gone from day 1. Only the draw is replaced; the
    // open status and the upgrade mark stay.
    const std::string lost = save(day(0, 99, 1, true) + "," + day(1, 3, 0) + "," + day(2, 4, 0));
    // The cases keep bare pointers into five and lost, so both strings have to outlive the loop.
    const Case cases[] = {
        {"records beyond the table", five.c_str(), {S::Active, S::Disabled, S::Disabled}, true},
        {"an option the table lost", lost.c_str(), {S::Active, S::Disabled, S::Disabled}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_->log.Clear();
        game::PrefsStore::SetString(DailyRewardController::kSaveKey, c.saved);
        Start();
        EXPECT_EQ(Statuses(), c.after);
        EXPECT_EQ(streak->State().RewardDays.size(), 3u);
        EXPECT_EQ(game_->log.Contains("the days it lacks are dropped and the cycle is rebuilt", platform::LogLevel::Warning),
                  c.rebuilt);
        if (!c.rebuilt) {
            const std::int32_t drawn = streak->State().RewardDays[0].RewardID;
            EXPECT_TRUE(drawn == 1 || drawn == 2) << "a new draw among day 1's options";
            // Improved counts are 20 for option 1 and 22 for option 2; a lost upgrade mark would
            // show as 10 or 11.
            EXPECT_EQ(streak->Days()[0].Reward.Count, drawn == 1 ? 20 : 22) << "still upgraded";
        }
    }
    game_->log.Clear();
}

TEST_F(DailyRewardControllerTest, AnItemTheBagCannotTakeGoesToTheMail) {
    auto mailed = [] {
        std::int64_t count = 0;
        for (const game::MailEntityPtr& gift : game::hud::CoreController<game::MailController>()->GetEntities())
            if (gift->Record().Id() == 16) count += gift->Record().Count();
        return count;
    };
    // Measured as a difference, so mail already present in the home does not disturb the result.
    const std::int64_t before = mailed();
    Start({{1, 1, "bandage", 100000, "bandage", 200000}});
    ASSERT_TRUE(Claim());
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), "claimed 1 bandage mail"), log.events.end());
    // The whole 100000 arrives by mail: a reward that does not fit is not split between bag and
    // mail.
    EXPECT_EQ(mailed() - before, 100000);
}

TEST_F(DailyRewardControllerTest, APremiumPlayerGetsTheImprovedRewardAtOpeningAndAcrossRestarts) {
    // The account sits on its own object because Restart destroys the host, and the premium state
    // has to survive that.
    platform::GameObject& side = platform::GameObject::Create("PremiumUnderTest");
    auto& account = side.AddComponent<game::PremiumAccountStandIn>();
    // Start makes a new host and controller each time, so the upgrader has to be attached again
    // after a restart. It is given its account and controller before it subscribes.
    auto attach = [&] {
        auto& upgrader = host->AddComponent<game::DailyRewardPremiumUpgrader>();
        upgrader.Use(&account, streak);
        upgrader.Subscribe();
        upgrader.Initialize();
    };
    Start();
    attach();
    EXPECT_EQ(streak->Days()[0].Reward.Count, streak->Days()[0].Rewards[0].Count) << "no premium, no upgrade";
    account.Set(true, 0, 0);
    EXPECT_EQ(streak->Days()[0].Reward.Count, streak->Days()[0].UpgradedReward->Count) << "premium bought while open";
    EXPECT_TRUE(streak->State().RewardDays[0].IsUpgraded);
    Restart();
    // Checked before an upgrader is attached to the new host, so the improved count can only come
    // from the saved mark.
    EXPECT_EQ(streak->Days()[0].Reward.Count, streak->Days()[0].UpgradedReward->Count) << "kept across a restart";
    attach();
    ASSERT_TRUE(Claim());
    EXPECT_EQ(log.events.back(), "claimed 1 gold");
    now += kDay + 1000;
    streak->Tick(now);
    EXPECT_EQ(streak->Days()[1].Status, S::Active);
    // Day 2 has a single option, so no draw is involved: 2 bandages normally, 4 improved.
    EXPECT_EQ(streak->Days()[1].Reward.Count, 4) << "a day opening for a premium player opens improved";
    platform::Destroy(side);
}

// The shipped cycle: seven days of two or three options whose improved reward
// is more of the same, and the game core's tick finding its boundary.
TEST_F(DailyRewardControllerTest, TheShippedCycleHasItsSevenDaysAndTheCoreTicksIt) {
    // The home's own controller, not the one Start makes; Start is not called in this test, so
    // host stays null.
    auto* shipped = game::hud::CoreController<DailyRewardController>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->Days().size(), 7u);
    for (const auto& day : shipped->Days()) {
        SCOPED_TRACE(day.Index);
        EXPECT_GE(day.Options.size(), 2u);
        EXPECT_LE(day.Options.size(), 3u);
        for (const auto& option : day.Options) {
            EXPECT_NE(option.Reward.Item, nullptr);
            EXPECT_EQ(option.UpgradeReward.ItemId, option.Reward.ItemId);
            EXPECT_GT(option.UpgradeReward.Count, option.Reward.Count);
        }
    }
    EXPECT_EQ(shipped->Days()[0].Status, S::Active);
    const std::int64_t boundary = shipped->State().NextDayUpdated;
    // Moves the shipped controller's clock one second past its boundary. The value is captured by
    // copy, so the clock stays fixed there while the frames run.
    shipped->SetClock([boundary] { return boundary + 1000; });
    // Three frames give the core several chances to tick, so a repeated announcement would show up
    // in the log.
    game_->Engine().StepFrames(3);
    EXPECT_EQ(log.events, (std::vector<std::string>{"appeared"})) << "the core's tick found the boundary, once";

    bus->Publish(game::LocationChangedEvent("HomeLocation", "Level02"));
    EXPECT_EQ(shipped->PreviousLocation(), "HomeLocation");
    EXPECT_EQ(shipped->SceneName(), "Level02");
}

}  // namespace
}  // namespace dailyrewardcycletest
