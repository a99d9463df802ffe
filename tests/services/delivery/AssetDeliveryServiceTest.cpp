// The content-delivery service over the scripted content system: the start
// and its label downloads, failures and their error kinds, the release of the
// start-up downloads ten seconds after a scene, and the scene controller that
// follows the operations.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/device/DesktopContentSystem.h"
#include "platform/device/ScriptedContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "services/delivery/AddressablesSceneController.h"
#include "services/delivery/AssetDeliveryService.h"
#include "services/delivery/AssetDeliverySettings.h"
#include "services/internet/InternetServiceSettings.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

using Outcome = platform::ScriptedContentSystem::Outcome;

// The dispatcher's timed work (the ten-second release) goes by the frames stepped.
platform::MainThreadDispatcher::Clock::time_point dispatchNow{};
// A plain function over a namespace-scope variable, because SetClock is handed a function pointer.
// The time is not set back between tests, which does no harm as long as only differences count.
platform::MainThreadDispatcher::Clock::time_point DispatchNow() { return dispatchNow; }

// Builds one AssetDeliveryService per Build call over whichever content system is installed at
// that moment, and keeps what its events report as lines in notes. A test scripts the content,
// calls Build, then Start, and compares notes, the service's state and the list of released
// handles. Tests that build more than once reset the manager before they replace the settings,
// since the manager was given a pointer to them.
class AssetDeliveryServiceTest : public ServicesTest {
protected:
    AssetDeliveryServiceTest() {
        RegisterServicesTypes(types);
        platform::ContentSystems::Set(content);
        platform::MainThreadDispatcher::SetClock(&DispatchNow);
    }
    // The manager goes first, so its services end while the content system and the clock are still
    // installed. Both are global and would otherwise leak into the next test.
    ~AssetDeliveryServiceTest() override {
        manager.reset();
        platform::MainThreadDispatcher::SetClock(nullptr);
        platform::ContentSystems::Set(nullptr);
    }
    // The clock moves before the step, so work that falls due is seen in that same frame. A frame
    // is 33.334 ms and 300 of them make 10.0002 s, just over ten seconds; 33.333 ms would fall
    // just short. Start steps the engine without moving this clock.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatchNow += std::chrono::microseconds(33'334);
            engine.Step();
        }
    }

    // The internet entry is added before the delivery entry, and only when a URL is given, so an
    // empty one gives a start-up without a connection check. The returned reference is good until
    // the manager is reset.
    AssetDeliveryService& Build(std::vector<std::string> labels, const std::string& internetUrl = {}) {
        if (!internetUrl.empty()) {
            ServiceSettings internet;
            internet.ServiceTypeName = "Services.Internet.InternetService, Services";
            auto check = std::make_unique<InternetServiceSettings>();
            check->Url = internetUrl;
            check->Attempts = 1;
            internet.ConcreteSettings.push_back(std::move(check));
            settings.Add(std::move(internet));
        }
        ServiceSettings entry;
        entry.ServiceTypeName = "Services.AssetDelivery.AssetDeliveryService, Services";
        auto delivery = std::make_unique<AssetDeliverySettings>();
        delivery->Labels = std::move(labels);
        entry.ConcreteSettings.push_back(std::move(delivery));
        settings.Add(std::move(entry));
        manager = std::make_unique<ServicesManager>(&settings, &frames);
        manager->BuildServices();
        AssetDeliveryService& service = *manager->Get<AssetDeliveryService>();
        // The handlers can be connected only once BuildServices has made the service, and they
        // have to be there before Initialize so that no event of the start is missed. An error
        // line ends in the numeric value of its kind, as in "error Download gone 2".
        connections.push_back(service.OnInitializeCompleted().Connect(
            [this](const platform::ContentHandle& h) { notes.push_back("started " + h->DebugName()); }));
        connections.push_back(service.OnDownloadCompleted().Connect(
            [this](const platform::ContentHandle& h) { notes.push_back("ended " + h->DebugName()); }));
        connections.push_back(service.OnError().Connect([this](const platform::ContentHandle& h, AssetDeliveryError e) {
            notes.push_back("error " + h->DebugName() + " " + std::to_string(static_cast<int>(e)));
        }));
        return service;
    }
    // True means that the start ended within 300 steps, not that it succeeded; a failed start
    // returns true as well, so tests check State separately. It calls the service directly and
    // does not go through the manager's InitializeServices.
    bool Start(AssetDeliveryService& service) {
        auto started = service.Initialize();
        return engine.RunUntil([&] { return started.IsCompleted(); }, 300);
    }

    platform::Engine engine;
    std::shared_ptr<platform::ScriptedContentSystem> content = std::make_shared<platform::ScriptedContentSystem>();
    platform::TypeRegistry types;
    ServiceSettingsCollection settings{&types};
    // Declared after the settings it points to, so it would be destroyed before them even without
    // the reset in the destructor.
    std::unique_ptr<ServicesManager> manager;
    std::vector<std::string> notes;
    std::vector<platform::Connection> connections;
};

