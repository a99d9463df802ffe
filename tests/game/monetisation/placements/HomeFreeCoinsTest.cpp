// The free-coins button on the shipped home HUD: hidden at start, shown after
// its placement's delay; a tap plays the development ad, adds 50 coins and
// turns the button into its countdown, and the ad's notice lets input through
// again. A game killed with SIGKILL right after
// the reward keeps the placement's last time and starts on the countdown.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/hud/placements/AdvertisementNotifyUIController.h"
#include "screens/hud/placements/PlacementButtonView.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace freecoinstest {
namespace {

constexpr std::int32_t kFreeCoinsButton = 1;

game::hud::PlacementButtonView* FreeCoins() {
    for (auto* view : platform::FindObjectsOfType<game::hud::PlacementButtonView>(true))
        if (view->idPlacementButton == kFreeCoinsButton) return view;
    return nullptr;
}

bool Shown(const game::hud::PlacementButtonView* view) { return view && view->GetGameObject().ActiveInHierarchy(); }

std::int32_t Gold() { return game::GameManager::Instance()->Currency().Gold(); }

// Waits out the button's delay, taps it and waits for the coins; false when any step fails.
bool TakeFreeCoins(gametest::BootedGame& game, std::int32_t& before) {
    if (!game.Engine().RunUntil([] { return Shown(FreeCoins()); }, 300)) return false;
    before = Gold();
    platform::BaseEventData submit;
    FreeCoins()->GetGameObject().GetComponent<platform::Button>()->OnSubmit(submit);
    return game.Engine().RunUntil([before] { return Gold() == before + 50; }, 300);
}

class HomeFreeCoinsTest : public gametest::ShippedHome {};

TEST_F(HomeFreeCoinsTest, AppearsAfterItsDelayPaysFiftyCoinsAndCountsDown) {
    ASSERT_NE(FreeCoins(), nullptr);
    EXPECT_FALSE(Shown(FreeCoins())) << "hidden until its delay has passed";
    std::int32_t before = 0;
    ASSERT_TRUE(TakeFreeCoins(*game_, before));
    game_->Engine().StepFrames(45);
    EXPECT_EQ(Gold(), before + 50) << "one ad, one payment";
    EXPECT_TRUE(Shown(FreeCoins()));
    EXPECT_TRUE(FreeCoins()->IsTimerMode()) << "the countdown of the cooldown";
    EXPECT_TRUE(game_->log.Contains("PlacementFreeCoins"));
    // The ad's notice is kept from the start scene and lets input through once the ad is over.
    const auto* notice = platform::FindObjectOfType<game::hud::AdvertisementNotifyUIController>(true);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->countdownGroup.Get(), nullptr);
    EXPECT_FALSE(notice->countdownGroup.Get()->blocksRaycasts);
}

[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        std::int32_t before = 0;
        report = !gametest::ReachHome(game) ? 'B' : TakeFreeCoins(game, before) ? 'R' : 'T';
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(FreeCoinsKillTest, KilledRightAfterTheRewardKeepsTheCooldown) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { ChildBody(data.Path(), fd); });
    // B: never home; T: no coins from the tap.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    game::PlacementAdsController* controller = game::PlacementAdsController::Current();
    ASSERT_NE(controller, nullptr);
    const game::AdsPlacementEntity* coins = controller->GetModel()->FindPlacement(game::PlacementType::PlacementFreeCoins);
    ASSERT_NE(coins, nullptr);
    EXPECT_GT(coins->LastTime, 0) << "the reward's time survived the kill";
    ASSERT_TRUE(game.Engine().RunUntil([] { return Shown(FreeCoins()); }, 300));
    EXPECT_TRUE(FreeCoins()->IsTimerMode());
    gametest::ExpectNoErrors(game.log);
}

// The shop's ads-off reward (reward 41) turns the ads off: a tap pays at once,
// with no ad. A restart keeps both the flag and the cooldown that tap started.
TEST(FreeCoinsAdsOffTest, AdsOffRewardPaysAtOnceAndARestartKeepsItAndTheCooldown) {
    platform::testing::TemporaryFolder data;
    std::int64_t paidAt = 0;
    {
        gametest::BootedGame game(data.Path());
        ASSERT_TRUE(gametest::ReachHome(game));
        framework::EventManager* bus = framework::ArchitectureCore::Instance()->GetEventManager();
        ASSERT_NE(bus, nullptr);
        bus->Publish(game::RewardEvent(41, 1, "Test"));
        auto* rewards = platform::FindObjectOfType<game::PlacementRewardController>(true);
        ASSERT_NE(rewards, nullptr);
        ASSERT_TRUE(rewards->IsDisabledAd());
        ASSERT_TRUE(game.Engine().RunUntil([] { return Shown(FreeCoins()); }, 300));
        const std::int32_t before = Gold();
        platform::BaseEventData submit;
        FreeCoins()->GetGameObject().GetComponent<platform::Button>()->OnSubmit(submit);
        EXPECT_EQ(Gold(), before + 50) << "paid in the tap's frame, no ad shown";
        paidAt = game::PlacementAdsController::Current()
                     ->GetModel()
                     ->FindPlacement(game::PlacementType::PlacementFreeCoins)
                     ->LastTime;
        EXPECT_GT(paidAt, 0);
        gametest::ExpectNoErrors(game.log);
    }
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    auto* rewards = platform::FindObjectOfType<game::PlacementRewardController>(true);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->IsDisabledAd());
    EXPECT_EQ(game::PlacementAdsController::Current()
                  ->GetModel()
                  ->FindPlacement(game::PlacementType::PlacementFreeCoins)
                  ->LastTime,
              paidAt);
    ASSERT_TRUE(game.Engine().RunUntil([] { return Shown(FreeCoins()); }, 300));
    EXPECT_TRUE(FreeCoins()->IsTimerMode());
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
}  // namespace freecoinstest
