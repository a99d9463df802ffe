// The start-up scene loaders on their own: a marker service and, for the cloud
// loader, a cloud controller whose start-up sync the test ends, with the scene
// requests heard on the bus.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "services/cloud/CloudSaveController.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/core/ServicesManager.h"
#include "tests/framework/FrameworkWorld.h"
#include "screens/startup/CloudInitialSceneLoader.h"

namespace ui {
namespace {

using services::ServiceState;

// Services whose states the test sets.
class Marker : public services::FinallyInitializedService {
    // The loaders under test take this service's Success as the sign that the services are ready,
    // and make no request when it fails.
    HF_TYPE_BODY(Marker)
public:
    using Service::SetState;
};
HF_TYPE(Marker, "Tests.Startup.Marker", HF_BASES(services::FinallyInitializedService), .module = "Tests")

class Cloud : public services::CloudService {
    HF_TYPE_BODY(Cloud)
public:
    using Service::SetState;
};
HF_TYPE(Cloud, "Tests.Startup.Cloud", HF_BASES(services::CloudService), .module = "Tests")

// Sign-in that has not answered yet: the cloud's sync waits on it.
class SignIn : public services::AuthenticationService {
    HF_TYPE_BODY(SignIn)
public:
    using Service::SetState;
};
HF_TYPE(SignIn, "Tests.Startup.SignIn", HF_BASES(services::AuthenticationService), .module = "Tests")

class RequestLog : public platform::Object {
    HF_TYPE_BODY(RequestLog)
public:
    // One flat list over all requests: a request that names two scenes adds two entries, so the
    // size counts scenes, not events.
    std::vector<std::string> scenes;
    void On(const game::SceneLoadRequest& request) {
        for (const std::string& scene : request.Scenes) scenes.push_back(scene);
    }
};
HF_TYPE(RequestLog, "Tests.Startup.RequestLog", HF_BASES(platform::Object), .module = "Tests")

enum class Loader { Plain, Cloud };
// The cloud service as the marker succeeds: none, or its state then.
enum class CloudAt { None, Initialization, Success };

// Builds a small world of services, a cloud controller and a loader for each case. The order is
// Build, then AddLoader, with the state setters before or after it as the case needs. Each setter
// also steps frames, so its effects can be checked as soon as it returns.
class StartSceneLoadersTest : public frameworktest::FrameworkWorld {
protected:
    StartSceneLoadersTest() {
        // The flag is static and would carry over from an earlier test in the same process, so
        // each test sets it to false before any loader exists.
        InitialSceneLoader::SetFirstSceneChosenByCaller(false);
        StartCore();
        Bus().Subscribe<game::SceneLoadRequest>(&requests, &RequestLog::On);
    }
    ~StartSceneLoadersTest() override {
        // The world goes while the log still listens, and the log is unsubscribed before it is
        // destroyed as a member, so the bus isn't left with a pointer to it.
        TearDownWorld();
        Bus().Unsubscribe<game::SceneLoadRequest>(&requests, &RequestLog::On);
    }
    void TearDownWorld() {
        // Objects go first, while the services they use still exist, and a frame runs before the
        // services follow. The manager was built on a raw pointer to the collection, so it is
        // reset before the collection. Clearing the log last drops anything requested during the
        // teardown, and each world counts from zero.
        if (loaderObject) platform::DestroyImmediate(*loaderObject);
        if (cloudObject) platform::DestroyImmediate(*cloudObject);
        loaderObject = cloudObject = nullptr;
        Step();
        manager.reset();
        collection.reset();
        requests.scenes.clear();
    }