TEST_F(AssetDeliveryServiceTest, StartsDownloadTheLabelsInOrderAndAFailureEndsFailed) {
    struct Case {
        const char* name;
        Outcome start;
        std::vector<std::string> labels;
        std::map<std::string, platform::ScriptedContentSystem::Script> scripts;
        ServiceState state;
        std::vector<std::string> notes;
        std::vector<std::string> released;
    };
    // In the third case "a" downloads, "gone" has no script and so is an invalid key, and "b" is
    // never started although it has one. The failed download is released at once, while the
    // finished "a" stays unreleased. In the last case the system itself fails to start, so no
    // label is tried.
    const std::vector<Case> cases = {
        {"no labels", Outcome::Done, {}, {}, ServiceState::Success, {}, {}},
        {"two labels", Outcome::Done, {"a", "b"}, {{"a", {}}, {"b", {}}}, ServiceState::Success,
         {"started Download a", "ended Download a", "started Download b", "ended Download b"}, {}},
        {"an invalid key stops the labels after it", Outcome::Done, {"a", "gone", "b"}, {{"a", {}}, {"b", {}}},
         ServiceState::Failed,
         {"started Download a", "ended Download a", "started Download gone", "error Download gone 2", "ended Download gone"},
         {"Download gone"}},
        {"a start that fails", Outcome::RemoteError, {"a"}, {{"a", {}}}, ServiceState::Failed,
         {"ended InitializationOperation"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before the settings are replaced, because the old manager still points to them.
        manager.reset();
        settings = ServiceSettingsCollection(&types);
        content = std::make_shared<platform::ScriptedContentSystem>();
        // The fixture's constructor installed the earlier object, so the new one has to be
        // installed before Build makes a service that uses it.
        platform::ContentSystems::Set(content);
        content->start = c.start;
        content->scripts = c.scripts;
        notes.clear();
        connections.clear();
        AssetDeliveryService& service = Build(c.labels);
        ASSERT_TRUE(Start(service));
        EXPECT_EQ(service.State(), c.state);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(content->released, c.released);
    }
    ExpectError("AsyncOperationHandle : Download gone");
    ExpectError("AsyncOperationHandle : InitializationOperation");
    ExpectError("The content system did not start");
}

TEST_F(AssetDeliveryServiceTest, ARemoteFailureNamesTheServerOnlineAndTheConnectionOffline) {
    ScriptedEndpoint endpoint{"/check"};
    endpoint.Start();
    struct Case {
        const char* name;
        int status;  // of the connection check; 0 for no internet service
        std::vector<std::string> notes;
    };
    // An answer of 200 to the check puts the blame on the server, kind 1, and 500 puts it on the
    // connection, kind 0. With no internet service there is nothing to ask, so no error line
    // appears, yet the download still ends and the service is Failed.
    for (const Case& c : std::vector<Case>{
             {"online", 200, {"started Download a", "error Download a 1", "ended Download a"}},
             {"offline", 500, {"started Download a", "error Download a 0", "ended Download a"}},
             {"no internet service", 0, {"started Download a", "ended Download a"}}}) {
        SCOPED_TRACE(c.name);
        manager.reset();
        settings = ServiceSettingsCollection(&types);
        content->scripts = {{"a", {Outcome::RemoteError}}};
        notes.clear();
        connections.clear();
        // A status of 0 only marks the case without a check, so the endpoint gets 200 in its place
        // and is not asked.
        endpoint.Answer(c.status == 0 ? 200 : c.status, "ok");
        AssetDeliveryService& service = Build({"a"}, c.status ? endpoint.Url() : std::string());
        ASSERT_TRUE(Start(service));
        // The connection check answers on its request's worker thread.
        ASSERT_TRUE(StepsUntil([&] { return notes.size() >= c.notes.size(); }, [&] { engine.Step(); }));
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(service.State(), ServiceState::Failed);
    }
    endpoint.Stop();
    ExpectError("AsyncOperationHandle : Download a");
}

TEST_F(AssetDeliveryServiceTest, ASceneLoadsAndTheStartUpDownloadsAreReleasedTenSecondsLater) {
    content->scripts = {{"a", {}}, {"b", {}}, {"intro", {Outcome::Done, 3}}};
    AssetDeliveryService& service = Build({"a", "b"});
    ASSERT_TRUE(Start(service));
    notes.clear();
    service.LoadScene("intro", platform::LoadSceneMode::Single);
    // The start is reported inside LoadScene, before a frame has passed.
    EXPECT_EQ(notes, (std::vector<std::string>{"started LoadScene intro"}));
    Frames(4);
    EXPECT_EQ(notes.back(), "ended LoadScene intro");
    // Together with the 4 frames above this is 284 frames, or 9.47 s since LoadScene was called,
    // so the ten seconds cannot be over.
    Frames(280);  // 9.3 s
    EXPECT_TRUE(content->released.empty());
    // This brings the count to 314 frames, or 10.47 s, which leaves room for the frames the load
    // itself took.
    Frames(30);
    // The release runs backwards: the download started last goes first.
    EXPECT_EQ(content->released, (std::vector<std::string>{"Download b", "Download a"}));
    EXPECT_EQ(service.PendingReleases(), 0u);
}

TEST_F(AssetDeliveryServiceTest, AnInvalidKeyRaisesItsErrorAndRetriesRegisterTheHandlerOnce) {
    ExpectError("AsyncOperationHandle : LoadAsset nothing");
    ExpectError("AsyncOperationHandle : Download late");
    content->scripts = {{"late", {Outcome::InvalidKey}}};
    AssetDeliveryService& service = Build({"late"});
    ASSERT_TRUE(Start(service));
    ASSERT_TRUE(Start(service));
    EXPECT_EQ(content->handlerSets, 1);
    // If the second start had connected its handler again, that start would report the error twice
    // and the count would be 3.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "error Download late 2"), 2) << "once per start, not per past retry";
    notes.clear();
    // The key has no script, so it is invalid. The load is still attempted although the service's
    // own start failed.
    service.LoadAsset("nothing");
    Frames(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"started LoadAsset nothing", "error LoadAsset nothing 2",
                                               "ended LoadAsset nothing"}));
}

