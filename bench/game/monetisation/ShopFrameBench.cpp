// One frame of the shop's per-frame controllers over a large shop: the
// cooldown check of 300 limited lots (a third sold out, none due yet) and the
// promotion controller's end-and-start pass over 60 promotions of five lots
// each, half of them inside a window.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/core/UtcTimeUtils.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/CooldownController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

// Builds a shop of generated lots and promotions on one object and times a cooldown tick followed
// by a promotion pass. The object stays inactive while components and rows are added, is then
// activated and stepped once, and only after that are models and clocks handed to the controllers.
// The two controllers run on separate clocks: the cooldown clock stands still, while the promotion
// clock gains 33 ms an iteration. Sold-out lots and open promotions are prepared before timing, so
// the loop sees a settled shop.
constexpr int kLots = 300;
constexpr int kPromotions = 60;

void ShopFrame(benchmark::State& state) {
    platform::Log::SetEnabled(false);  // no framework core here: the models say so once
    platform::Engine engine;
    auto& go = platform::GameObject::Create("Shop");
    go.SetActive(false);
    auto& lots = go.AddComponent<game::PurchaseLotsModel>();
    auto& promoModel = go.AddComponent<game::PromoModel>();
    auto& purchases = go.AddComponent<game::PurchaseController>();
    auto& cooldowns = go.AddComponent<game::CooldownController>();
    auto& promotions = go.AddComponent<game::PromotionController>();

    const platform::DateTime start(2026, 1, 1, 10, 0, 0, platform::DateTimeKind::Utc);
    std::vector<game::LotConfig> lotRows;
    for (int i = 1; i <= kLots; ++i) {
        game::LotConfig row;
        row.LotId = i;
        row.Category = "Best";
        row.PurchaseOptions = "1";
        // Limits cycle through 2, 3 and 1 for lots 1, 2 and 3.
        row.PurchaseLimit = 1 + i % 3;
        row.Currency = game::CurrencyType::Gold;
        // Each fourth lot is locked on the one before it: lot 4 on "3", lot 8 on "7". The others
        // have no lock.
        row.LockOnIDs = i > 1 && i % 4 == 0 ? std::to_string(i - 1) : "";
        // One day. Purchases are made at 10:00 and the cooldown clock is fixed at 11:00, so 23
        // hours remain however many iterations run.
        row.Cooldown = platform::TimeSpan(1, 0, 0, 0);
        lotRows.push_back(row);
    }
    game::PurchaseOptionConfig option;
    option.Id = 1;
    option.HardPrice = 10;
    lots.InjectBalance(std::vector<game::PurchaseOptionConfig>{option});
    lots.InjectBalance(std::move(lotRows));
    lots.InjectBalance(std::vector<game::CategoryConfig>{{"Best", 0}});
    std::vector<game::PromoBalance> promoRows;
    for (int p = 0; p < kPromotions; ++p) {
        game::PromoBalance row;
        row.PromoId = p + 1;
        // Promotion 0 lists "1,2,3,4,5," and promotion 59 lists 296 to 300. Sixty times five is
        // exactly 300, so each lot belongs to one promotion; the remainder keeps ids in range if
        // the constants change.
        for (int k = 0; k < 5; ++k) row.Ids += std::to_string(1 + (p * 5 + k) % kLots) + ",";
        // Even promotions hold the bench's time; odd ones start a day later.
        row.StartTime = start.AddDays(p % 2);
        // Even promotions are open from 10:00 to 14:00. The promotion clock starts at 11:00, three
        // hours or about 327,000 steps of 33 ms before they close.
        row.ExpiredTime = row.StartTime.AddHours(4);
        row.Period = 3600;
        promoRows.push_back(row);
    }
    promoModel.InjectBalance(std::move(promoRows));
    go.SetActive(true);
    engine.Step();
    purchases.SetModel(&lots);
    purchases.Initialize();
    cooldowns.SetModel(&lots);
    cooldowns.SetPurchases(&purchases);
    promotions.SetModel(&promoModel);
    const platform::DateTime now = start.AddHours(1);
    cooldowns.SetClock([now] { return now; });
    // Takes lots 1, 4, 7 up to 298, a hundred in all. Each has a limit of 2 by the formula above
    // and is bought twice, which uses up its limit.
    for (int i = 1; i <= kLots; i += 3) {
        const auto* row = lots.FindLot(i);
        for (int n = 0; n < row->PurchaseLimit; ++n) lots.RegisterPurchase(i, start);
    }
    std::int64_t clock = game::UtcTimeUtils::ToUnixMilliseconds(now);
    promotions.SetClockMs(clock);
    // An untimed first pass starts the promotions already inside their window, so that this
    // one-off work stays out of the measurement.
    promotions.Process();
    platform::Log::SetEnabled(true);

    for (auto _ : state) {
        clock += 33;
        promotions.SetClockMs(clock);
        cooldowns.Tick();
        promotions.Process();
    }
    // Read after the loop; 30 is the number of even promotions, those whose window holds the
    // starting time.
    state.counters["active promotions"] = static_cast<double>(promoModel.ActiveEntities().size());
}
BENCHMARK(ShopFrame)->Unit(benchmark::kMicrosecond);

} // namespace
