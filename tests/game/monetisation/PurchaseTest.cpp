// Purchases in each currency: the order of the grants, coins short by one, an
// ad purchase while one is pending and after it failed, ads of other
// placements, a Free lot, store failures, the limit with store purchases
// still running, prices, and a promotion's product.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Errors.h"
#include "tests/game/monetisation/ShopWorld.h"

namespace shoptest {

// Buys lots through Purchase with a lot id and an option id, and compares what the shop then asked
// of the store, the ads, the view and the reward recorder. SetUp makes the game manager, each test
// starts the shop itself, and most empty the recorder before buying so that start-up lines do not
// mix in. Store and ad answers are scripted, and can be held back to look at the state between a
// purchase and its result. SelectionRecorder is a bus listener that writes tab and lot selections
// into one list, which keeps their order visible.
class SelectionRecorder : public platform::Object {
    HF_TYPE_BODY(SelectionRecorder)
public:
    std::vector<std::string> tabs;
    void OnTab(const game::TabSelectEvent& e) { tabs.push_back(e.Tab); }
    // The prefix tells a lot selection from a tab name in the shared list.
    void OnLot(const game::LotSelectEvent& e) { tabs.push_back("lot " + std::to_string(e.Lot)); }
};
HF_TYPE(SelectionRecorder, "Tests.Game.Shop.SelectionRecorder", HF_BASES(platform::Object))

namespace {

using services::AdsResult;
using Heard = std::vector<std::string>;


// Starting the shop is left to the tests, because some pass their own tables or must announce
// expected errors first.
class Purchases : public ShopWorld {
protected:
    void SetUp() override {
        manager = StartGameManager();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the manager without checking it.
        ASSERT_NE(manager, nullptr);
    }
    // Spends the whole balance and adds the value, so the result is exact whatever was there
    // before.
    void SetGold(std::int32_t value) {
        auto& currency = manager->Currency();
        currency.SpendGold(currency.Gold(), "Test");
        currency.AddGold(value, "Test");
    }
    game::GameManager* manager = nullptr;
};

TEST_F(Purchases, EachCurrencyAsksForItsGrantsInItsOwnOrder) {
    StartShop();
    recorder.Take();
    struct Case {
        const char* what;
        std::int32_t lot;
        std::int32_t option;
        // What still has to happen after Purchase returns. Store and coin purchases finish inside
        // the call here, while an ad pays once it has been answered.
        std::function<void()> pay;
        Heard heard;
    };
    // The ad case buys option 4, but the amount in its reward line is that of option 3, the lot's
    // first. The cases run in one shop and share its state, yet each uses its own lot, so each
    // count is 1.
    const Case cases[] = {
        {"store: gift, reward, count, no-payment days", 1, 1, [] {},
         {"reward 900x1 Shop/Gift", "reward 101x2 Shop/Purchase", "count 1 1", "days 0"}},
        {"coins: reward, gift, count", 2, 2, [] {},
         {"reward 102x3 Shop/Purchase", "reward 901x1 Shop/Gift", "count 2 1"}},
        {"ad: the first option's amount, no gift", 3, 4, [this] { scriptedAds.Answer(0, AdsResult::Finished); },
         {"reward 103x4 Shop/Purchase", "count 3 1"}},
    };
    // Exactly the price of lot 2, so the balance must end at 0.
    SetGold(100);
    for (const Case& c : cases) {
        purchases->Purchase(c.lot, c.option);
        c.pay();
        EXPECT_EQ(recorder.Take(), c.heard) << c.what;
    }
    EXPECT_EQ(manager->Currency().Gold(), 0);
    // Only the first case may reach the store; coins and ads pay without it.
    EXPECT_EQ(store.asked, Heard{"bundle1"});
    ASSERT_EQ(scriptedAds.requests.size(), 1u);
    EXPECT_EQ(scriptedAds.requests[0].placementId, "RewardShopLot");
    EXPECT_EQ(lots->ShopItemDatas().at(1).LastPurchaseTime, now);
    EXPECT_TRUE(log.Errors().empty());
}

// Before the trusted time answers, the clock reads the zero date: a purchase
// then would be dated at it and its limit reset at once, so none is made.
TEST_F(Purchases, NothingIsBoughtBeforeTheTrustedTimeAnswers) {
    StartShop();
    recorder.Take();
    // Enough for lot 2, so a refusal below can only come from the missing time and not from the
    // balance.
    SetGold(100);
    now = platform::DateTime();
    purchases->Purchase(2, 2);
    purchases->Purchase(1, 1);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(manager->Currency().Gold(), 100);
    EXPECT_TRUE(store.asked.empty());
    const auto entries = log.Entries();
    // The whole message is compared and must occur exactly once for the one attempt on lot 2.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& entry) {
                                return entry.message == "[Shop] Lot 2 cannot be bought before the time service knows the time";
                            }),
              1);
    // The same purchase goes through once the clock has a real date, so the refusal leaves nothing
    // behind.
    now = At(1, 10);
    purchases->Purchase(2, 2);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(lots->ShopItemDatas().at(2).LastPurchaseTime, now);
}