TEST_F(AssetDeliveryServiceTest, RandomOutcomesReleaseEveryDownloadOnce) {
    // The fixed seed gives the same rounds on each run, so a failing round can be repeated.
    std::mt19937 random(77);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        manager.reset();
        settings = ServiceSettingsCollection(&types);
        content = std::make_shared<platform::ScriptedContentSystem>();
        platform::ContentSystems::Set(content);
        std::vector<std::string> labels;
        for (int i = 0; i < 4; ++i) {
            labels.push_back("l" + std::to_string(i));
            // About one label in four is invalid. The labels after the first invalid one are not
            // started, so they leave no handle to check.
            const auto outcome = random() % 4 == 0 ? Outcome::InvalidKey : Outcome::Done;
            content->scripts[labels.back()] = {outcome, static_cast<int>(random() % 3)};
        }
        content->scripts["scene"] = {Outcome::Done, 1};
        AssetDeliveryService& service = Build(labels);
        ASSERT_TRUE(Start(service));
        service.LoadScene("scene", platform::LoadSceneMode::Single);
        // 330 frames are 11.0 s, enough for the short scene load and the ten seconds after it.
        Frames(330);
        // Guards the overlap of two paths: a failed download is released on failure and must not
        // be released again with the others after the scene.
        EXPECT_EQ(content->doubleReleases, 0);
        for (const auto& handle : content->started) {
            // Only names that begin with "Download" are checked, since the handles of the scene
            // and of the system's start are not among the start-up downloads.
            if (handle->DebugName().rfind("Download", 0) == 0) {
                EXPECT_FALSE(handle->IsValid()) << handle->DebugName();
            }
        }
        connections.clear();
    }
    ExpectError("AsyncOperationHandle : Download");
}

