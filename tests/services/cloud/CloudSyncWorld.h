#pragma once
// The cloud controller's world: a running engine with a framework core whose
// state manager keeps two fixture data types with outside names, the game
// services, sign-in, time and cloud services over the device stand-ins, and a
// "Cloud" object with the model and both controllers. A test makes runs: each
// builds the services and the object, starts the services and ends when
// destroyed; the cloud stand-in and the preferences stay across runs, as on
// one device.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/controllers/SceneControllersHost.h"
#include "framework/events/EventManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "services/cloud/CloudSaveController.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {

struct ProgressData {
    int level = 0;
    std::string name;
    bool operator==(const ProgressData&) const = default;
};
HF_RECORD(ProgressData, level, name)
HF_TYPE(ProgressData, "Tests.Cloud.ProgressData", HF_NO_BASES, .module = "Tests", .stableName = "Progress")

struct BagData {
    std::vector<int> items;
    bool operator==(const BagData&) const = default;
};
HF_RECORD(BagData, items)
HF_TYPE(BagData, "Tests.Cloud.BagData", HF_NO_BASES, .module = "Tests", .stableName = "Bag")

// Counts the sync-finished events of the bus.
class SyncCounter : public platform::Object {
    HF_TYPE_BODY(SyncCounter)
public:
    int finished = 0;
    void On(const CloudSyncFinishedEvent&) { ++finished; }
};
HF_TYPE(SyncCounter, "Tests.Cloud.SyncCounter", HF_BASES(platform::Object), .module = "Tests")

class CloudSyncWorld : public frameworktest::FrameworkWorld {
protected:
    // 2026-12-30 08:00:00 UTC.
    static constexpr std::int64_t kStartMs = 1'798'617'600'000;

