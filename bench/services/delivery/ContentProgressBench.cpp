// The content scene controller's frame pass over 50 downloads in progress: each
// operation's download status read and its progress entry refreshed (the
// downloads stand still, so no progress line is logged inside the loop).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/ScriptedContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ServicesTypes.h"
#include "services/core/IUpdateNotifier.h"
#include "services/core/ServicesManager.h"
#include "services/delivery/AddressablesSceneController.h"
#include "services/delivery/AssetDeliveryService.h"
#include "services/delivery/AssetDeliverySettings.h"

namespace {

void BM_ContentProgressPassOfFiftyOperations(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::MainThreadDispatcher::SetMainThread();
    platform::MainThreadDispatcher::Clear();
    {
        // The block ends the engine and the services before the queue is cleared for the last
        // time, so work they queue while shutting down does not reach the next benchmark.
        platform::Engine engine;
        platform::TypeRegistry types;
        services::RegisterServicesTypes(types);
        auto content = std::make_shared<platform::ScriptedContentSystem>();
        constexpr int kOperations = 50;
        // Each download goes a step per frame over a very long run: all stay in progress.
        for (int i = 0; i < kOperations; ++i)
            content->scripts["asset_" + std::to_string(i)] = {platform::ScriptedContentSystem::Outcome::Done, 1'000'000, 1 << 20};
        // Installed before the services are built and started, so they find the scripted system
        // from their first use of it.
        platform::ContentSystems::Set(content);

        // Receives the registry because the entry below names its service by text. The registry is
        // declared earlier and so outlives the collection.
        services::ServiceSettingsCollection settings{&types};
        services::ServiceSettings entry;
        entry.ServiceTypeName = "Services.AssetDelivery.AssetDeliveryService, Services";
        entry.ConcreteSettings.push_back(std::make_unique<services::AssetDeliverySettings>());
        settings.Add(std::move(entry));
        services::EditorUpdateNotifier frames;
        auto manager = std::make_unique<services::ServicesManager>(&settings, &frames);
        manager->BuildServices();
        services::AssetDeliveryService& service = *manager->Get<services::AssetDeliveryService>();
        auto& controller = platform::GameObject::Create("Content").AddComponent<services::AddressablesSceneController>();
        controller.Inject(&service);
        auto started = service.Initialize();
        // At most three pumps: a start that needs longer does not hang here, but shows up in the
        // check of the download statuses.
        for (int frame = 0; frame < 3 && !started.IsCompleted(); ++frame) platform::MainThreadDispatcher::Pump();
        // The returned operations are not kept; the controller follows the downloads through the
        // service.
        for (int i = 0; i < kOperations; ++i) service.LoadAsset("asset_" + std::to_string(i));
        for (int frame = 0; frame < 3; ++frame) platform::MainThreadDispatcher::Pump();
        // The first pass runs outside the timed loop, so creating the 50 progress entries is not
        // measured, only refreshing them.
        controller.Update();
        // With fewer than 50 statuses the pass would have less work and the figure would look too
        // good, so the run is marked as failed.
        if (controller.DownloadStatuses().size() != kOperations) state.SkipWithError("not every operation is in progress");

        // The queue is not pumped in this loop, which is what keeps the downloads at the same step
        // throughout.
        for (auto _ : state) {
            controller.Update();
            benchmark::DoNotOptimize(controller.OperationsCount());
        }
        // The manager and its services go while the content system is still installed; only then
        // is the system removed.
        manager.reset();
        platform::ContentSystems::Set(nullptr);
    }
    platform::MainThreadDispatcher::Clear();
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_ContentProgressPassOfFiftyOperations);

} // namespace
