// The store behaviour's Connect with 300 products: the store client connects
// and fetches, and each offered product is converted into its entry, replaces
// the configured one and raises its update. The desktop store answers on the
// main thread at once; the dispatcher is pumped until Connect ends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/StoreBillingStandIn.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/billing/store/EngineBillingBehaviour.h"

namespace {

constexpr int kProducts = 300;

std::vector<services::ProductDescription> Descriptions() {
    std::vector<services::ProductDescription> list;
    for (int i = 0; i < kProducts; ++i) {
        services::ProductDescription description;
        description.id = "bundle" + std::to_string(i);
        description.marketIds = {{std::string(services::kAndroidStoreMarket), "store.bundle" + std::to_string(i)}};
        description.type = i % 10 == 0 ? services::InAppType::NonConsumable : services::InAppType::Consumable;
        description.defaultPrice = 0.99f + static_cast<float>(i);
        description.defaultCurrencyCode = "RUB";
        list.push_back(std::move(description));
    }
    return list;
}

void BM_StoreConnect300(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::MainThreadDispatcher::SetMainThread();
    const std::vector<services::ProductDescription> descriptions = Descriptions();
    auto store = std::make_shared<platform::StoreBillingStandIn>();
    for (int i = 0; i < kProducts; ++i) {
        const std::string price = std::to_string(i) + ".99";
        store->AddProduct({"store.bundle" + std::to_string(i), platform::Decimal::Parse(price), "$" + price, "USD",
                           "Bundle", "A bundle", true, {}});
    }
    for (auto _ : state) {
        services::EngineBillingBehaviour behaviour;
        behaviour.SetStore(store);
        behaviour.Inject(nullptr);
        behaviour.SetDescriptions(descriptions);
        benchmark::DoNotOptimize(behaviour.Initialize().Result());
        platform::Task<services::ValueResult<bool>> connect = behaviour.Connect();
        while (!connect.IsCompleted()) platform::MainThreadDispatcher::Pump();
        benchmark::DoNotOptimize(connect.Result().Data);
    }
    platform::Log::SetEnabled(true);
}

BENCHMARK(BM_StoreConnect300)->Unit(benchmark::kMicrosecond);

} // namespace