TEST_F(Purchases, CoinsOneShortOpenTheCoinsTabAndGrantNothing) {
    StartShop();
    recorder.Take();
    // The price is 100. With 99 the shop sends the player to the coins tab and leaves the balance
    // alone; with exactly 100 the purchase succeeds.
    SetGold(99);
    purchases->Purchase(2, 2);
    EXPECT_EQ(shopView.calls, Heard{"category Coins"});
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(manager->Currency().Gold(), 99);
    SetGold(100);
    purchases->Purchase(2, 2);
    EXPECT_EQ(manager->Currency().Gold(), 0);
    EXPECT_EQ(Count(2), 1);
    // The calls are not cleared in between, so a size of 1 shows that the successful purchase
    // opened no tab.
    EXPECT_EQ(shopView.calls.size(), 1u);
}

TEST_F(Purchases, OneAdAtATimeAndAFailedAdFreesTheNext) {
    StartShop();
    recorder.Take();
    purchases->Purchase(3, 3);
    purchases->Purchase(3, 3);
    // Lot 7 is a different ad lot and is ignored too: the pending place is shared by the ad lots,
    // not kept per lot.
    purchases->Purchase(7, 8);
    EXPECT_EQ(scriptedAds.requests.size(), 1u) << "ignored while one is pending";
    // Requests are numbered in the order they were made: 0 fails, 1 is skipped and 2 finishes.
    // Each answer must clear the pending lot, or the next purchase would make no request.
    scriptedAds.Answer(0, AdsResult::Failed);
    EXPECT_FALSE(adsBehaviour->PendingLot());
    EXPECT_TRUE(recorder.Take().empty());
    purchases->Purchase(3, 3);
    ASSERT_EQ(scriptedAds.requests.size(), 2u);
    scriptedAds.Answer(1, AdsResult::Skipped);
    EXPECT_FALSE(adsBehaviour->PendingLot()) << "a skipped ad pays nothing";
    purchases->Purchase(3, 3);
    scriptedAds.Answer(2, AdsResult::Finished);
    EXPECT_EQ(recorder.Take(), (Heard{"reward 103x4 Shop/Purchase", "count 3 1"}));
}

