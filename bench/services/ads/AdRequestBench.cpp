// What a request through the ad controllers adds to the requester's own work:
// a requester that loads and shows at once, called directly, beside a load and
// a request without delay through the controller stack (load, then request of
// the loaded unit, show and reward).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/runtime/Log.h"
#include "services/ads/AdvertisementsHelper.h"

namespace {

class InstantRequester : public services::IAdsRequester<int> {
public:
    platform::Task<services::ValueResult<bool>> Load(platform::CancellationToken) override {
        return platform::Task<services::ValueResult<bool>>::FromResult(services::Result::Success.With(true));
    }
    platform::Task<services::ValueResult<int>> Show() override { return Answer(); }
    platform::Task<services::ValueResult<int>> Reward() override { return Answer(); }
    platform::Task<services::ValueResult<int>> Cancel() override { return Answer(); }

private:
    static platform::Task<services::ValueResult<int>> Answer() {
        return platform::Task<services::ValueResult<int>>::FromResult(services::Result::Success.With(1));
    }
};

class InstantProvider : public services::IAdsRequesterProvider<std::string, int> {
public:
    bool CanShowMultiple() const override { return false; }
    bool CanCancelAfterShow() const override { return false; }
    Requester CreateRequester(const std::string&) override { return std::make_shared<InstantRequester>(); }
    void ReleaseRequester(const Requester&) override {}
};

void BM_AdRequesterLoadAndShowAlone(benchmark::State& state) {
    for (auto _ : state) {
        auto requester = std::make_shared<InstantRequester>();
        benchmark::DoNotOptimize(requester->Load({}).Result());
        benchmark::DoNotOptimize(requester->Show().Result());
        benchmark::DoNotOptimize(requester->Reward().Result());
    }
}
BENCHMARK(BM_AdRequesterLoadAndShowAlone);

void BM_AdRequestThroughTheControllers(benchmark::State& state) {
    platform::Log::SetEnabled(false);  // the request's log lines are still formatted
    InstantProvider provider;
    services::ManualAdsClock clock;
    auto stack = services::AdvertisementsHelper::CreateController<std::string, int>(provider, false, clock);
    const std::string unit = "hf-android-rewarded-main";
    for (auto _ : state) {
        benchmark::DoNotOptimize(stack->GetController().Load(unit, {}).Result());
        benchmark::DoNotOptimize(stack->Request(unit, 0, false, {}).Result());
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_AdRequestThroughTheControllers);

} // namespace
