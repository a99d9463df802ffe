// The advertisement manager's start: Inject and Initialize over a composite of
// two dummies, with 200 placements of which 50 are preloaded.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/runtime/Log.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/core/ServicesManager.h"

namespace {

void BM_AdvertisementManagerInjectAndInitialize(benchmark::State& state) {
    platform::Log::SetEnabled(false);  // the preload lines would time the console
    platform::TypeRegistry types;
    services::RegisterServicesTypes(types);
    services::ServiceSettingsCollection collection(&types);
    services::ServiceSettings entry;
    entry.ServiceTypeName = "Services.Advertisements.AdvertisementManager, Services";
    auto ads = std::make_unique<services::AdsSettings>();
    for (int i = 0; i < 200; ++i) {
        auto& placement = ads->PlacementList.Emplace();
        placement.Name = "Placement" + std::to_string(i);
        placement.Preload = i % 4 == 0;
    }
    entry.ConcreteSettings.push_back(std::move(ads));
    collection.Add(std::move(entry));
    services::EditorUpdateNotifier frames;
    services::ServicesManager servicesManager(&collection, &frames);

    for (auto _ : state) {
        services::AdvertisementManager manager;
        manager.SetBehaviour(std::make_unique<services::AdvertisementsCompositeBehaviour>(
            services::CompositeBehaviourIndex::Behaviour1, std::make_unique<services::DummyAdvertiseBehaviour>(),
            std::make_unique<services::DummyAdvertiseBehaviour>()));
        manager.Inject(servicesManager);
        auto ready = manager.Initialize();
        benchmark::DoNotOptimize(ready.Result());
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_AdvertisementManagerInjectAndInitialize);

} // namespace
