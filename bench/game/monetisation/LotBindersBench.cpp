// The developer shop list ("ShopLots") over the shipped game, booted over a
// temporary data folder.
//
// Binding 60 lot cells (pooled views of the shipped cell templates, lots
// taken in turn) in the price, purchase-limit and promotion binders, then
// unbinding them (untimed); and one promotion tick of the promotion binder
// with 60 running countdowns, which rewrites every label.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseAssetsController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/shop/PromoUIController.h"
#include "screens/shop/ShopLotList.h"

namespace {

// Two benchmarks share ShopLotsRun, whose constructor boots the game, loads the ShopLots scene and
// pairs pooled cell views with lots. Each benchmark builds its own run and asks Ready() before it
// touches the list's binders, because a failed set-up shows only there. The first benchmark takes
// a key from each bind and hands the keys back in the same iteration, so bindings do not pile up.
// The second binds once, raises one promotion event by hand and times nothing but Tick.
constexpr int kCells = 60;

class ShopLotsRun {
public:
    // The steps depend on each other: the home scene has to be active before ShopLots is loaded
    // over it, and the controllers are fetched after the list has filled its own cells.
    ShopLotsRun() : engine_(game_.Engine()) {
        engine_.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 2000);
        platform::SceneManager::LoadScene("ShopLots");
        engine_.RunUntil([this] {
            // The search result is stored in the member from inside the condition, so when the
            // wait ends the list from the last check is already kept, or null if none was found.
            list = platform::FindObjectOfType<game::shop::ShopLotList>();
            return list && list->CellCount() > 0;
        }, 60);
        auto* controllers = game::GameBootstrap::Instance()->GetControllersManager();
        purchases = controllers->Get<game::PurchaseController>();
        assets = controllers->Get<game::PurchaseAssetsController>();
        promotions = controllers->Get<game::PromotionController>();
        // Returning here leaves cells empty, which makes Ready() false. A null promotions is let
        // through, since only the tick benchmark needs it and checks it itself.
        if (!list || !purchases || !assets) return;
        for (const auto& [id, lot] : purchases->Lots())
            if (lot && !lot->PurchaseOptionIds().empty()) lots.push_back(lot.get());
        // 60 more cells beside the list's own, as the shop strip holds.
        for (int i = 0; i < kCells && !lots.empty(); ++i) {
            // Lots repeat when there are fewer than 60: with 25 lots, cell 27 takes lot 2. The
            // loop condition stops on an empty list, so the remainder is never taken by zero.
            game::LotEntity* lot = lots[static_cast<std::size_t>(i) % lots.size()];
            // A lot whose prefab gives no view adds no cell, so the count can end below 60;
            // Ready() compares for equality to catch that.
            if (framework::UIContainer* view = assets->GetLotView(lot->Config().ViewPrefab)) {
                view->GetGameObject().SetActive(true);
                cells.push_back({view, lot});
            }
        }
    }
    bool Ready() const { return list && list->prices && list->limits && list->promos && cells.size() == kCells; }

    struct Cell {
        framework::UIContainer* view;
        game::LotEntity* lot;
    };
    game::shop::ShopLotList* list = nullptr;
    game::PurchaseController* purchases = nullptr;
    game::PurchaseAssetsController* assets = nullptr;
    game::PromotionController* promotions = nullptr;
    std::vector<game::LotEntity*> lots;
    std::vector<Cell> cells;

private:
    // Must stay declared before engine_: members are initialised in declaration order, and engine_
    // is bound to a reference obtained from this object.
    benchgame::BenchGame game_;
    platform::Engine& engine_;
};

void BM_Bind60CellsInThreeBinders(benchmark::State& state) {
    ShopLotsRun run;
    if (!run.Ready()) {
        state.SkipWithError("the ShopLots scene has no list, binders or 60 cells");
        return;
    }
    game::PurchaseUIController& prices = *run.list->prices;
    game::LimitedUIController& limits = *run.list->limits;
    game::shop::PromoUIController& promos = *run.list->promos;
    // Three keys per cell, in the order price, limit, promotion: cell 2 owns entries 6, 7 and 8. A
    // key goes back to the binder that issued it.
    std::vector<int> keys(kCells * 3);
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            const ShopLotsRun::Cell& cell = run.cells[static_cast<std::size_t>(i)];
            keys[static_cast<std::size_t>(i * 3)] = prices.Bind(*cell.view, *cell.lot);
            keys[static_cast<std::size_t>(i * 3 + 1)] = limits.Bind(*cell.view, *cell.lot);
            keys[static_cast<std::size_t>(i * 3 + 2)] = promos.Bind(*cell.view, *cell.lot);
        }
        state.PauseTiming();
        for (int i = 0; i < kCells; ++i) {
            prices.Unbind(keys[static_cast<std::size_t>(i * 3)]);
            limits.Unbind(keys[static_cast<std::size_t>(i * 3 + 1)]);
            promos.Unbind(keys[static_cast<std::size_t>(i * 3 + 2)]);
        }
        state.ResumeTiming();
    }
    state.counters["cells"] = kCells;
}
BENCHMARK(BM_Bind60CellsInThreeBinders)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5);

void BM_PromotionTickWith60Timers(benchmark::State& state) {
    ShopLotsRun run;
    if (!run.Ready() || !run.promotions) {
        state.SkipWithError("the ShopLots scene has no list, binders, promotions or 60 cells");
        return;
    }
    game::shop::PromoUIController& promos = *run.list->promos;
    // Every cell counts down one promotion of its lot.
    game::LotEntity& lot = *run.cells.front().lot;
    // Binds the first cell's lot to all 60 views, ignoring the lots paired with them in the
    // constructor, so that one event for one lot starts the whole set of countdowns.
    for (const ShopLotsRun::Cell& cell : run.cells) promos.Bind(*cell.view, lot);
    game::PromoEntity promo;
    promo.LotId = lot.LotId();
    promo.PromoId = 1;
    promo.StartTime = 0;
    // Thirty days are 2,592,000,000 ms, too many for a 32-bit int, hence the LL. The 2000 ticks of
    // 1.01 s come to about 34 minutes, far short of that end.
    promo.EndTime = promos.CachedNowMs() + 30LL * 24 * 3600 * 1000;
    run.promotions->PromoStarted.Invoke(promo);
    // Without this check a missed event would leave the loop timing a tick with little or no label
    // work.
    if (promos.ActiveTimers() < static_cast<std::size_t>(kCells)) {
        state.SkipWithError("the countdowns did not start");
        return;
    }
    for (auto _ : state) promos.Tick(1.01f);
    state.counters["timers"] = static_cast<double>(promos.ActiveTimers());
}
BENCHMARK(BM_PromotionTickWith60Timers)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5);

}  // namespace
