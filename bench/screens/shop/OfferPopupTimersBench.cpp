// The offer views of the home with offers of the benchmark's own: twenty
// copies of the starter pack, each shown in the overlay (a popup with its
// countdown) and on the HUD strip (an icon with its timer), are added to the
// running offers before anything is shown.
//
// One frame at home with ten of them shown and the overlay open: ten popup
// timers and ten icons on the strip count down.
//
// Adding and removing twenty offers: all twenty are shown (a popup and an
// icon each) and ended again (both parked).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/screens/shop/HomeOffersStart.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/shop/offers/OfferPopupScrollPlacementView.h"

namespace {

constexpr std::int32_t kStarterPack = 1;
constexpr std::int32_t kFirstOwnOffer = 9001;
constexpr int kOwnOffers = 20;

struct OwnOffers {
    benchgame::BenchGame game;
    game::OffersController* offers = Start(game);
    std::vector<std::int32_t> ids;

    OwnOffers() {
        if (!offers || !offers->GetModel()) return;
        game::OffersModel& model = *offers->GetModel();
        const game::OffersConfig* starter = model.GetOfferConfig(kStarterPack);
        if (!starter) return;
        std::vector<game::OffersConfig> rows;
        for (const auto& offer : model.Offers())
            if (const game::OffersConfig* row = model.GetOfferConfig(offer->OfferId())) rows.push_back(*row);
        for (int i = 0; i < kOwnOffers; ++i) {
            game::OffersConfig row = *starter;
            row.OfferId = kFirstOwnOffer + i;
            row.Conditions.reset();
            row.ForcedCondition.reset();
            row.RepushCondition.reset();
            row.ExcludedOffers.reset();
            row.PlacementId = "5,7";
            row.Lifetime = 7200;
            row.ShowLimit = -1;
            rows.push_back(row);
            ids.push_back(row.OfferId);
        }
        // Nothing is shown yet, so no view holds an offer of the old list.
        offers->Update();
        model.InjectBalance(std::move(rows));
        model.Initialize();
    }

    static game::OffersController* Start(benchgame::BenchGame& run) { return benchgame::StartHomeOffers(run); }
    void Show(int count) {
        for (int i = 0; i < count; ++i) offers->DebugActivateOffer(ids[static_cast<std::size_t>(i)]);
    }
    void End(int count) {
        for (int i = 0; i < count; ++i) offers->DebugDeactivateOffer(ids[static_cast<std::size_t>(i)]);
    }
};

void BM_HomeFrameWithTenPopupTimers(benchmark::State& state) {
    OwnOffers home;
    if (home.ids.size() != kOwnOffers) {
        state.SkipWithError("no starter pack to copy at home");
        return;
    }
    const int shown = static_cast<int>(state.range(0));
    home.Show(shown);
    if (auto* overlay = platform::FindObjectOfType<game::shop::OfferPopupScrollPlacementView>(true))
        overlay->SetOpen(shown > 0);
    home.game.Engine().StepFrames(5);
    for (auto _ : state) home.game.Engine().StepFrames(1);
    state.counters["popups"] = shown;
}
BENCHMARK(BM_HomeFrameWithTenPopupTimers)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_AddAndRemoveTwentyOffers(benchmark::State& state) {
    OwnOffers home;
    if (home.ids.size() != kOwnOffers) {
        state.SkipWithError("no starter pack to copy at home");
        return;
    }
    for (auto _ : state) {
        home.Show(kOwnOffers);
        home.End(kOwnOffers);
        state.PauseTiming();
        home.game.Engine().StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["offers"] = kOwnOffers;
}
// Parked icons and popups stay (a new showing makes new ones), so the runs are few.
BENCHMARK(BM_AddAndRemoveTwentyOffers)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
