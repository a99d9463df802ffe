// One event with five parameters through the analytics composite to the
// attribution and the app-platform back ends: over the desktop SDKs (a JSON
// line per call and SDK, written to a temporary folder) and over the scripted
// SDKs of the tests (a text per call kept in memory).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/device/DesktopAppPlatformSdk.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/ScriptedAppPlatformSdk.h"
#include "platform/device/ScriptedAttributionSdk.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformAnalyticsBehaviour.h"
#include "services/analytics/AppPlatformService.h"
#include "services/analytics/AttributionAnalyticsBehaviour.h"
#include "services/analytics/CompositeAnalyticsBehaviour.h"
#include "services/core/ServicesManager.h"

namespace {

// Common body of both benchmarks. The caller passes the SDKs in, so only they differ between the
// two figures. An empty trim means that nothing is cleared during the run.
void PushThroughTheComposite(benchmark::State& state, std::shared_ptr<platform::IAppPlatformSdk> platformSdk,
                             std::shared_ptr<platform::IAttributionSdk> attributionSdk,
                             const std::function<void()>& trim = {}) {
    platform::Log::SetEnabled(false);
    platform::MainThreadDispatcher::SetMainThread();
    services::ServiceSettingsCollection collection;
    services::ServiceSettings platformEntry;
    // The service and the app-platform behaviour further down share this one SDK object, so the
    // behaviour works on the SDK the service has started.
    platformEntry.SetReferenceService(std::make_unique<services::AppPlatformService>(platformSdk));
    collection.Add(std::move(platformEntry));
    services::ServicesManager manager(&collection);
    manager.BuildServices();
    // Initialize may finish through work queued for the main thread. This thread is that main
    // thread, so it has to pump the queue itself until the task is complete.
    auto started = manager.Get<services::AppPlatformService>()->Initialize();
    while (!started.IsCompleted()) platform::MainThreadDispatcher::Pump();

    services::ServiceSettings analyticsEntry;
    analyticsEntry.ConcreteSettings.push_back(std::make_unique<services::AttributionAnalyticsSettings>());
    std::vector<std::unique_ptr<services::AnalyticsBehaviourBase>> list;
    list.push_back(std::make_unique<services::AttributionAnalyticsBehaviour>(attributionSdk));
    list.push_back(std::make_unique<services::AppPlatformAnalyticsBehaviour>(platformSdk));
    // Each behaviour sees the settings entry before the list is moved into the composite. The
    // returned bool is dropped, so a behaviour that declines the entry would still be part of the
    // composite.
    for (auto& behaviour : list) behaviour->Supports(analyticsEntry);
    services::CompositeAnalyticsBehaviour composite(std::move(list));
    composite.Initialize(&manager).Result();

    // Covers text, whole number, fraction and flag, so each kind of value is converted on every
    // push. Built once, which keeps its construction out of the timing.
    const std::vector<services::AnalyticsParam> parameters = {
        services::AnalyticsParam("Item", "axe"), services::AnalyticsParam("Count", 3),
        services::AnalyticsParam("Price", 12.5f), services::AnalyticsParam("Boosted", true),
        services::AnalyticsParam("Workbench", "bench_01")};
    // Advances only when a trim was given, since the && below stops at an empty function. The
    // increment comes before the test, so the first trim follows push 1024 and the next push 2048.
    // Trims run inside the timed loop, their cost spread over 1024 events.
    std::size_t pushed = 0;
    for (auto _ : state) {
        composite.PushEvent("Craft Completed", std::span<const services::AnalyticsParam>(parameters));
        // The scripted SDKs keep every call; a bounded record keeps the run's memory flat.
        if (trim && ++pushed % 1024 == 0) trim();
    }
    platform::MainThreadDispatcher::Clear();
    platform::Log::SetEnabled(true);
}

void BM_AnalyticsPushEventOverTheDesktopSdks(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "hf-analytics-bench";
    // Clears what an interrupted earlier run may have left, so the SDKs start with no old files.
    std::filesystem::remove_all(folder);
    PushThroughTheComposite(state, std::make_shared<platform::DesktopAppPlatformSdk>(folder),
                            std::make_shared<platform::DesktopAttributionSdk>(folder));
    // The SDKs were created as arguments of the call above, so this function holds no reference to
    // them any more when the folder goes.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyticsPushEventOverTheDesktopSdks);

void BM_AnalyticsPushEventOverTheScriptedSdks(benchmark::State& state) {
    auto platformSdk = std::make_shared<platform::ScriptedAppPlatformSdk>();
    auto attributionSdk = std::make_shared<platform::ScriptedAttributionSdk>();
    // The SDKs are kept in locals of their concrete types because ClearCalls is needed here.
    // Capturing by reference is fine: the callback is used only during this call.
    PushThroughTheComposite(state, platformSdk, attributionSdk, [&] {
        platformSdk->ClearCalls();
        attributionSdk->ClearCalls();
    });
}
BENCHMARK(BM_AnalyticsPushEventOverTheScriptedSdks);

}  // namespace
