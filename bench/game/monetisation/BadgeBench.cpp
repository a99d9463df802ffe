// 10,000 badge events on the shipped game's bus, each carried up the badge
// hierarchy to its parents (quests to the quest button, shop categories and
// mail through their groups to the shop button). The counter is the shop
// button's final count, which must equal the sum the events left.

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/manager/GameManager.h"
#include "game/monetisation/badges/NotificationController.h"

namespace {

void BM_TenThousandBadgeEventsWithPropagation(benchmark::State& state) {
    benchgame::BenchGame game;
    auto* badges = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::NotificationController>();
    framework::EventManager* bus = game::GameManager::Instance() ? game::GameManager::Instance()->Bus() : nullptr;
    if (!badges || !bus) {
        state.SkipWithError("no badge controller in the shipped game");
        return;
    }
    using T = game::NotificationType;
    const T kinds[] = {T::Shop_Best, T::Shop_Coins, T::Mail, T::Lootboxes, T::CompleteQuest,
                       T::NewQuest,  T::DailyQuests, T::Furniture, T::Shop_FreeBox, T::CraftHud};
    for (auto _ : state) {
        for (int i = 0; i < 10'000; ++i) bus->Publish(game::NotificationSetEvent(kinds[i % 10], i % 7));
        benchmark::DoNotOptimize(badges->GetValue(T::Shop_Hud));
    }
    state.counters["shopHud"] = badges->GetValue(T::Shop_Hud);
}
BENCHMARK(BM_TenThousandBadgeEventsWithPropagation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
