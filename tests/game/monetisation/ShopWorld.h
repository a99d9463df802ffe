#pragma once
// Fixtures of the shop's tests: a framework core with the real saved-data
// machinery, a game manager for the coins, and one shop object carrying the
// models, the purchase controller with its three behaviours, the cooldowns,
// the promotions and the ad stand-ins, given a small table of lots. The store
// and the ads answer as each test scripts them; the clock is the test's.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/ApplicationEventHub.h"
#include "game/core/GameControllersHost.h"
#include "game/core/UtcTimeUtils.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "framework/balance/import/TimeSpanJson.h"  // before the JSON records of the placement tables
#include "game/monetisation/placements/PlacementModel.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/placements/PlacementRewardModel.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/AdsPurchaseBehaviour.h"
#include "game/monetisation/shop/CooldownController.h"
#include "game/monetisation/shop/HardValueBehaviour.h"
#include "game/monetisation/shop/HardValuePurchaseController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "game/monetisation/shop/RealBehaviour.h"
#include "game/monetisation/shop/ShopController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/monetisation/shop/ShopStore.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Task.h"
#include "tests/game/GameWorld.h"
#include "tests/game/monetisation/RecordingShopView.h"

namespace shoptest {

using game::CurrencyType;

// A store whose answers a test scripts: each purchase takes the next outcome
// (true: success) or, while `hold` is set, waits for the test to answer it.
class ScriptedStore : public game::IShopStore {
public:
    // GetProduct answers from this map, and an id that was not priced gives no product. Purchase
    // does not consult it.
    std::map<std::string, game::StoreProduct> products;
    // Changes just the answer of IsConnected. It raises no signal, so a test that needs one
    // invokes connectedEvent itself.
    bool connected = true;
    // Taken from the front, one for each purchase that is not held; once empty, purchases succeed.
    std::deque<bool> outcomes;
    bool hold = false;
    // One pending answer for each held purchase, oldest first. The caller's task stays unfinished
    // until the test sets a result here.
    std::deque<platform::TaskCompletionSource<services::Result>> held;
    // Ids in the order of the calls, including held and failed purchases.
    std::vector<std::string> asked;
    platform::Event<> connectedEvent;
    platform::Event<const std::string&, const std::string&> failEvent;

