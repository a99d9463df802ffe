// The offer placements of the home, in the booted game with the development
// store connected.
//
// One frame at home with every shipped offer shown (the HUD strip with an
// icon each, the overlay's and the multi-view overlay's popups counting down,
// the shop window open with its offer popup), against the same frame with no
// offer shown: the difference is what the offer views cost a frame.
//
// Showing and ending every shipped offer: each goes to its placements (an
// icon, popups, the queue of the shop window's one position) and is taken
// back from all of them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/screens/shop/HomeOffersStart.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

struct HomeOffers {
    benchgame::BenchGame game;
    game::OffersController* offers = Start(game);
    std::vector<std::int32_t> ids = Running(offers);

    static game::OffersController* Start(benchgame::BenchGame& run) {
        benchgame::StartHomeOffers(run);
        platform::Engine& engine = run.Engine();
        if (game::ShopController* shop = game::ShopController::Instance()) shop->OpenShopAtCategory("Best");
        engine.StepFrames(3);
        return game::OffersController::Current();
    }
    static std::vector<std::int32_t> Running(game::OffersController* controller) {
        std::vector<std::int32_t> running;
        if (controller && controller->GetModel())
            for (const auto& offer : controller->GetModel()->Offers()) running.push_back(offer->OfferId());
        return running;
    }
    void ShowAll() {
        for (std::int32_t id : ids) offers->DebugActivateOffer(id);
    }
    void EndAll() {
        for (std::int32_t id : ids) offers->DebugDeactivateOffer(id);
    }
};

void BM_HomeFrameWithOffers(benchmark::State& state) {
    HomeOffers home;
    if (!home.offers) {
        state.SkipWithError("no offers controller at home");
        return;
    }
    if (state.range(0)) home.ShowAll();
    home.game.Engine().StepFrames(5);
    for (auto _ : state) home.game.Engine().StepFrames(1);
    state.counters["offers"] = static_cast<double>(state.range(0) ? home.ids.size() : 0);
}
BENCHMARK(BM_HomeFrameWithOffers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShowAndEndEveryOffer(benchmark::State& state) {
    HomeOffers home;
    if (!home.offers) {
        state.SkipWithError("no offers controller at home");
        return;
    }
    for (auto _ : state) {
        home.ShowAll();
        home.EndAll();
        state.PauseTiming();
        // The parked icons and popups go with a frame, as in the game.
        home.game.Engine().StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["offers"] = static_cast<double>(home.ids.size());
}
// Parked icons and popups stay (a new showing makes new ones), so the runs are few.
BENCHMARK(BM_ShowAndEndEveryOffer)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