    // A new world: the objects and services of an earlier one go first.
    void Build(CloudAt cloudAt) {
        TearDownWorld();
        collection = std::make_unique<services::ServiceSettingsCollection>();
        auto add = [this](std::unique_ptr<services::Service> service) {
            services::ServiceSettings entry;
            entry.SetReferenceService(std::move(service));
            collection->Add(std::move(entry));
        };
        // Sign-in is added even in a world without a cloud service. Its state isn't touched until
        // EndSync, which is what keeps a started sync waiting.
        add(std::make_unique<SignIn>());
        if (cloudAt != CloudAt::None) {
            auto cloudService = std::make_unique<Cloud>();
            cloudService->SetBehaviour(std::make_unique<services::GameServicesCloud>());
            add(std::move(cloudService));
        }
        add(std::make_unique<Marker>());
        manager = std::make_unique<services::ServicesManager>(collection.get(), nullptr);
        manager->BuildServices();
        // Borrowed pointers to services that were moved into the collection. TearDownWorld doesn't
        // clear them, so they are good only until the next teardown. The cloud pointer is null
        // when the world was built with CloudAt::None.
        marker = manager->Get<Marker>();
        cloud = manager->Get<Cloud>();
        signIn = manager->Get<SignIn>();

        cloudObject = &platform::GameObject::Create("CloudSaves");
        // The object stays inactive while its components are added, so the key and the host's
        // controller list are set before anything on it wakes.
        cloudObject->SetActive(false);
        cloudObject->AddComponent<services::CloudModel>();
        auto& host = cloudObject->AddComponent<framework::SceneControllersHost>();
        controller = &cloudObject->AddComponent<services::CloudController>();
        controller->Key = "main";
        auto& saver = cloudObject->AddComponent<services::CloudSaveController>();
        host.SetControllerComponents({controller, &saver});
        cloudObject->SetActive(true);
        Step();
    }
    void AddLoader(Loader kind, std::string sceneName = "Next") {
        loaderObject = &platform::GameObject::Create("StartSceneLoader");
        // Kept inactive for the same reason: the loader must have its scene name and be listed in
        // the host before it wakes.
        loaderObject->SetActive(false);
        auto& host = loaderObject->AddComponent<framework::SceneControllersHost>();
        if (kind == Loader::Cloud)
            loader = &loaderObject->AddComponent<CloudInitialSceneLoader>();
        else
            loader = &loaderObject->AddComponent<InitialSceneLoader>();
        loader->sceneName = std::move(sceneName);
        host.SetControllerComponents({loader});
        loaderObject->SetActive(true);
        Step(2);
    }
    // The cloud service reaches a state; Success starts the sync, which then
    // waits on sign-in.
    void SetCloud(ServiceState state) {
        // Without a cloud service this only steps the frames, so a case can call it whatever the
        // world holds.
        if (cloud) cloud->SetState(state);
        Step(2);
    }
    // Sign-in fails: the waiting sync ends (CloudSyncFinishedEvent).
    void EndSync() {
        // A failed sign-in is enough to end the sync; the loaders wait for the end, not for a good
        // result.
        signIn->SetState(ServiceState::Failed);
        Step(3);
    }
    void SetMarker(ServiceState state) {
        marker->SetState(state);
        Step(2);
    }
    std::size_t Requests() const { return requests.scenes.size(); }

