// The legacy offer questions one scene load asks on the shipped game: the
// companion pack and, after a death, the death pack, each rebuilding the nine
// offers' group levels (nine preference reads and writes) before it asks.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"

namespace {

void BM_LegacyQuestionsOfOneSceneLoad(benchmark::State& state) {
    benchgame::BenchGame game;
    game::LegacyOffersManager* offers = game::LegacyOffersManager::Instance();
    if (!offers || !offers->TryLoad()) {
        state.SkipWithError("no loaded legacy offers in the shipped game");
        return;
    }
    int answers = 0;
    for (auto _ : state) {
        game::PlayerFlags::SetChargeUnshackled(1);
        answers += offers->HasFrankieOffer();
        answers += offers->HasUnshackledOffer();
    }
    state.counters["yes"] = benchmark::Counter(answers, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LegacyQuestionsOfOneSceneLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