TEST_F(Purchases, APendingAdLotHearsOnlyItsOwnPlacement) {
    StartShop();
    recorder.Take();
    purchases->Purchase(3, 3);  // ShopLotReserved_1
    ASSERT_EQ(adsBehaviour->PendingLot(), 3);
    // The reward name is the same as for lot 3's ad; only the placement differs, so the reward
    // name alone must not decide.
    Bus().Publish(game::AdsCallback("RewardShopLot", "Failed", false, false, "ShopLotReserved_2"));
    EXPECT_EQ(adsBehaviour->PendingLot(), 3) << "another placement's failed ad";
    Bus().Publish(game::SuccessShopRewardEvent(2));
    EXPECT_EQ(adsBehaviour->PendingLot(), 3) << "another placement's reward";
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(Count(3), 0);
    scriptedAds.Answer(0, AdsResult::Finished);
    EXPECT_EQ(recorder.Take(), (Heard{"reward 103x4 Shop/Purchase", "count 3 1"}));
    // This is the number of lot 3's own placement, but the lot has been paid and is no longer
    // pending, so the count stays 1.
    Bus().Publish(game::SuccessShopRewardEvent(1));
    EXPECT_EQ(Count(3), 1) << "nothing pending: a late reward pays nothing";
}

TEST_F(Purchases, AdsOffPayAtOnceAndAMissingPlacementReachesTheCaller) {
    ShopTables shopTables;
    // An option whose placement is not in the ads tables.
    shopTables.options.push_back(Option(20, "", 0, 1, 0, "NoSuchPlacement"));
    shopTables.lots.push_back(Lot(20, CurrencyType::Ads, "20"));
    StartShop(shopTables);
    recorder.Take();
    // With ads off the reward is granted inside Purchase and no ad is requested. The placement is
    // still looked up, which is why lot 20 fails below although no ad would be shown.
    ads->IsDisabled = true;
    purchases->Purchase(7, 8);
    EXPECT_EQ(recorder.Take(), (Heard{"reward 107x1 Shop/Purchase", "count 7 1"}));
    EXPECT_TRUE(scriptedAds.requests.empty());
    try {
        purchases->Purchase(20, 20);
        ADD_FAILURE() << "no error";
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "Can't find ads placement entity NoSuchPlacement");
    }
    // The pending lot must be empty after the error, or it would block later ad purchases.
    EXPECT_FALSE(adsBehaviour->PendingLot());
}

TEST_F(Purchases, AFreeLotAndAnUnknownOptionBuyNothing) {
    ExpectError("Can't find purchase option config");
    ExpectError("The given key '77' was not present");
    StartShop();
    recorder.Take();
    // The Free lot is refused although its option exists, while the next call has a valid lot and
    // an option that does not exist.
    purchases->Purchase(4, 5);
    purchases->Purchase(1, 77);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(store.asked.empty());
    EXPECT_EQ(Count(4), 0);
    EXPECT_TRUE(log.Contains("Can't find purchase option config", platform::LogLevel::Error));
}

TEST_F(Purchases, AFailedStorePurchaseIsLoggedAndChangesNothing) {
    ExpectError("Billing: E:UserCancelled");
    StartShop();
    recorder.Take();
    // One scripted failure, which the store answers within the Purchase call.
    store.outcomes = {false};
    purchases->Purchase(1, 1);
    EXPECT_TRUE(log.Contains("Billing: E:UserCancelled", platform::LogLevel::Error));
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(Count(1), 0);
}

TEST_F(Purchases, StorePurchasesStillRunningNeverPassTheLimit) {
    ExpectError("Billing: E:Declined");
    StartShop();
    store.hold = true;
    // Lot 5 has a limit of 1, and a running store purchase takes up a place in it. The first call
    // makes 0 bought and 1 running, so the second does not reach the store.
    purchases->Purchase(5, 6);
    purchases->Purchase(5, 6);
    EXPECT_EQ(store.asked.size(), 1u) << "the one purchase left is already running";
    // The decline returns the running count to 0 and opens the place again. The answered entry
    // stays in the list, so the next purchase is at index 1.
    store.held[0].SetResult(services::Result(false, "Declined"));
    purchases->Purchase(5, 6);
    ASSERT_EQ(store.asked.size(), 2u) << "a failure frees it";
    purchases->Purchase(5, 6);
    store.held[1].SetResult(services::Result(true, ""));
    EXPECT_EQ(Count(5), 1);
    // Nothing is running any more; now the finished purchase itself fills the limit.
    purchases->Purchase(5, 6);
    EXPECT_EQ(store.asked.size(), 2u);
    EXPECT_EQ(real->RunningPurchases(), 0);
}