    std::unique_ptr<services::ServiceSettingsCollection> collection;
    std::unique_ptr<services::ServicesManager> manager;
    Marker* marker = nullptr;
    Cloud* cloud = nullptr;
    SignIn* signIn = nullptr;
    platform::GameObject* cloudObject = nullptr;
    platform::GameObject* loaderObject = nullptr;
    services::CloudController* controller = nullptr;
    InitialSceneLoader* loader = nullptr;
    RequestLog requests;
};

// Each row: the loader, the cloud as the marker succeeds (or fails), then what
// the requests are at the marker, after the sync's end, and after a second
// sync-finished event.
struct Row {
    const char* name;
    Loader loader;
    CloudAt cloudAt;
    ServiceState markerOutcome;
    // Totals since the world was built, not the requests added at each stage: 0, 1, 1 means one
    // request, made at the sync's end and not repeated.
    std::size_t atMarker, afterSync, afterSecondEvent;
};

TEST_F(StartSceneLoadersTest, EachLoaderRequestsTheNextSceneOnceWhenItsConditionsHold) {
    // The first row traced: the marker succeeds while the cloud is still initialising, so there
    // are 0 requests. The cloud then succeeds and its sync waits on sign-in; the failed sign-in
    // ends it and the count becomes 1. The extra event leaves it at 1.
    const Row rows[] = {
        {"cloud loader, cloud initialising: at the sync's end", Loader::Cloud, CloudAt::Initialization,
         ServiceState::Success, 0, 1, 1},
        {"cloud loader, cloud ready and syncing: at the sync's end", Loader::Cloud, CloudAt::Success,
         ServiceState::Success, 0, 1, 1},
        {"cloud loader, no cloud service: at once", Loader::Cloud, CloudAt::None, ServiceState::Success, 1, 1, 1},
        {"cloud loader, marker failed: never", Loader::Cloud, CloudAt::Success, ServiceState::Failed, 0, 0, 0},
        {"plain loader: at the marker, whatever the cloud", Loader::Plain, CloudAt::Success, ServiceState::Success,
         1, 1, 1},
        {"plain loader, marker failed: never", Loader::Plain, CloudAt::None, ServiceState::Failed, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Build(row.cloudAt);
        AddLoader(row.loader);
        // The cloud reaches its state before the marker does, because the loader's choice between
        // asking at once and waiting depends on the cloud at that moment.
        if (row.cloudAt == CloudAt::Initialization) SetCloud(ServiceState::Initialization);
        if (row.cloudAt == CloudAt::Success) SetCloud(ServiceState::Success);
        SetMarker(row.markerOutcome);
        EXPECT_EQ(Requests(), row.atMarker);

        // Only this case still needs the cloud's Success here, as its sync can't start earlier. In
        // the other rows EndSync alone is left to do.
        if (row.cloudAt == CloudAt::Initialization) SetCloud(ServiceState::Success);
        EndSync();
        EXPECT_EQ(Requests(), row.afterSync);
        Bus().Publish<services::CloudSyncFinishedEvent>();
        Step(2);
        EXPECT_EQ(Requests(), row.afterSecondEvent);
        for (const std::string& scene : requests.scenes) EXPECT_EQ(scene, "Next");
    }
}

TEST_F(StartSceneLoadersTest, AFailingCloudStillLeadsToTheRequest) {
    Build(CloudAt::Initialization);
    AddLoader(Loader::Cloud);
    SetCloud(ServiceState::Initialization);
    SetMarker(ServiceState::Success);
    EXPECT_EQ(Requests(), 0u);
    // The cloud fails before any sync could start and sign-in never answers, yet the controller
    // counts one finished exchange. That is what frees the loader, so a failing cloud can't hold
    // the player in the start scene.
    SetCloud(ServiceState::Failed);
    EXPECT_EQ(controller->FinishedCount(), 1u);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(StartSceneLoadersTest, ALoaderWokenAfterTheMarkerAndTheSyncRequestsOnceAtHandOver) {
    // The start scene that follows the service scene: everything has ended
    // before its loader is handed the marker.
    Build(CloudAt::Success);
    SetCloud(ServiceState::Success);
    EndSync();
    marker->SetState(ServiceState::Success);
    // The loader has missed both the marker's change and the sync's event, so it must act on the
    // state it finds. AddLoader's two frames are enough for the request to appear.
    AddLoader(Loader::Cloud);
    EXPECT_EQ(Requests(), 1u);
    // A later exchange of the cloud (a save, a restore) asks for nothing.
    Bus().Publish<services::CloudSyncFinishedEvent>();
    Step(2);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(StartSceneLoadersTest, WithoutASceneNameTheSceneAfterTheStartSceneIsRequested) {
    Build(CloudAt::None);
    AddLoader(Loader::Plain, "");
    SetMarker(ServiceState::Success);
    ASSERT_EQ(requests.scenes.size(), 1u);
    // The first check ties the request to the build order, where index 1 follows the start scene;
    // the second pins the name, so a reordered scene list shows up here too.
    EXPECT_EQ(requests.scenes[0], platform::SceneManager::GetSceneNameByBuildIndex(1));
    EXPECT_EQ(requests.scenes[0], "InitializationScene");
}

TEST_F(StartSceneLoadersTest, ALoaderDestroyedBeforeTheMarkerSucceedsHearsNothing) {
    Build(CloudAt::Success);
    AddLoader(Loader::Cloud);
    platform::DestroyImmediate(*loaderObject);
    // Cleared by hand because TearDownWorld destroys whatever this still points to, and the object
    // is already gone.
    loaderObject = nullptr;
    Step();
    // The same steps that lead to one request in the table's second row; here a count above 0
    // would mean the destroyed loader was still listening.
    SetCloud(ServiceState::Success);
    SetMarker(ServiceState::Success);
    EndSync();
    EXPECT_EQ(Requests(), 0u);
}

} // namespace
} // namespace ui
