// The shipped game buys the premium day from the development store: premium
// starts (logged), the next experience gain is a fifth higher, the first
// purchase pays the starter bundle once, and a restart or a kill after a save
// point keeps both.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/IPremiumAccount.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace premiumtest {
namespace {

constexpr std::int32_t kDayLot = 501;   // premium_day, limit 1
constexpr std::int32_t kWeekLot = 502;  // premium_week
// Compared with the rise in gold around the purchase of the day, so that purchase itself must not
// change the gold in any other way.
constexpr std::int32_t kBundleGold = 150;

// Null when no game is booted, so a test can assert on the result.
template <class T>
T* Controller() {
    auto* root = game::GameBootstrap::Instance();
    return root ? root->GetControllersManager()->Get<T>() : nullptr;
}

// Dereferences the controller and the lot unchecked, so call it only while a booted game is
// running.
std::int32_t Bought(std::int32_t lot) { return Controller<game::PurchaseController>()->GetLot(lot)->Data().PurchaseCount; }

// The experience one grant of 10 adds now.
std::int32_t GainOf10() {
    // The gain is real and stays on the player, so each call raises the experience. Taking the
    // difference makes the result independent of that: 10 without premium, 12 with its 20 percent.
    auto& experience = game::GameManager::Instance()->Experience();
    const std::int32_t before = experience.Experience();
    experience.AddExperience(10);
    return experience.Experience() - before;
}

// What a purchase left behind, kept as plain values so that it can outlive the game it was read
// from.
struct DayBought {
    platform::DateTime end;
    std::int32_t gold = 0;
};

// Buys the premium day and waits for it; the end and the gold after.
DayBought BuyTheDay(gametest::BootedGame& run, std::int32_t& goldBefore) {
    auto& currency = game::GameManager::Instance()->Currency();
    // Read before the purchase starts, since the bundle may be paid at any point during the wait.
    goldBefore = currency.Gold();
    Controller<game::PurchaseController>()->Purchase(kDayLot, kDayLot);
    auto* account = Controller<game::PremiumAccountController>();
    // The purchase does not finish within the call, so the game runs until both the lot is counted
    // and premium is on, or the limit is reached. A timeout is only an EXPECT, and the values are
    // still read and returned.
    const bool started = run.Engine().RunUntil([&] { return Bought(kDayLot) == 1 && account->IsPremiumActive(); }, 300);
    EXPECT_TRUE(started) << "the premium day did not arrive";
    return {account->EndTime(), currency.Gold()};
}

TEST(PremiumRun, ThePremiumDayFromTheStoreStartsPremiumAndPaysTheFirstPurchaseBundleOnce) {
    platform::testing::TemporaryFolder data;
    // Declared outside the block because the second game is compared with it after the first one
    // is gone.
    DayBought first;
    {
        // The block ends the first game before the second opens the same folder, so whatever the
        // second one knows comes from the saved data.
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        auto* account = Controller<game::PremiumAccountController>();
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(game::GameManager::Instance()->PremiumAccount(), account);
        EXPECT_EQ(account->PremiumLotId(), kDayLot);
        EXPECT_FALSE(account->IsPremiumActive());
        EXPECT_EQ(GainOf10(), 10);
        std::int32_t goldBefore = 0;
        first = BuyTheDay(run, goldBefore);
        EXPECT_TRUE(run.log.Contains("Premium started: 1440 minutes"));
        EXPECT_EQ(GainOf10(), 12);
        EXPECT_EQ(first.gold - goldBefore, kBundleGold) << "the starter bundle's gold";
        EXPECT_TRUE(Controller<game::PurchaseRewardController>()->GetModel()->IsRewarded());
        // A second store purchase extends the premium and pays no second bundle.
        Controller<game::PurchaseController>()->Purchase(kWeekLot, kWeekLot);
        ASSERT_TRUE(run.Engine().RunUntil([] { return Bought(kWeekLot) == 1; }, 300));
        // The wait above ends when the lot is counted; one more frame lets the extension land
        // before the end is read.
        run.Engine().Step();
        // The week is added to the running end, so the premium now lasts 1 + 7 days from its
        // start.
        EXPECT_EQ(account->EndTime(), first.end.AddDays(7));
        EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), first.gold);
        // Takes the extended end over, as this is the one the restarted game must show.
        first.end = account->EndTime();
        run.Engine().Quit();
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    next.Engine().Step(3);
    auto* account = Controller<game::PremiumAccountController>();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->IsPremiumActive());
    EXPECT_EQ(account->EndTime(), first.end);
    EXPECT_EQ(GainOf10(), 12);
    EXPECT_TRUE(Controller<game::PurchaseRewardController>()->GetModel()->IsRewarded());
    // Equal gold means the restart neither lost the bundle nor paid it again.
    EXPECT_EQ(game::GameManager::Instance()->Currency().Gold(), first.gold);
    gametest::ExpectNoErrors(next.log);
}

// In the child: buy the premium day, pass a save point, report, wait for the kill.
[[noreturn]] void BuyAndWait(const std::filesystem::path& dataDir, int reportFd) {
    // The pessimistic answer stands unless every step below succeeds, so a failed start, a missing
    // account or the wrong gold is reported as well.
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (game.StartUp(true) && Controller<game::PremiumAccountController>()) {
            std::int32_t goldBefore = 0;
            const DayBought bought = BuyTheDay(game, goldBefore);
            // Published after the purchase has arrived, so the save includes both the premium and
            // the bundle.
            game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
            if (bought.gold - goldBefore == kBundleGold) report = 'R';
        }
        // Called inside the block while the game is still alive: the kill must hit a running game,
        // with no orderly quit to write the data a second time.
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(PremiumRun, PremiumAndTheBundleSurviveAKillAfterASavePoint) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int reportFd) { BuyAndWait(data.Path(), reportFd); });
    // The report is checked first, because a child that did not get its purchase would make the
    // checks after the restart meaningless.
    ASSERT_EQ(child.report, 'R') << "the child did not get premium and the bundle";
    ASSERT_TRUE(child.killed);
    // Opens the folder the child wrote to, only once the child is dead.
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    next.Engine().Step(3);
    EXPECT_TRUE(Controller<game::PremiumAccountController>()->IsPremiumActive());
    EXPECT_TRUE(Controller<game::PurchaseRewardController>()->GetModel()->IsRewarded());
    EXPECT_EQ(Bought(kDayLot), 1);
    EXPECT_EQ(GainOf10(), 12);
    gametest::ExpectNoErrors(next.log);
}

} // namespace
} // namespace premiumtest