TEST_F(Purchases, AStoreAnswerAfterTheShopIsGoneReachesNothing) {
    StartShop();
    store.hold = true;
    purchases->Purchase(1, 1);
    recorder.Take();
    counted.Disconnect();
    // The shop goes while its store purchase is still open. The store keeps its side of the
    // purchase and answers after the Step, and that answer must not lead to a grant.
    platform::Destroy(*shopObject);
    Step();
    store.held[0].SetResult(services::Result(true, ""));
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(Purchases, PricesOfEachCurrencyWithDiscountsAndAFailedRounding) {
    ShopTables shopTables;
    // The store's price is the one after the discount, and the full price is worked back as price
    // / (1 - discount): 1.99 / 0.5 = 3.98.
    shopTables.options.push_back(Option(20, "half", 0, 1, 0, "", 0.5f));
    // 10 / 0.7 is 14.2857, and the expected full price is cut down to 14.2 rather than taken to
    // the nearest 14.3.
    shopTables.options.push_back(Option(21, "seventy", 0, 1, 0, "", 0.3f));
    // A store price of 0 gives 0 / 0.5 = 0, which cannot be rounded either. The error is logged
    // and the price stays 0.
    shopTables.options.push_back(Option(22, "free", 0, 1, 0, "", 0.5f));
    // A whole discount divides by zero: the price cannot be rounded and stays undiscounted.
    shopTables.options.push_back(Option(23, "whole", 0, 1, 0, "", 1.0f));
    shopTables.lots.push_back(Lot(20, CurrencyType::Real, "20"));
    shopTables.lots.push_back(Lot(21, CurrencyType::Real, "21"));
    shopTables.lots.push_back(Lot(22, CurrencyType::Real, "22"));
    shopTables.lots.push_back(Lot(23, CurrencyType::Real, "23"));
    ExpectError("Cant round 0 for purchaseOptionConfig.Id == 22");
    ExpectError("Cant round 2.49 for purchaseOptionConfig.Id == 23");
    StartShop(shopTables);
    store.Price("half", "1.99");
    store.Price("seventy", "10");
    store.Price("free", "0");
    store.Price("whole", "2.49");
    store.Price("bundle1", "4.99", "EUR");
    struct Case {
        std::int32_t lot;
        float price;
        float discounted;
        std::optional<float> discount;
        std::string currency;
    };
    // Without a discount the full price is in Price, DiscountedPrice is 0 and Discount is empty.
    // An ad lot has no price, shown as -1 with a blank currency.
    const Case cases[] = {
        {20, 3.98f, 1.99f, 0.5f, "USD"},
        {21, 14.2f, 10.0f, 0.3f, "USD"},
        {22, 0.0f, 0.0f, 0.5f, "USD"},
        {23, 2.49f, 2.49f, 1.0f, "USD"},
        {1, 4.99f, 0.0f, std::nullopt, "EUR"},
        {2, 100.0f, 0.0f, std::nullopt, game::PurchaseController::kCoinSprite},
        {3, -1.0f, 0.0f, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto info = purchases->GetPriceInfo(c.lot);
        ASSERT_TRUE(info) << c.lot;
        EXPECT_FLOAT_EQ(info->Price, c.price) << c.lot;
        EXPECT_FLOAT_EQ(info->DiscountedPrice, c.discounted) << c.lot;
        EXPECT_EQ(info->Discount, c.discount) << c.lot;
        EXPECT_EQ(info->Currency, c.currency) << c.lot;
    }
    EXPECT_TRUE(log.Contains("Cant round 0 for purchaseOptionConfig.Id == 22", platform::LogLevel::Exception));
    EXPECT_TRUE(log.Contains("Cant round 2.49 for purchaseOptionConfig.Id == 23", platform::LogLevel::Exception));
    EXPECT_FLOAT_EQ(purchases->GetPriceInfo(4)->Price, -1.0f) << "a Free lot has no price";
    // An unknown lot gives no result at all, unlike a known lot without a price, which gives -1.
    EXPECT_FALSE(purchases->GetPriceInfo(99));
}

TEST_F(Purchases, APromotionSellsAnotherProductButACoinLotKeepsItsPrice) {
    ShopTables shopTables;
    game::PromoBalance promo;
    promo.PromoId = 5;
    promo.Ids = "1, 2";
    promo.Discount = 0.25f;
    promo.BundleId = "promo_bundle";
    promo.HardPrice = 50;
    promo.StartTime = At(1, 9);
    promo.ExpiredTime = At(1, 12);
    shopTables.promos = {promo};
    StartShop(shopTables);
    store.Price("promo_bundle", "2.49");
    // The promotion takes effect when a frame is processed, so this has to come before the
    // purchases.
    promotions->Process();
    // Exactly the option's price: had the promotion's 50 been charged, 50 coins would be left.
    SetGold(100);
    purchases->Purchase(1, 1);
    purchases->Purchase(2, 2);
    EXPECT_EQ(store.asked, Heard{"promo_bundle"});
    EXPECT_EQ(manager->Currency().Gold(), 0) << "the option's 100, not the promotion's 50";
    EXPECT_EQ(Count(2), 1);
    const auto storeLot = purchases->GetPriceInfo(1);
    ASSERT_TRUE(storeLot);
    EXPECT_EQ(storeLot->Option.BundleId, "promo_bundle");
    EXPECT_EQ(storeLot->Discount, 0.25f);
    EXPECT_FLOAT_EQ(storeLot->DiscountedPrice, 2.49f);
    // The price info and the purchase differ for a coin lot: the info carries the promotion's 50,
    // while ResolveOption returns the option that is charged, at 100.
    EXPECT_EQ(purchases->GetPriceInfo(2)->Option.HardPrice, 50) << "what the coin lot's view shows";
    const auto resolved = purchases->ResolveOption(*purchases->GetLot(2), 2);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->HardPrice, 100);
}

TEST_F(Purchases, TheCoinCounterOpensTheGoldShopWhileTheShopLives) {
    StartShop();
    manager->Currency().OpenGoldShop();
    EXPECT_EQ(shopView.calls, Heard{"lot 155"});
    platform::Destroy(*shopObject);
    Step();
    // The currency must let go of the shop once it is destroyed. The last call has no expectation
    // of its own; it must simply return with no shop to open.
    EXPECT_EQ(manager->Currency().GoldShop(), nullptr);
    manager->Currency().OpenGoldShop();
}

TEST_F(Purchases, SelectionsArePublishedOnTheBus) {
    StartShop();
    SelectionRecorder tabs;
    Bus().Subscribe<game::TabSelectEvent>(&tabs, &SelectionRecorder::OnTab);
    Bus().Subscribe<game::LotSelectEvent>(&tabs, &SelectionRecorder::OnLot);
    purchases->SelectCategory("Best", true);
    purchases->SelectCategory("Best", true);
    // The flag forces an event for a tab that is already selected. Without it, selecting Best
    // again is dropped, while the change to Coins is published, so five calls give four tab
    // events.
    purchases->SelectCategory("Best", false);
    purchases->SelectCategory("Coins", false);
    purchases->SelectCategory("Coins", true);
    purchases->SelectLot(3);
    EXPECT_EQ(tabs.tabs, (Heard{"Best", "Best", "Coins", "Coins", "lot 3"}));
}

} // namespace
} // namespace shoptest