    CloudSyncWorld() {
        ResetStandIns();
        StartCore([](frameworktest::RecordingCore& started) {
            auto types = std::make_shared<framework::SavedDataTypes>();
            types->Add<ProgressData>();
            types->Add<BagData>();
            started.SetStateManager(std::make_unique<framework::StateManager>(
                *started.GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
        });
        Bus().Subscribe<CloudSyncFinishedEvent>(&counter, &SyncCounter::On);
    }
    ~CloudSyncWorld() override {
        EndRun();
        Bus().Unsubscribe<CloudSyncFinishedEvent>(&counter, &SyncCounter::On);
        ResetDeviceStandIns();
    }

    void ResetStandIns() {
        ResetDeviceStandIns();
        if (!savedGames) {
            savedGames = std::make_shared<platform::SavedGamesStandIn>();
            savedGames->SetClock([this] { return TimeConversions::FromUnixMs(nowMs); });
        }
        platform::GameServicesPlatform::SetSavedGames(savedGames);
    }

    // Settings of the next run's controller.
    std::string key = "main";
    std::vector<std::int32_t> versions = {1};
    bool withAuthentication = true;
    float waitLimit = 10.0f;
    std::function<void(CloudController&)> configure;

    // Builds the services and the cloud object, then starts the services.
    void BeginRun(bool startServices = true) {
        EndRun();
        ResetStandIns();
        collection = std::make_unique<ServiceSettingsCollection>();
        auto time = std::make_unique<TimeService>();
        time->SetBehaviour(std::make_unique<SetTimeBehaviour>(&nowMs));
        Add(std::move(time));
        Add(std::make_unique<GameServicesService>());
        if (withAuthentication) {
            auto authentication = std::make_unique<AuthenticationService>();
            authentication->SetBehaviour(std::make_unique<GameServicesAuthentication>());
            Add(std::move(authentication));
        }
        auto cloud = std::make_unique<CloudService>();
        cloud->SetBehaviour(std::make_unique<GameServicesCloud>());
        Add(std::move(cloud));
        manager = std::make_unique<ServicesManager>(collection.get(), nullptr);
        manager->BuildServices();

        cloudObject = &platform::GameObject::Create("Cloud");
        cloudObject->SetActive(false);
        model = &cloudObject->AddComponent<CloudModel>();
        auto& host = cloudObject->AddComponent<framework::SceneControllersHost>();
        controller = &cloudObject->AddComponent<CloudController>();
        controller->Key = key;
        controller->CloudTypes = {TypeReference::Of<ProgressData>(), TypeReference::Of<BagData>()};
        controller->WaitLimitSeconds = waitLimit;
        for (std::int32_t version : versions) controller->Serializers.emplace_back(version);
        if (configure) configure(*controller);
        saver = &cloudObject->AddComponent<CloudSaveController>();
        host.SetControllerComponents({controller, saver});
        cloudObject->SetActive(true);
        Step();
        if (startServices) StartServices();
    }
    void StartServices() {
        startup = manager->InitializeServices();
        ASSERT_TRUE(Until([&] { return startup.IsCompleted(); }));
    }
    // Waits for the start-up sync to end.
    bool Synced() {
        return Until([&] { return controller->FinishedCount() > 0 && controller->StartupSync().IsCompleted(); });
    }
    void EndRun() {
        if (cloudObject) {
            platform::DestroyImmediate(*cloudObject);
            cloudObject = nullptr;
            controller = nullptr;
            saver = nullptr;
            model = nullptr;
        }
        // Let answers in flight arrive before the services go.
        Until([&] { return !savedGames || savedGames->Pending() == 0; });
        Step(2);
        manager.reset();
        collection.reset();
    }

    // Frames until done() holds, a millisecond apart (the stand-ins answer from
    // worker threads); false after ten seconds.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The stored data, as the framework keeps it.
    static void StoreProgress(const ProgressData& data) {
        framework::ArchitectureCore::Instance()->GetStateManager()->GetSerializer<ProgressData>()->Serialize(data);
    }
    static ProgressData StoredProgress() {
        auto stored = framework::ArchitectureCore::Instance()
                          ->GetStateManager()
                          ->GetSerializer<ProgressData>()
                          ->Deserialize<ProgressData>();
        return stored ? *stored : ProgressData{};
    }
    static void StoreBag(const BagData& data) {
        framework::ArchitectureCore::Instance()->GetStateManager()->GetSerializer<BagData>()->Serialize(data);
    }
    static BagData StoredBag() {
        auto stored =
            framework::ArchitectureCore::Instance()->GetStateManager()->GetSerializer<BagData>()->Deserialize<BagData>();
        return stored ? *stored : BagData{};
    }
    // The model's stored connection and change time, as the next run reads them.
    static void StoreModel(CloudConnectionState state, platform::DateTime changed) {
        platform::PlayerPrefs::SetInt(CloudModel::kStateKey, static_cast<int>(state));
        platform::PlayerPrefs::SetString(CloudModel::kTimeKey, changed.ToString("G"));
    }
    // The snapshots of the cloud stand-in, by name.
    std::vector<std::string> CloudNames() {
        std::vector<CloudSave> saves;
        auto fetch = manager->Get<CloudService>()->Fetch(saves);
        EXPECT_TRUE(Until([&] { return fetch.IsCompleted(); }));
        std::vector<std::string> names;
        for (const CloudSave& save : saves) names.push_back(save.Name);
        return names;
    }

    std::int64_t nowMs = kStartMs;
    std::shared_ptr<platform::SavedGamesStandIn> savedGames;
    std::unique_ptr<ServiceSettingsCollection> collection;
    std::unique_ptr<ServicesManager> manager;
    platform::Task<void> startup = platform::CompletedTask();
    platform::GameObject* cloudObject = nullptr;
    CloudModel* model = nullptr;
    CloudController* controller = nullptr;
    CloudSaveController* saver = nullptr;
    SyncCounter counter;

private:
    void Add(std::unique_ptr<Service> service) {
        ServiceSettings entry;
        entry.SetReferenceService(std::move(service));
        collection->Add(std::move(entry));
    }
};

} // namespace services::testing