    // The price text is also the start of the display text: "4.99" with the default code shows as
    // "4.99 USD". Pricing an id again replaces its product.
    void Price(const std::string& id, const char* price, std::string code = "USD") {
        products[id] = game::StoreProduct{platform::Decimal::Parse(price), std::string(price) + " " + code, code};
    }
    bool IsConnected() const override { return connected; }
    std::optional<game::StoreProduct> GetProduct(const std::string& id) const override {
        const auto found = products.find(id);
        return found == products.end() ? std::nullopt : std::optional<game::StoreProduct>(found->second);
    }
    platform::Task<services::Result> Purchase(std::string id) override {
        asked.push_back(id);
        // Checked before the outcomes, so a held purchase uses none of them up.
        if (hold) {
            held.emplace_back();
            return held.back().GetTask();
        }
        bool success = true;
        if (!outcomes.empty()) {
            success = outcomes.front();
            outcomes.pop_front();
        }
        // The task is already complete when it is returned. A scripted failure shows only in this
        // result; failEvent is not raised with it.
        return platform::Task<services::Result>::FromResult(
            success ? services::Result(true, "") : services::Result(false, "UserCancelled"));
    }
    platform::Connection ConnectOnConnected(std::function<void()> handler) override {
        return connectedEvent.Connect(std::move(handler));
    }
    platform::Connection ConnectOnFailPurchase(
        std::function<void(const std::string&, const std::string&)> handler) override {
        return failEvent.Connect(std::move(handler));
    }
};

// Ads that end when the test says so.
struct ScriptedAds {
    struct Request {
        std::string placementId;
        game::AdDebugger::ResultCallback done;
    };
    // Answer leaves its request in place, so an index keeps meaning the order in which the ads
    // were asked for.
    std::vector<Request> requests;
    // An index that was never requested throws from at, which fails the test instead of passing
    // quietly.
    void Answer(std::size_t index, services::AdsResult result) { requests.at(index).done(result); }
};

// What the bus and the model said, in order: "reward <id>x<amount> <source>",
// "days <value>", "count <lot> <count>".
class ShopRecorder : public platform::Object {
    HF_TYPE_BODY(ShopRecorder)
public:
    // Bus events and the fixture's purchase counts go into this one list, so a test can check
    // their order against each other.
    std::vector<std::string> heard;
    void OnReward(const game::RewardEvent& e) {
        heard.push_back("reward " + std::to_string(e.RewardId) + "x" + std::to_string(e.Amount) + " " + e.Source);
    }
    void OnDays(const game::DaysNoPaymentsCondition& e) { heard.push_back("days " + std::to_string(e.Value())); }
    // Empties the list as it returns it, so the next check sees only what came afterwards.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};
HF_TYPE(ShopRecorder, "Tests.Game.Shop.ShopRecorder", HF_BASES(platform::Object))

inline game::LotConfig Lot(std::int32_t id, CurrencyType currency, std::string options, std::int32_t limit = -1,
                           std::int32_t reward = 0, std::string locks = "", platform::TimeSpan cooldown = {}) {
    game::LotConfig row;
    row.LotId = id;
    // Must be a name in the categories table, since the model drops a lot whose category it does
    // not know.
    row.Category = "Best";
    row.PurchaseOptions = std::move(options);
    row.PurchaseLimit = limit;
    row.Currency = currency;
    // With reward 0 each lot gets its own reward id, such as 103 for lot 3, so a recorded reward
    // line tells which lot paid it.
    row.RewardId = reward ? reward : 100 + id;
    row.LockOnIDs = std::move(locks);
    row.Cooldown = cooldown;
    return row;
}

inline game::PurchaseOptionConfig Option(std::int32_t id, std::string bundle = "", std::int32_t hardPrice = 0,
                                         std::int32_t amount = 1, std::int32_t gift = 0, std::string ads = "",
                                         float discount = 0.0f) {
    game::PurchaseOptionConfig row;
    row.Id = id;
    row.BundleId = std::move(bundle);
    row.HardPrice = hardPrice;
    row.Amount = amount;
    row.GiftRewardId = gift;
    row.AdsPlacement = std::move(ads);
    row.Discount = discount;
    return row;
}

// 1 Real with a gift; 2 Gold 100 with a gift; 3 Ads with two options; 4 Free;
// 5 Real limit 1; 6 Gold limit 1 with a day's cooldown; 7 Ads on placement 2.
struct ShopTables {
    // From lot 4 on the option id is the lot id plus one: lot 6 uses option 7, which costs 40. Lot
    // 3 takes up two options, 3 and 4.
    std::vector<game::LotConfig> lots{
        Lot(1, CurrencyType::Real, "1"),
        Lot(2, CurrencyType::Gold, "2"),
        Lot(3, CurrencyType::Ads, "3,4", 3),
        Lot(4, CurrencyType::Free, "5"),
        Lot(5, CurrencyType::Real, "6", 1),
        Lot(6, CurrencyType::Gold, "7", 1, 0, "", platform::TimeSpan(1, 0, 0, 0)),
        Lot(7, CurrencyType::Ads, "8", 1),
    };
    // Options 3 and 4 share one placement and differ in amount, 4 against 9, so the amount shows
    // which one was bought. Option 5 belongs to the free lot and needs no price, bundle or
    // placement.
    std::vector<game::PurchaseOptionConfig> options{
        Option(1, "bundle1", 0, 2, 900),        Option(2, "", 100, 3, 901),
        Option(3, "", 0, 4, 0, "ShopLotReserved_1"), Option(4, "", 0, 9, 0, "ShopLotReserved_1"),
        Option(5),                              Option(6, "bundle2", 0, 1),
        Option(7, "", 40, 1),                   Option(8, "", 0, 1, 0, "ShopLotReserved_2"),
    };
    std::vector<game::CategoryConfig> categories{{"Best", 0}, {"Coins", 1}};
    std::vector<game::PromoBalance> promos;
};

class ShopWorld : public gametest::CoreWorld {
protected:
    ShopWorld() {
        // Subscribed before the shop exists, so events raised while it wakes are heard too.
        Bus().Subscribe<game::RewardEvent>(&recorder, &ShopRecorder::OnReward);
        Bus().Subscribe<game::DaysNoPaymentsCondition>(&recorder, &ShopRecorder::OnDays);
    }

