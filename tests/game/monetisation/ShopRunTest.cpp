// The shipped game's shop: the start scene registers the shop model, the
// purchase controller with its three behaviours, the cooldowns and the
// promotions over the shipped tables without a logged error; a coin, a
// real-money and an ad lot bought in one run are found again, with their
// counts, times and sold-out state, by the next run over the same data folder,
// and a purchase followed by a save point survives a kill.
#include <gtest/gtest.h>

#include <set>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/RewardProvider.h"
#include "game/map/travel/IShopOpener.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/CooldownController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopController.h"
#include "tests/game/monetisation/RecordingShopView.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace shoptest {
namespace {

constexpr std::int32_t kCoinLot = 20;  // Transport, 100 coins, limit 1
constexpr std::int32_t kStoreLot = 6;  // Equipment, backpack_offer, limit 1
constexpr std::int32_t kAdLot = 12;    // Medicines, ShopLotReserved_2, limit 1, a day's cooldown

game::PurchaseController* Purchases() {
    auto* root = game::GameBootstrap::Instance();
    return root ? root->GetControllersManager()->Get<game::PurchaseController>() : nullptr;
}

const game::LotData& Entry(std::int32_t lot) { return Purchases()->GetLot(lot)->Data(); }

void ExpectShippedTables(const game::PurchaseLotsModel& lots, const game::RewardProvider& rewards) {
    EXPECT_EQ(lots.Lots().size(), 36u);  // lot 32 sells the medic's case, 501 and 502 premium, 101 and 155 the death screen's and the coin counter's
    EXPECT_EQ(lots.Options().size(), 41u);  // option 940 is lot 22's third
    EXPECT_EQ(lots.Categories().size(), 7u);
    std::set<game::CurrencyType> currencies;
    std::set<std::int32_t> limits;
    std::set<std::string> placements;
    for (const auto& [id, lot] : lots.Lots()) {
        SCOPED_TRACE(id);
        currencies.insert(lot.Currency);
        limits.insert(lot.PurchaseLimit);
        EXPECT_FALSE(rewards.GetRewardItems(lot.RewardId).empty()) << "the lot's reward has items";
        for (std::int32_t option : lots.OptionIds(id)) {
            const game::PurchaseOptionConfig& row = lots.GetOption(option);
            if (row.GiftRewardId != 0) {
                EXPECT_FALSE(rewards.GetRewardItems(row.GiftRewardId).empty());
            }
            if (lot.Currency == game::CurrencyType::Ads) placements.insert(row.AdsPlacement);
            if (lot.Currency == game::CurrencyType::Real) {
                EXPECT_FALSE(row.BundleId.empty());
            }
            if (lot.Currency == game::CurrencyType::Gold) {
                EXPECT_GT(row.HardPrice, 0);
            }
        }
        if (lot.Currency != game::CurrencyType::Free) {
                EXPECT_FALSE(lots.OptionIds(id).empty());
            }
    }
    EXPECT_EQ(currencies.size(), 4u);
    EXPECT_EQ(limits, (std::set<std::int32_t>{-1, 1, 3}));
    EXPECT_EQ(placements, (std::set<std::string>{"ShopLotReserved_1", "ShopLotReserved_2", "ShopLotReserved_3"}));
    EXPECT_EQ(lots.FindLot(kAdLot)->Cooldown, platform::TimeSpan(1, 0, 0, 0));
}

TEST(ShopRun, ACoinAStoreAndAnAdLotBoughtInOneRunAreSoldOutInTheNext) {
    platform::testing::TemporaryFolder data;
    platform::DateTime coinTime, storeTime, adTime;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        auto* root = game::GameBootstrap::Instance();
        game::PurchaseController* purchases = Purchases();
        ASSERT_NE(purchases, nullptr);
        for (auto currency : {game::CurrencyType::Real, game::CurrencyType::Ads, game::CurrencyType::Gold})
            EXPECT_NE(purchases->Behaviour(currency), nullptr) << game::CurrencyName(currency);
        EXPECT_EQ(purchases->Behaviour(game::CurrencyType::Free), nullptr);
        auto* controllers = root->GetControllersManager();
        EXPECT_NE(controllers->Get<game::CooldownController>(), nullptr);
        EXPECT_NE(controllers->Get<game::PromotionController>(), nullptr);
        const auto* promos = platform::FindObjectOfType<game::PromoModel>();
        ASSERT_NE(promos, nullptr);
        EXPECT_EQ(promos->PromoConfigs().size(), 3u);
        const auto* lots = platform::FindObjectOfType<game::PurchaseLotsModel>();
        const auto* rewards = root->GetModelManager()->Get<game::RewardProvider>();
        ASSERT_NE(lots, nullptr);
        ASSERT_NE(rewards, nullptr);
        ExpectShippedTables(*lots, *rewards);

        // The coin counter's shop button reaches the shop.
        ASSERT_NE(game::ShopController::Instance(), nullptr);
        shoptest::BoundShopView window;
        game::GameManager::Instance()->Currency().OpenGoldShop();
        EXPECT_EQ(window.calls.back(), "lot 155");
        // So does the world map, when fuel or gold for a trip is short.
        game::OpenShopAtCategory(controllers, "Energy", "ShopRun");
        EXPECT_EQ(window.calls.back(), "category Energy");

        auto& currency = game::GameManager::Instance()->Currency();
        currency.AddGold(100 - currency.Gold(), "Test");
        purchases->Purchase(kCoinLot, 15);
        EXPECT_EQ(currency.Gold(), 0);
        purchases->Purchase(kStoreLot, 6);
        purchases->Purchase(kAdLot, 12);
        ASSERT_TRUE(run.Engine().RunUntil([] { return Entry(kStoreLot).PurchaseCount == 1 && Entry(kAdLot).PurchaseCount == 1; },
                                          300));
        coinTime = Entry(kCoinLot).LastPurchaseTime;
        storeTime = Entry(kStoreLot).LastPurchaseTime;
        adTime = Entry(kAdLot).LastPurchaseTime;
        // Each stamped when its purchase completed; the store and the ad answer in
        // their own time, so their order is not fixed.
        for (const platform::DateTime& time : {coinTime, storeTime, adTime}) EXPECT_GT(time, platform::DateTime());
        run.Engine().Quit();
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    game::PurchaseController* purchases = Purchases();
    ASSERT_NE(purchases, nullptr);
    const std::pair<std::int32_t, platform::DateTime> bought[] = {{kCoinLot, coinTime}, {kStoreLot, storeTime}, {kAdLot, adTime}};
    for (const auto& [lot, time] : bought) {
        SCOPED_TRACE(lot);
        EXPECT_EQ(Entry(lot).PurchaseCount, 1);
        EXPECT_EQ(Entry(lot).LastPurchaseTime, time);
        EXPECT_FALSE(purchases->IsAvailable(lot)) << "sold out";
    }
    EXPECT_TRUE(purchases->IsAvailable(21)) << "locked on the coin lot, which is sold out";
    EXPECT_EQ(Entry(13).PurchaseCount, 0);
    gametest::ExpectNoErrors(next.log);
}

// In the child: start, buy the coin lot, pass a save point, report, wait for the kill.
[[noreturn]] void BuyAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        if (game.StartUp(true) && Purchases()) {
            auto& currency = game::GameManager::Instance()->Currency();
            currency.AddGold(100, "Test");
            Purchases()->Purchase(kCoinLot, 15);
            game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
            if (Entry(kCoinLot).PurchaseCount == 1) report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(ShopRun, APurchaseAndASavePointSurviveAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int reportFd) { BuyAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not buy the lot";
    ASSERT_TRUE(child.killed);
    gametest::BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    ASSERT_NE(Purchases(), nullptr);
    EXPECT_EQ(Entry(kCoinLot).PurchaseCount, 1);
    EXPECT_GT(Entry(kCoinLot).LastPurchaseTime, platform::DateTime());
    EXPECT_FALSE(Purchases()->IsAvailable(kCoinLot));
    gametest::ExpectNoErrors(next.log);
}

} // namespace
} // namespace shoptest
