// 1,000 crafts counted by the item statistics: each ItemCraftedEvent goes over
// the bus to the StatisticManager, which counts it and writes its whole state
// to the PrefsStore, as it does after every change. The crafts spread over 50
// item ids, so the saved record grows to 50 entries.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/core/statistics/StatisticManager.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace {

void BM_StatisticManager1000Crafts(benchmark::State& state) {
    platform::MemoryLogSink quiet;
    platform::ScopedLogSink capture(quiet);
    platform::Engine engine(platform::EngineOptions{});
    game::PrefsTables prefs;
    game::PrefsStore::ScopedBinding binding(prefs);
    framework::EventManager bus;
    game::StateProvider provider;
    game::StateLog log;
    game::StateManagersSettings settings;
    settings.ManagerTypes = {&platform::TypeOf<game::StatisticManager>()};
    settings.StateProvider = &provider;
    settings.Log = &log;
    game::StateManagersRegistry registry(settings, &bus, nullptr, nullptr);
    registry.Initialize();
    auto& statistics = registry.GetManager<game::StatisticManager>();
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < 1'000; ++i) bus.Publish(game::ItemCraftedEvent(100 + i % 50, "workbench"));
        benchmark::DoNotOptimize(statistics.GetCollectedCount(100));
    }
    if (statistics.GetCollectedCount(100) != static_cast<std::int32_t>(state.iterations() * 20))
        state.SkipWithError("the crafts were not counted");
    state.SetItemsProcessed(state.iterations() * 1'000);
}
BENCHMARK(BM_StatisticManager1000Crafts)->Unit(benchmark::kMillisecond);

} // namespace
