// 100,000 gold and reanimator changes, each publishing its bus event to one
// subscriber and raising its change event, with the PrefsStore write.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/events/EventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/runtime/Object.h"

namespace {

class ChangeCounter : public platform::Object {
public:
    std::int64_t total = 0;
    void OnGold(const game::CurrencyChangedEvent& e) { total += e.Change(); }
    void OnDrones(const game::PlayerDronesEvent& e) { total += e.Value; }
};

void BM_CurrencyChanges(benchmark::State& state) {
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    framework::EventManager bus;
    ChangeCounter counter;
    bus.Subscribe<game::CurrencyChangedEvent>(&counter, &ChangeCounter::OnGold);
    bus.Subscribe<game::PlayerDronesEvent>(&counter, &ChangeCounter::OnDrones);
    game::GameManagerCurrencyController currency{nullptr, &bus};
    currency.Init();
    for (auto _ : state) {
        for (int i = 0; i < 25'000; ++i) {
            currency.AddGold(7, "bench");
            currency.SpendGold(5, "bench");
            currency.AddReanimators(2, "bench");
            currency.SpendReanimators(1, "bench");
        }
        benchmark::DoNotOptimize(counter.total);
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_CurrencyChanges)->Unit(benchmark::kMillisecond);

} // namespace
