// The billing service's start with 300 configured products: Inject builds the
// product table (entries, price texts, one update event each), Initialize
// connects a behaviour that answers at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "services/billing/StorelessBillingBehaviour.h"
#include "services/billing/BillingService.h"
#include "services/core/ServicesManager.h"

namespace {

// Connects and grants at once; built here so the figures exist in every build.
class InstantBehaviour : public services::StorelessBillingBehaviour {
public:
    std::string Name() const override { return "Instant"; }
    // The connected flag is set before the finished task is returned, so a caller that continues
    // at once already finds the behaviour connected. Since the task is complete from the start,
    // Run can read the result of Initialize without pumping a queue.
    platform::Task<services::ValueResult<bool>> Connect() override {
        SetIsConnected(true);
        return platform::Task<services::ValueResult<bool>>::FromResult(services::Result::Success.With(true));
    }
    bool HasProduct(const std::string& id) const override { return ContainsProduct(id); }
    // Purchase and restore return finished, default-made results. The benchmark calls neither;
    // they fill in the interface.
    platform::Task<services::BillingPurchaseResult> AsyncPurchase(const std::string&,
                                                                  std::optional<std::string>) override {
        return platform::Task<services::BillingPurchaseResult>::FromResult(services::BillingPurchaseResult());
    }
    platform::Task<services::ValueResult<services::PurchaseSequence>> AsyncRestore() override {
        return platform::Task<services::ValueResult<services::PurchaseSequence>>::FromResult(
            services::Result::Success.With(services::PurchaseSequence()));
    }
};

// Product i = 10 becomes "bundle10" with market ids "other.bundle10" and "store.bundle10", a price
// of 10.99 and the type NonConsumable.
services::BillingSettings ThreeHundredProducts() {
    services::BillingSettings settings;
    auto& list = settings.productDescriptions.emplace().descriptions.emplace();
    for (int i = 0; i < 300; ++i) {
        services::ProductDescription description;
        description.id = "bundle" + std::to_string(i);
        // Two markets per product, so picking a product's market id means choosing between
        // entries.
        description.marketIds = {{"OtherStore", "other.bundle" + std::to_string(i)},
                                 {std::string(services::kAndroidStoreMarket), "store.bundle" + std::to_string(i)}};
        // Every tenth product, 0, 10, up to 290, is non-consumable: 30 against 270 consumables.
        description.type = i % 10 == 0 ? services::InAppType::NonConsumable : services::InAppType::Consumable;
        description.defaultPrice = 0.99f + static_cast<float>(i);
        description.defaultCurrencyCode = "RUB";
        list.push_back(std::move(description));
    }
    return settings;
}

// Settings and manager are built once and shared by all iterations, while the service and its
// behaviour are new each time, so no iteration finds a product table already filled. Creating and
// destroying the service falls inside the timed loop and is part of both figures.
void Run(benchmark::State& state, bool initialize) {
    platform::Log::SetEnabled(false);
    const services::BillingSettings settings = ThreeHundredProducts();
    services::ServiceSettingsCollection collection;
    services::ServicesManager manager(&collection);
    for (auto _ : state) {
        services::BillingService service;
        service.SetBehaviours(std::make_unique<InstantBehaviour>(), nullptr);
        // The settings go in before Inject, which builds the product table from them.
        service.SetSettings(settings);
        service.Inject(manager);
        if (initialize) benchmark::DoNotOptimize(service.Initialize().Result());
        // Reading the size keeps the table in use, so the optimiser cannot discard the result.
        benchmark::DoNotOptimize(service.Products().size());
    }
    platform::Log::SetEnabled(true);
}

void BM_BillingInject300(benchmark::State& state) { Run(state, false); }
void BM_BillingInjectAndInitialize300(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_BillingInject300)->Unit(benchmark::kMicrosecond);
// Includes the whole of Inject as well; the difference from the figure above is the cost of
// Initialize.
BENCHMARK(BM_BillingInjectAndInitialize300)->Unit(benchmark::kMicrosecond);

} // namespace