TEST_F(AssetDeliveryServiceTest, TheSceneControllerFollowsEachOperationFromProgressToLoadingToGone) {
    content->scripts = {{"a", {Outcome::Done, 4, 400}}};
    AssetDeliveryService& service = Build({"a"});
    auto& controller = platform::GameObject::Create("Content").AddComponent<AddressablesSceneController>();
    // Injected before Initialize, so the controller is already following when the download begins.
    controller.Inject(&service);
    EXPECT_EQ(controller.OperationsCount(), 0u);
    EXPECT_TRUE(controller.DownloadStatuses().empty());
    // Start is not used here because it would run to the end, and the checks need the download
    // half done.
    auto started = service.Initialize();
    Frames(2);
    controller.Update();
    ASSERT_EQ(controller.OperationsCount(), 1u);
    ASSERT_EQ(controller.DownloadStatuses().size(), 1u);
    // Only progress above zero is asked for, so the test does not depend on how the 400 bytes are
    // shared out over the frames.
    EXPECT_GT(controller.DownloadStatuses()[0].downloadedBytes, 0);
    EXPECT_EQ(controller.DownloadStatuses()[0].totalBytes, 400);
    ASSERT_TRUE(engine.RunUntil([&] { return started.IsCompleted(); }, 30));
    // No Update is called by hand after the end, so the finished operation has to be gone already.
    EXPECT_EQ(controller.OperationsCount(), 0u);
    EXPECT_TRUE(controller.LoadingOperationHandles().empty());
    EXPECT_TRUE(controller.DownloadStatuses().empty());

    // Done before the controller ever read its progress.
    content->scripts["quick"] = {Outcome::Done, 0};
    // An operation that ends this early must not stay behind in the controller's lists.
    service.LoadAsset("quick");
    Frames(1);
    controller.Update();
    EXPECT_EQ(controller.OperationsCount(), 0u);
}

TEST_F(AssetDeliveryServiceTest, AServiceGoneMidDownloadEndsEveryWaitOfItsDesktopDownload) {
    platform::testing::TemporaryFolder folder;
    const auto source = folder.Path() / "source";
    std::filesystem::create_directories(source);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) std::ofstream(source / name) << name;
    // The label names three files, so at one file a frame the single frame stepped below leaves
    // the download unfinished.
    std::ofstream(folder.Path() / "catalogue.json") << R"({"labels": {"starter": ["a.txt", "b.txt", "c.txt"]}})";
    platform::ContentSystems::Set(std::make_shared<platform::DesktopContentSystem>(
        folder.Path() / "catalogue.json", source, folder.Path() / "bundles"));
    // Drops the fixture's scripted system, which is no longer the installed one.
    content.reset();
    AssetDeliveryService& service = Build({"starter"});
    platform::ContentSystems::Set(nullptr);  // the service holds the only reference now
    platform::Task<bool> started = service.Initialize();
    Frames(1);
    ASSERT_FALSE(started.IsCompleted()) << "the download copies a file a frame";
    // Destroys the service and with it the last reference to the content system, while the start
    // is still awaiting its download.
    manager.reset();
    ASSERT_TRUE(started.IsCompleted()) << "the start still waits on a download whose system is gone";
    // The wait ends with false, so an interrupted download is not taken for a successful start.
    EXPECT_FALSE(started.Result());
    Frames(3);  // the frames the download had asked for find it ended
}

TEST(DesktopContentCatalogue, AMalformedCatalogueNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each message begins with the name handed to ParseCatalogue and then names the field at
    // fault, down to the label or key. An absolute path and one that climbs with ".." get the same
    // message, as neither names a file inside the bundles.
    for (const Case& c : std::vector<Case>{
             {"[1]", "cat.json: not a JSON object"},
             {R"({"labels": []})", "cat.json: \"labels\" is not an object"},
             {R"({"labels": {"a": "x"}})", "cat.json: labels.a is not a list of files"},
             {R"({"labels": {"a": ["/etc/passwd"]}})", "cat.json: labels.a holds an entry that is not a file inside the bundles"},
             {R"({"labels": {"a": ["../up"]}})", "cat.json: labels.a holds an entry that is not a file inside the bundles"},
             {R"({"assets": {"k": 3}})", "cat.json: assets.k is not a text naming a file inside the bundles"},
         }) {
        SCOPED_TRACE(c.text);
        std::map<std::string, std::vector<std::string>> labels;
        std::map<std::string, std::string> assets, scenes;
        std::string error;
        // The text is passed in directly, so no file is needed and "cat.json" serves only as the
        // name in the message.
        EXPECT_FALSE(platform::DesktopContentSystem::ParseCatalogue(c.text, "cat.json", labels, assets, scenes, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace services::testing
