// The start-up sync of cloud saves: from the cloud service's Success to
// CloudSyncFinishedEvent, with 20 cloud-saved data types and 60 snapshots of
// the application in the folder stand-in of the saved games. The player is
// connected and the cloud is newer, so each run fetches all 60, loads the
// newest and writes its 20 entries back into the stored data.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "framework/controllers/SceneControllersHost.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/codec/JsonRecord.h"
#include "platform/device/GameServicesPlatform.h"
#include "platform/device/SavedGamesStandIn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/cloud/GameServicesService.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"
#include "services/time/TimeService.h"

namespace benchcloud {

// Sets the saved types of the core, the controller's CloudTypes and the sub-snapshots of the
// seeded payload alike, so the three lists always cover the same types.
constexpr int kDataTypes = 20;
constexpr int kSnapshots = 60;

// The same content serves all data types: BenchData<N> adds no fields and differs only in its type
// and names.
struct Payload {
    std::int32_t level = 12;
    std::string label = "scavenged supplies";
    std::vector<std::int32_t> history{1, 2, 3, 4, 5, 6, 7, 8};
};
HF_RECORD(Payload, level, label, history)

template <int N>
struct BenchData : Payload {};

// Supplies the type information by hand because the names depend on N: N = 7 gives
// "Bench.Cloud.Data7" and the stable name "CloudData7". The strings are static like the info
// itself, so they live as long as anything that refers to them. The tag carries BenchData<N>,
// which lets argument-dependent lookup find this function in benchcloud.
template <int N>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<BenchData<N>>) {
    static const std::string name = "Bench.Cloud.Data" + std::to_string(N);
    static const std::string stable = "CloudData" + std::to_string(N);
    static const platform::TypeInfo info = platform::detail::MakeTypeInfo<BenchData<N>>(
        name, platform::detail::BaseList<>{}, platform::TypeOptions{.stableName = stable});
    return info;
}

} // namespace benchcloud

// A specialisation has to be declared in a namespace that encloses the primary template, which is
// why benchcloud is closed before it and opened again after it. Both directions cast to Payload
// and use its record, so the JSON of every BenchData<N> has the fields level, label and history.
template <int N>
struct platform::JsonCodec<benchcloud::BenchData<N>> {
    static void Write(nlohmann::ordered_json& out, const benchcloud::BenchData<N>& value) {
        platform::Json::WriteValue(out, static_cast<const benchcloud::Payload&>(value));
    }
    static void Read(const nlohmann::ordered_json& in, benchcloud::BenchData<N>& value,
                     platform::JsonReadContext& context) {
        platform::Json::ReadInto(in, static_cast<benchcloud::Payload&>(value), context);
    }
};