    // The shop object woken with the tables and initialised in the next frame.
    void StartShop(ShopTables rows = {}) {
        auto& go = platform::GameObject::Create("Shop");
        go.SetActive(false);
        lots = &go.AddComponent<game::PurchaseLotsModel>();
        promoModel = &go.AddComponent<game::PromoModel>();
        placementTables = &go.AddComponent<game::PlacementModel>();
        go.AddComponent<game::PlacementRewardModel>();
        go.AddComponent<game::GameControllersHost>();
        ads = &go.AddComponent<game::AdDebugger>();
        placements = &go.AddComponent<game::PlacementRewardController>();
        shop = &go.AddComponent<game::ShopController>();
        promotions = &go.AddComponent<game::PromotionController>();
        purchases = &go.AddComponent<game::PurchaseController>();
        cooldowns = &go.AddComponent<game::CooldownController>();
        real = &go.AddComponent<game::RealBehaviour>();
        adsBehaviour = &go.AddComponent<game::AdsPurchaseBehaviour>();
        gold = &go.AddComponent<game::HardValueBehaviour>();
        coins = &go.AddComponent<game::HardValuePurchaseController>();
        lots->InjectBalance(std::move(rows.options));
        lots->InjectBalance(std::move(rows.lots));
        lots->InjectBalance(std::move(rows.categories));
        promoModel->InjectBalance(std::move(rows.promos));
        // The shipped rows of the shop lots' ad placements: lot n pays SuccessShopRewardEvent(n).
        std::vector<game::AdsPlacementConfig> shopLots;
        // Relies on the three reserved placements having consecutive enum values: lot 2 gives
        // ShopLotReserved_1 + 2 - 1, which is ShopLotReserved_2, with the value 2.
        for (std::int32_t lot = 1; lot <= 3; ++lot) {
            game::AdsPlacementConfig row;
            row.TypePlacement = static_cast<game::PlacementType>(
                static_cast<std::int32_t>(game::PlacementType::ShopLotReserved_1) + lot - 1);
            row.AdsId = "RewardShopLot";
            row.PlacementReward = game::PlacementRewardType::RewardShopLot;
            row.Value = lot;
            shopLots.push_back(row);
        }
        placementTables->InjectBalance(std::move(shopLots));
        placements->UsePlacements(placementTables);
        purchases->SetStore(&store);
        promotions->SetStore(&store);
        // The clocks read the field at each call, so a test moves time by assigning to now after
        // the start.
        purchases->SetClock([this] { return now; });
        cooldowns->SetClock([this] { return now; });
        // The request is only stored, so an ad purchase stays open until the test calls Answer
        // with its index.
        ads->SetRequester([this](const std::string& id, game::AdDebugger::ResultCallback done) {
            scriptedAds.requests.push_back({id, std::move(done)});
        });
        go.SetActive(true);
        Step();
        shop->SetView(shopView);
        shopObject = &go;
        // Connected after the first frame, so only later purchases add a count line. The count is
        // read from the model at the moment of the signal: a first purchase of lot 5 gives "count
        // 5 1".
        counted = lots->LotPurchased.Connect([this](std::int32_t lot) {
            recorder.heard.push_back("count " + std::to_string(lot) + " " + std::to_string(Count(lot)));
        });
        // A number handed over once, unlike the clocks above: a later change of now does not reach
        // the promotions until the test calls SetClockMs again.
        promotions->SetClockMs(game::UtcTimeUtils::ToUnixMilliseconds(now));
    }

    // Throws for a lot without an entry, so a mistyped id cannot pass as a count of 0.
    std::int32_t Count(std::int32_t lotId) const { return lots->ShopItemDatas().at(lotId).PurchaseCount; }

    // Days are days of January 2026, so At(2, 9, 59) is 2 January, 09:59 UTC.
    static platform::DateTime At(int day, int hour, int minute = 0) {
        return platform::DateTime(2026, 1, day, hour, minute, 0, platform::DateTimeKind::Utc);
    }

    platform::DateTime now = At(1, 10);
    platform::GameObject* shopObject = nullptr;
    platform::Connection counted;
    ScriptedStore store;
    ScriptedAds scriptedAds;
    ShopRecorder recorder;
    RecordingShopView shopView;
    // This and the pointers below refer to components of the shop object, which the fixture does
    // not own.
    game::PurchaseLotsModel* lots = nullptr;
    game::PromoModel* promoModel = nullptr;
    game::AdDebugger* ads = nullptr;
    game::PlacementModel* placementTables = nullptr;
    game::PlacementRewardController* placements = nullptr;
    game::ShopController* shop = nullptr;
    game::PromotionController* promotions = nullptr;
    game::PurchaseController* purchases = nullptr;
    game::CooldownController* cooldowns = nullptr;
    game::RealBehaviour* real = nullptr;
    game::AdsPurchaseBehaviour* adsBehaviour = nullptr;
    game::HardValueBehaviour* gold = nullptr;
    game::HardValuePurchaseController* coins = nullptr;
};

} // namespace shoptest
