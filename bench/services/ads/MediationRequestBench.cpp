// A request on a preloaded rewarded unit of the mediation ads, from the call
// to its result: the show, its reward and the controllers' bookkeeping, with
// the desktop SDK stand-in answering at once on the main thread's queue and the
// requester's pauses on a manual clock (they cost no real time). The preload
// before each request is not timed.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/device/ScriptedMediationSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"

namespace {

template <class Done>
void Drive(services::ManualAdsClock& clock, Done done) {
    while (!done()) {
        platform::MainThreadDispatcher::Pump();
        if (!done()) clock.Advance(0.1);
    }
}

void BM_MediationRequestOnAPreloadedRewardedUnit(benchmark::State& state) {
    platform::Log::SetEnabled(false);  // the log lines are still formatted
    platform::MainThreadDispatcher::SetMainThread();
    platform::Engine engine;
    platform::AppInfo info;
    info.identifier = "com.hollowfield.game";
    platform::Application::SetInfo(info);

    services::MediationAdsSettings settings;
    auto& android = settings.Platforms.Emplace();
    android.Name = "MediationAndroid";
    android.AppIdentifier = info.identifier;
    services::MediationUnitSettings unit;
    unit.AdUnit = services::MediationAdUnit{"hf-android-rewarded-main", "rewarded_main", services::MediationAdFormat::Rewarded};
    android.Placements.Add({"RewardCoins"}, unit);

    services::ManualAdsClock clock;
    auto sdk = std::make_shared<platform::ScriptedMediationSdk>();
    services::MediationAdsBehaviour behaviour(sdk);
    behaviour.SetClock(&clock);
    behaviour.SetSettingsPlatform(platform::RuntimePlatform::Android);
    behaviour.InjectSettings(&settings);
    auto started = behaviour.Initialize();
    Drive(clock, [&] { return started.IsCompleted(); });

    services::AdPlacement placement;
    placement.Name = "RewardCoins";
    for (auto _ : state) {
        state.PauseTiming();
        behaviour.PreloadPlacement(placement);
        Drive(clock, [&] { return behaviour.IsLoaded(placement); });
        state.ResumeTiming();
        auto request = behaviour.Request(placement);
        Drive(clock, [&] { return request.IsCompleted(); });
        benchmark::DoNotOptimize(request.Result());
    }
    platform::MainThreadDispatcher::Clear();
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_MediationRequestOnAPreloadedRewardedUnit);

}  // namespace
