// The restore offer's check: a player not connected opens the home's cloud
// views while the saved-games folder stand-in holds 60 snapshots of the game;
// timed from the restore view being shown to the ask popup being up (the
// fetch of all 60, their names read, the newest offered).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/controllers/SceneControllersHost.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/views/UIContainer.h"
#include "framework/views/UIRoot.h"
#include "platform/device/GameServicesPlatform.h"
#include "platform/device/SavedGamesStandIn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/cloud/GameServicesService.h"
#include "services/controllers/ServiceWaitPanel.h"
#include "services/core/ServicesManager.h"
#include "services/time/TimeService.h"
#include "screens/cloud/CloudCodeConfirmPopup.h"
#include "screens/cloud/CloudMessagePopup.h"
#include "screens/cloud/CloudRestoreUIController.h"

namespace benchcloudviews {

// Builds a cloud service stack over a temporary folder, fills it with snapshots, then repeatedly
// shows the restore view and times the wait for the ask popup. The services come first, then the
// cloud object whose start-up sync must finish before seeding, then the views. Everything
// asynchronous moves on by stepping the engine, so each wait goes through StepUntil. Teardown runs
// in the reverse direction, with the folder removed last.
constexpr int kSnapshots = 60;

class BenchCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(BenchCore)
protected:
    // Both start-up hooks are empty, so the core brings up nothing itself and the benchmark builds
    // and starts the services by hand.
    void StartApplication() override {}
    void OnInitialized() override {}
};
HF_TYPE(BenchCore, "Bench.CloudViews.BenchCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

template <class Done>
bool StepUntil(platform::Engine& engine, Done done) {
    // The condition is tested before each step, so one that already holds costs no frame. The cap
    // turns an endless wait into a false result.
    for (int frame = 0; frame < 100000 && !done(); ++frame) engine.StepFrames(1, platform::Engine::kDefaultDelta);
    return done();
}

template <class T>
T& Child(platform::GameObject& parent, const char* name, bool active) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    // The active state is set before the component is added, so a panel made with false is not
    // active at any point during its wiring.
    object.SetActive(active);
    T& panel = object.AddComponent<T>();
    panel.targetObject = &object;
    return panel;
}

