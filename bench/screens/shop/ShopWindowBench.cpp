// The shop window of the home HUD, in the booted game over a temporary data
// folder, with every shipped lot (all seven categories) in its strip.
//
// Opening the shop: the window shows, the strip's sections and tabs are laid
// out and the first category is selected (its scroll starts); it is closed
// again between openings, untimed.
//
// One tracking frame: the highlighted tab found from the scroll position over
// every section, as it runs each frame while the player drags the strip.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/ShopUIController.h"

namespace {

game::shop::ShopUIController* HomeWindow(benchgame::BenchGame& game) {
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.StepFrames(3);
    auto found = platform::FindObjectsOfType<game::shop::ShopUIController>(true);
    return found.size() == 1 && game::ShopController::Instance() ? found.front() : nullptr;
}

void BM_ShopOpenEveryLot(benchmark::State& state) {
    benchgame::BenchGame game;
    game::shop::ShopUIController* window = HomeWindow(game);
    if (!window) {
        state.SkipWithError("the home location has no shop window");
        return;
    }
    game::ShopController* shop = game::ShopController::Instance();
    for (auto _ : state) {
        shop->OpenShop();
        state.PauseTiming();
        shop->CloseShop();
        state.ResumeTiming();
    }
    state.counters["lots"] = static_cast<double>(window->CellCount());
}
BENCHMARK(BM_ShopOpenEveryLot)->Unit(benchmark::kMicrosecond);

void BM_ShopTrackingFrame(benchmark::State& state) {
    benchgame::BenchGame game;
    game::shop::ShopUIController* window = HomeWindow(game);
    if (!window) {
        state.SkipWithError("the home location has no shop window");
        return;
    }
    game::ShopController::Instance()->OpenShopAtCategory("Coins");
    game.Engine().StepFrames(60);
    game::shop::CategoryUIController* strip = window->categories.Get();
    for (auto _ : state) strip->TrackCurrentSection();
    state.counters["lots"] = static_cast<double>(window->CellCount());
}
BENCHMARK(BM_ShopTrackingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