namespace benchcloud {

class BenchCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(BenchCore)
protected:
    // The fold adds BenchData<0> to BenchData<19> to the saved types, then the state manager is
    // created with that list. The model manager is dereferenced here, so it must exist before this
    // step.
    void InitializeProviders() override {
        auto types = std::make_shared<framework::SavedDataTypes>();
        [&]<int... N>(std::integer_sequence<int, N...>) {
            (types->Add<BenchData<N>>(), ...);
        }(std::make_integer_sequence<int, kDataTypes>{});
        SetStateManager(std::make_unique<framework::StateManager>(
            *GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
    }
    void StartApplication() override {}
    void OnInitialized() override {}
};
HF_TYPE(BenchCore, "Bench.Cloud.BenchCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

class FinishWatch : public platform::Object {
    HF_TYPE_BODY(FinishWatch)
public:
    // Time of the first finish event since finished was last cleared. It means something only
    // while finished is true.
    std::chrono::steady_clock::time_point at;
    bool finished = false;
    void On(const services::CloudSyncFinishedEvent&) {
        // Later events of the same run leave the time alone, so a second finish cannot lengthen
        // the measured interval.
        if (!finished) at = std::chrono::steady_clock::now();
        finished = true;
    }
};
HF_TYPE(FinishWatch, "Bench.Cloud.FinishWatch", HF_BASES(platform::Object))

// One run of the services and the cloud object over the shared folder.
class Run {
public:
    // Without the controller only the services are built, which is enough to save the seed
    // snapshots. With it, the cloud object is added too, and its controller performs the sync
    // being measured.
    explicit Run(bool withController) {
        // Wraps a service in a settings entry of its own and hands over ownership: the entry takes
        // the service, the collection takes the entry.
        auto add = [&](std::unique_ptr<services::Service> service) {
            services::ServiceSettings entry;
            entry.SetReferenceService(std::move(service));
            collection_.Add(std::move(entry));
        };
        add(std::make_unique<services::TimeService>());
        add(std::make_unique<services::GameServicesService>());
        auto authentication = std::make_unique<services::AuthenticationService>();
        authentication->SetBehaviour(std::make_unique<services::GameServicesAuthentication>());
        add(std::move(authentication));
        auto cloud = std::make_unique<services::CloudService>();
        cloud->SetBehaviour(std::make_unique<services::GameServicesCloud>());
        add(std::move(cloud));
        manager_ = std::make_unique<services::ServicesManager>(&collection_, nullptr);
        manager_->BuildServices();
        if (!withController) return;
        object_ = &platform::GameObject::Create("Cloud");
        // The object stays inactive while its components are added and filled in, and is activated
        // as the last step. Otherwise components could start before the key, the serializers and
        // the type list are set.
        object_->SetActive(false);
        object_->AddComponent<services::CloudModel>();
        auto& host = object_->AddComponent<framework::SceneControllersHost>();
        controller = &object_->AddComponent<services::CloudController>();
        // This key is part of "CloudKey_main_0.1.0_1", the name the seed snapshots are saved
        // under. If the two drift apart, the controller no longer looks for the seeded snapshots.
        controller->Key = "main";
        // Built with the same argument as the serializer that wrote the seed snapshots.
        controller->Serializers.emplace_back(1);
        // Types are named by text, so these names must equal the ones HfTypeInfoOf builds,
        // "Bench.Cloud.Data0" to "Bench.Cloud.Data19".
        for (int i = 0; i < kDataTypes; ++i) controller->CloudTypes.push_back(services::TypeReference::Named("Bench.Cloud.Data" + std::to_string(i)));
        auto& saver = object_->AddComponent<services::CloudSaveController>();
        host.SetControllerComponents({controller, &saver});
        object_->SetActive(true);
    }
    ~Run() {
        // The cloud object goes first, and two frames are stepped to let the engine finish pending
        // work. The manager and the collection are still alive here, since members are destroyed
        // only after this body.
        if (object_) platform::DestroyImmediate(*object_);
        platform::Engine::Current().StepFrames(2, platform::Engine::kDefaultDelta);
    }

    services::CloudService& Cloud() { return *manager_->Get<services::CloudService>(); }
    platform::Task<void> Start() { return manager_->InitializeServices(); }

    // Stays null when the run was built without the controller.
    services::CloudController* controller = nullptr;

private:
    // Declared before the manager, which holds a pointer to it, so it is destroyed after the
    // manager.
    services::ServiceSettingsCollection collection_;
    std::unique_ptr<services::ServicesManager> manager_;
    platform::GameObject* object_ = nullptr;
};

// Steps one frame at a time and checks before each. The limit of 100000 frames turns a sync that
// never ends into a false result instead of a hang.
template <class Done>
bool StepUntil(platform::Engine& engine, Done done) {
    for (int frame = 0; frame < 100000 && !done(); ++frame) engine.StepFrames(1, platform::Engine::kDefaultDelta);
    return done();
}

void StartupSyncLoadsTheNewest(benchmark::State& state) {
    // The process id in the name keeps benchmarks running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hf-cloud-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    platform::Engine engine;
    platform::GameObject::Create("Core").AddComponent<BenchCore>();
    auto savedGames = std::make_shared<platform::SavedGamesStandIn>(folder);
    platform::GameServicesPlatform::SetSavedGames(savedGames);

    // 60 snapshots of the application, each holding all 20 types.
    {
        // Lives in its own block, so the seeding services are gone before the first measured run
        // builds its own.
        Run seed(false);
        auto started = seed.Start();
        StepUntil(engine, [&] { return started.IsCompleted(); });
        const services::CompressedJsonCloudSerializer serializer(1);
        services::CloudSnapshot snapshot;
        // Each entry is stored under the type's stable name, "CloudData0" to "CloudData19". The
        // data is serialized twice: first each type by itself, then the snapshot that holds all
        // the results.
        [&]<int... N>(std::integer_sequence<int, N...>) {
            ((snapshot.SubSnapshots["CloudData" + std::to_string(N)] = serializer.Serialize(BenchData<N>{})), ...);
        }(std::make_integer_sequence<int, kDataTypes>{});
        const services::CloudSaveData payload =
            services::CloudSaveData::FromBytes(serializer.Serialize(snapshot));
        for (int i = 0; i < kSnapshots; ++i) {
            auto saved = seed.Cloud().Save("CloudKey_main_0.1.0_1", payload, true);
            StepUntil(engine, [&] { return saved.IsCompleted(); });
            if (!saved.Result().IsSuccess) state.SkipWithError("seeding the folder failed");
        }
    }

    FinishWatch watch;
    auto& bus = *framework::ArchitectureCore::Instance()->GetEventManager();
    // The watch is a local object known to the bus by its address, hence the matching Unsubscribe
    // after the loop.
    bus.Subscribe<services::CloudSyncFinishedEvent>(&watch, &FinishWatch::On);
    for (auto _ : state) {
        // Connected, with no local change since: the cloud wins.
        platform::PlayerPrefs::SetInt(services::CloudModel::kStateKey, 1);
        platform::PlayerPrefs::DeleteKey(services::CloudModel::kTimeKey);
        // Building and destroying the services happens in every iteration but stays out of the
        // figure, because only the time passed to SetIterationTime counts.
        Run run(true);
        watch.finished = false;
        std::chrono::steady_clock::time_point ready;
        // Connected before Start, so the change to Success cannot be missed. The connection is
        // declared after the run and therefore released before it.
        auto onReady = run.Cloud().OnChangeState().Connect([&](services::ServiceState s) {
            if (s == services::ServiceState::Success) ready = std::chrono::steady_clock::now();
        });
        auto started = run.Start();
        // Waits for both: the event may arrive before or after the start task is complete, and
        // leaving with either one open would tear the run down too early.
        if (!StepUntil(engine, [&] { return started.IsCompleted() && watch.finished; })) {
            state.SkipWithError("the sync did not finish");
            break;
        }
        // A finish event alone does not prove that data was loaded, so a run that ended without a
        // snapshot is marked as failed.
        if (!run.controller->LoadedSnapshot) state.SkipWithError("nothing was loaded");
        state.SetIterationTime(std::chrono::duration<double>(watch.at - ready).count());
    }
    bus.Unsubscribe<services::CloudSyncFinishedEvent>(&watch, &FinishWatch::On);
    platform::GameServicesPlatform::Reset();
    std::filesystem::remove_all(folder);
}
// Twenty iterations in five repetitions make 100 measured syncs. The function runs again for each
// repetition, so the folder is also seeded five times, outside the reported time.
BENCHMARK(StartupSyncLoadsTheNewest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace benchcloud