void RestoreCheckOverSixtySnapshots(benchmark::State& state) {
    // The process id keeps two benchmark processes from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hf-cloud-views-bench-" + std::to_string(::getpid()));
    // Each repetition runs this whole function again, so leftovers are cleared first; a stray
    // snapshot would break the count of 60.
    std::filesystem::remove_all(folder);
    platform::Engine engine;
    platform::GameObject::Create("Core").AddComponent<BenchCore>();
    platform::GameServicesPlatform::SetSavedGames(std::make_shared<platform::SavedGamesStandIn>(folder));

    // The manager is given a pointer to this collection, so it is declared first and destroyed
    // after the manager.
    services::ServiceSettingsCollection collection;
    auto add = [&](std::unique_ptr<services::Service> service) {
        services::ServiceSettings entry;
        entry.SetReferenceService(std::move(service));
        collection.Add(std::move(entry));
    };
    add(std::make_unique<services::TimeService>());
    add(std::make_unique<services::GameServicesService>());
    auto authentication = std::make_unique<services::AuthenticationService>();
    // The behaviour is set while the service is still held here; the move into the collection
    // leaves this pointer empty.
    authentication->SetBehaviour(std::make_unique<services::GameServicesAuthentication>());
    add(std::move(authentication));
    auto cloud = std::make_unique<services::CloudService>();
    cloud->SetBehaviour(std::make_unique<services::GameServicesCloud>());
    add(std::move(cloud));
    services::ServicesManager manager(&collection, nullptr);
    manager.BuildServices();
    // Overwrites whatever an earlier repetition stored, before the model below is created.
    platform::PlayerPrefs::SetInt(services::CloudModel::kStateKey, 0);  // not connected

    platform::GameObject& cloudObject = platform::GameObject::Create("CloudSaves");
    // Kept inactive until the key and the controller list are set, so activation finds the object
    // fully wired.
    cloudObject.SetActive(false);
    auto& model = cloudObject.AddComponent<services::CloudModel>();
    auto& host = cloudObject.AddComponent<framework::SceneControllersHost>();
    auto& controller = cloudObject.AddComponent<services::CloudController>();
    controller.Key = "main";
    auto& saver = cloudObject.AddComponent<services::CloudSaveController>();
    host.SetControllerComponents({&controller, &saver});
    cloudObject.SetActive(true);
    auto started = manager.InitializeServices();
    // Both conditions matter: the services have to be up, and the controller must have finished
    // its first pass, which supplies one of the 60 snapshots.
    StepUntil(engine, [&] { return started.IsCompleted() && controller.FinishedCount() > 0; });
    const services::CloudSaveData payload = services::CloudSaveData::FromBytes(std::vector<std::byte>(256));
    // The start-up sync of an empty folder uploaded the first snapshot and
    // connected; the rest are seeded, and the player is then not connected,
    // as on a second device.
    for (int i = 1; i < kSnapshots; ++i) {
        // Names of one second would replace each other: each seeded one is of another version.
        auto saved = controller.Cloud()->Save("CloudKey_main_0.1." + std::to_string(i) + "_0", payload, true);
        // Saves go one at a time, and the result is read only after this wait.
        StepUntil(engine, [&] { return saved.IsCompleted(); });
        if (!saved.Result().IsSuccess) state.SkipWithError("seeding the folder failed");
    }

    model.SetState(services::CloudConnectionState::NotConnected);

    // The views' tree, as the home places it.
    platform::GameObject& ui = platform::GameObject::Create("CloudHud");
    ui.SetActive(false);
    auto& container = ui.AddComponent<framework::UIContainer>();
    container.targetObject = &ui;
    auto& restore = Child<ui::CloudRestoreUIController>(ui, "CloudRestore", false);
    auto& ask = Child<ui::CloudMessagePopup>(ui, "CloudMessagePopup", false);
    auto& code = Child<ui::CloudCodeConfirmPopup>(ui, "CloudCodeConfirmPopup", false);
    auto& wait = Child<services::ServiceWaitPanel>(ui, "CloudWaitPanel", false);
    container.childPanels = {&restore, &ask, &code, &wait};
    auto& root = ui.AddComponent<framework::UIRoot>();
    root.container = &container;
    ui.SetActive(true);
    // Two untimed frames let the new view tree settle before the first round.
    engine.StepFrames(2, platform::Engine::kDefaultDelta);

    for (auto _ : state) {
        // The popup must be down before the clock starts. Left up from the previous round, it
        // would end the wait at once and the time would be close to zero.
        ask.SetActive(false);
        engine.StepFrames(1, platform::Engine::kDefaultDelta);
        const auto start = std::chrono::steady_clock::now();
        restore.SetActive(true);
        // The popup's state is checked once a frame, so the measured time covers whole engine
        // frames.
        if (!StepUntil(engine, [&] { return ask.IsActive(); })) {
            state.SkipWithError("the offer was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Checked after the time is taken, so it adds nothing to the result. It catches a popup
        // that came up with fewer than 60 snapshots listed.
        if (restore.Snapshots().size() != static_cast<std::size_t>(kSnapshots)) state.SkipWithError("not all offered");
        restore.SetActive(false);
    }
    platform::DestroyImmediate(ui);
    platform::DestroyImmediate(cloudObject);
    engine.StepFrames(2, platform::Engine::kDefaultDelta);
    platform::GameServicesPlatform::Reset();
    std::filesystem::remove_all(folder);
}
// Manual time counts only what SetIterationTime is given, leaving out the hiding and the settling
// frame. Five repetitions of 20 rounds make 100 timed offers, reported as aggregates.
BENCHMARK(RestoreCheckOverSixtySnapshots)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace benchcloudviews
