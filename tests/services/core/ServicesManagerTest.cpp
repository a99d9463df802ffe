/*
 * Plays start-ups of a ServicesManager over scripted services and checks the order of tries, the
 * final states, the progress data and the log. Plan puts ready-made services into the settings
 * collection, BuildServices turns the entries into the manager's services, and InitializeServices
 * hands back a task that Frame moves on. The scripted services write their names into the shared
 * calls list, so that list shows the order of tries, repeats included. Planning has to come before
 * BuildServices, and BuildServices before InitializeServices. The settings own the planned
 * services, while the tests watch them through raw pointers.
 */
#include <gtest/gtest.h>

#include "services/ServicesTypes.h"
#include "services/core/FinallyInitializedService.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// The script holds the outcomes of successive tries: {Fail, Succeed} fails once and then succeeds.
// A lone Fail that is tried twice fails both times.
struct Planned {
    std::string name;
    bool necessary;
    std::vector<Outcome> script;
};

// The manager is left to each test as a local, so it is gone before the settings and the planned
// services it works on.
class ServicesManagerTest : public ServicesTest {
protected:
    // One entry per planned service, each holding its ready-made service.
    void Plan(const std::vector<Planned>& planned) {
        for (const auto& p : planned) {
            auto service = std::make_unique<ScriptedService>(p.name, p.necessary, p.script, &calls);
            // The pointer is taken before the move below, which leaves the local unique_ptr empty.
            // It stays good only as long as the settings hold the entry.
            scripted.push_back(service.get());
            ServiceSettings entry;
            entry.SetReferenceService(std::move(service));
            settings.Add(std::move(entry));
        }
    }

    std::vector<std::string> calls;
    std::vector<ScriptedService*> scripted;
    platform::TypeRegistry types;
    // Declared after types, whose address it is given, so the collection is also destroyed before
    // the registry.
    ServiceSettingsCollection settings{&types};
};

// Runs a whole start-up whose services answer at once, frame by frame.
TEST_F(ServicesManagerTest, InitialisesInOrderAndTriesNecessaryFailuresAgain) {
    using O = Outcome;
    struct Case {
        const char* what;
        std::vector<Planned> services;
        // Names in the order of the tries, so a service tried twice stands here twice.
        std::vector<std::string> calls;
        std::vector<ServiceState> finalStates;
        // Counts services that end in Success, not tries: A failing once and then succeeding adds
        // 1.
        int succeeded;
    };
    // In the second case A fails, B still gets its turn and fails, A's second try succeeds, and
    // the way forward meets B again, which fails again: A, B, A, B with one success. In the first
    // case B has already succeeded when A is tried again, so it is not run a second time and the
    // list ends at A.
    const Case cases[] = {
        {"a necessary failure is tried again after the next service",
         {{"A", true, {O::Fail, O::Succeed}}, {"B", false, {O::Succeed}}},
         {"A", "B", "A"},
         {ServiceState::Success, ServiceState::Success},
         2},
        {"an optional failure on the way back is tried again too",
         {{"A", true, {O::Fail, O::Succeed}}, {"B", false, {O::Fail}}},
         {"A", "B", "A", "B"},
         {ServiceState::Success, ServiceState::Failed},
         1},
        {"an optional failure is left Failed and holds nothing up",
         {{"A", false, {O::Fail}}, {"B", true, {O::Succeed}}},
         {"A", "B"},
         {ServiceState::Failed, ServiceState::Success},
         1},
        {"a necessary failure in the last place is tried again as well",
         {{"A", false, {O::Succeed}}, {"B", false, {O::Fail}}, {"C", true, {O::Fail, O::Succeed}}},
         {"A", "B", "C", "C"},
         {ServiceState::Success, ServiceState::Failed, ServiceState::Success},
         2},
        {"an exception counts as a failure of that service only",
         {{"A", true, {O::Throw, O::Succeed}}, {"B", false, {O::Succeed}}},
         {"A", "B", "A"},
         {ServiceState::Success, ServiceState::Success},
         2},
        {"a service still initialising is passed over",
         {{"A", true, {O::StayInitializing}}, {"B", true, {O::Succeed}}},
         {"A", "B"},
         {ServiceState::Initialization, ServiceState::Success},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // The pointers go before the assignment below destroys the services they point to. The
        // manager of the round before is already gone, as it lives inside the loop body.
        scripted.clear();
        settings = ServiceSettingsCollection(&types);
        Plan(c.services);
        ExpectError("broke");
        ServicesManager manager(&settings, &frames);
        manager.BuildServices();
        platform::Task<void> startup = manager.InitializeServices();
        // Twenty frames are a ceiling, so a start-up that never ends fails the assertion below
        // instead of hanging the test. The loop may run zero times when the task is already
        // complete.
        for (int frame = 0; frame < 20 && !startup.IsCompleted(); ++frame) Frame();
        ASSERT_TRUE(startup.IsCompleted());
        startup.Result();
        EXPECT_TRUE(manager.IsInitialzied());
        EXPECT_EQ(calls, c.calls);
        for (std::size_t i = 0; i < scripted.size(); ++i) EXPECT_EQ(scripted[i]->State(), c.finalStates[i]) << i;
        EXPECT_EQ(manager.GetServiceInitializationData().Succeeded, c.succeeded);
        EXPECT_EQ(manager.GetServiceInitializationData().Total, static_cast<int>(c.services.size()));
    }
}

// A necessary service that fails at once, every time, must not spin inside one
// frame: one try per frame, each logged, and the rest of the frame goes on.
TEST_F(ServicesManagerTest, RetriesOfAFailingNecessaryServiceAreAFrameApartAndLogged) {
    Plan({{"Flaky", true, {Outcome::Fail, Outcome::Fail, Outcome::Fail, Outcome::Succeed}}});
    ServicesManager manager(&settings, &frames);
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();
    // The first try runs inside InitializeServices, before a frame has passed.
    EXPECT_EQ(scripted[0]->initializeCount, 1);
    // Frames 1 to 3 bring tries 2 to 4. Tries 2 and 3 fail like the first and try 4 succeeds, so
    // the task is still open at the top of each round and complete after the last. Three failures
    // give the three log lines counted below.
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(startup.IsCompleted());
        Frame();
        EXPECT_EQ(scripted[0]->initializeCount, frame + 1);
    }
    EXPECT_TRUE(startup.IsCompleted());
    EXPECT_EQ(CountLog("[ServicesManager] Necessary service Flaky failed; trying it again next frame."), 3);
}

TEST_F(ServicesManagerTest, ServicesRunOneAfterAnotherAcrossFrames) {
    Plan({{"A", true, {Outcome::Succeed}}, {"B", true, {Outcome::Succeed}}});
    // The hold has to be set before InitializeServices, which starts the first service within the
    // call.
    scripted[0]->held = true;
    scripted[1]->held = true;
    std::vector<std::string> messages;
    // The message event is static, so it can be connected before a manager exists.
    auto statusConnection = ServicesManager::OnInitializationMessage().Connect([&](const ServiceStatusInfo& info) {
        messages.push_back(info.ServiceName + ":" + std::string(ToString(info.Status)) +
                           (info.IsNecessary ? ":necessary" : ""));
    });
    std::vector<ServiceInitializationData> progress;
    ServicesManager manager(&settings, &frames);
    auto progressConnection = manager.OnUpdateServiceInitializationData().Connect(
        [&](const ServiceInitializationData& data) { progress.push_back(data); });
    manager.BuildServices();
    platform::Task<void> startup = manager.InitializeServices();

    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));  // B waits for A's answer
    // Release carries the start-up on within the call: A's answer starts B with no frame in
    // between, and B's answer below completes the task.
    scripted[0]->Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(startup.IsCompleted());
    scripted[1]->Release();
    EXPECT_TRUE(startup.IsCompleted());

    EXPECT_EQ(messages, (std::vector<std::string>{"A:Initialization:necessary", "A:Success:necessary",
                                                   "B:Initialization:necessary", "B:Success:necessary"}));
    // The third number climbs to 2 while the second is still 0, and only then does the second
    // count up. {2, 0, 1} stands here twice because the handler records each raise of the event,
    // whether or not the data changed.
    const std::vector<ServiceInitializationData> expected = {
        {2, 0, 0}, {2, 0, 1}, {2, 0, 1}, {2, 0, 2}, {2, 1, 2}, {2, 2, 2}};
    EXPECT_EQ(progress, expected);
    EXPECT_TRUE(log.Contains("[ServicesManager] Initialize (1/2): Tests.Services.A"));
    EXPECT_TRUE(log.Contains("[ServicesManager] Initialize (2/2): Tests.Services.B"));
    EXPECT_TRUE(log.Contains("[ServicesManager] Services Initialization End"));
}

// A manager that goes while a service is still answering ends its start-up
// there: the late answer reaches nothing destroyed.
TEST_F(ServicesManagerTest, ADestroyedManagerStopsItsStartUp) {
    // A is necessary and scripted to fail, so a start-up still alive would go on to B and then try
    // A again.
    Plan({{"A", true, {Outcome::Fail}}, {"B", true, {Outcome::Succeed}}});
    scripted[0]->held = true;
    // Declared outside the block so that the task can be examined after the manager is gone.
    platform::Task<void> startup;
    {
        ServicesManager manager(&settings, &frames);
        manager.BuildServices();
        startup = manager.InitializeServices();
    }
    EXPECT_EQ(ServicesManager::Instance(), nullptr);
    // The settings still own A, so the pointer is good without the manager. The frames that follow
    // give a retry of A or a start of B time to show up in calls.
    scripted[0]->Release();
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // The task ends even though the start-up was cut short, so nobody awaiting it is left waiting.
    EXPECT_TRUE(startup.IsCompleted());
}

TEST_F(ServicesManagerTest, ASecondRunAfterCompletionDoesNothing) {
    Plan({{"A", true, {Outcome::Succeed}}});
    ServicesManager manager(&settings, &frames);
    manager.BuildServices();
    // A answers at once, so the first run needs no frame before its result is read.
    manager.InitializeServices().Result();
    // Emptied so that the last check sees the second run's lines alone.
    log.Clear();
    platform::Task<void> again = manager.InitializeServices();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ServicesManagerTest, WithoutServicesTheEndIsLoggedAtOnce) {
    ServicesManager manager(&settings, &frames);
    EXPECT_TRUE(manager.BuildServices().empty());
    EXPECT_TRUE(manager.InitializeServices().IsCompleted());
    EXPECT_TRUE(manager.IsInitialzied());
    EXPECT_TRUE(log.Contains("[ServicesManager] Services Initialization End"));

    // Without a collection there is nothing to build, and nothing to wait for.
    ExpectError("No Service Settings setup");
    ServicesManager bare(nullptr, &frames);
    EXPECT_TRUE(bare.BuildServices().empty());
    EXPECT_TRUE(log.Contains("No Service Settings setup", platform::LogLevel::Error));
    EXPECT_TRUE(bare.InitializeServices().IsCompleted());
}

// Five entries go in and three services come out: the removed type cannot be resolved and the
// disabled entry is passed over, while the others keep their order.
TEST_F(ServicesManagerTest, BuildsEnabledEntriesByNameAndSkipsWhatItCannotResolve) {
    RegisterServicesTypes(types);
    ServiceSettings finally;
    finally.ServiceTypeName = "Services.Core.FinallyInitializedService, Services";
    settings.Add(std::move(finally));
    ServiceSettings unknown;
    unknown.ServiceTypeName = "Services.Gone.RemovedService, Services";
    settings.Add(std::move(unknown));
    ServiceSettings disabled;
    disabled.ServiceTypeName = "Services.Core.FinallyInitializedService, Services";
    disabled.IsEnabled = false;
    settings.Add(std::move(disabled));
    ServiceSettings optional;
    // The name lacks the ", Services" ending of the first entry and still resolves to the same
    // class.
    optional.ServiceTypeName = "Services.Core.FinallyInitializedService";
    optional.IsNecessary = false;
    settings.Add(std::move(optional));
    Plan({{"Ready", false, {Outcome::Succeed}}});
    // Set before the handler is connected, so readyStates records what BuildServices does and not
    // this change.
    scripted[0]->SetState(ServiceState::Success);
    std::vector<ServiceState> readyStates;
    auto connection = scripted[0]->OnChangeState().Connect([&](ServiceState s) { readyStates.push_back(s); });

    ExpectError("Could not resolve service type");
    ServicesManager manager(&settings, &frames);
    auto services = manager.BuildServices();
    ASSERT_EQ(services.size(), 3u);
    EXPECT_TRUE(log.Contains("[ServicesManager] Could not resolve service type 'Services.Gone.RemovedService, "
                             "Services'. The stored type name no longer matches a live type (renamed by "
                             "obfuscation, moved, or Quillbuild-stripped?). Skipping this service.",
                             platform::LogLevel::Error));
    EXPECT_NE(dynamic_cast<FinallyInitializedService*>(services[0]), nullptr);
    EXPECT_TRUE(services[0]->IsNecessary());
    EXPECT_FALSE(services[1]->IsNecessary());  // the entry's "IsNecessary" wins
    // The ready-made service is reset for the new start.
    EXPECT_EQ(services[2], scripted[0]);
    EXPECT_EQ(readyStates, (std::vector<ServiceState>{ServiceState::Null}));

    // Look-ups: the first of a class, by class or by type info.
    EXPECT_EQ(manager.Get<FinallyInitializedService>(), services[0]);
    // Asking for the base class matches derived ones too, so the first service built comes back.
    EXPECT_EQ(manager.Get(&platform::TypeOf<Service>()), services[0]);
    EXPECT_EQ(manager.Get(&platform::TypeOf<ScriptedService>()), services[2]);
    EXPECT_EQ(manager.Get(nullptr), nullptr);
    EXPECT_EQ(ServicesManager::Instance(), &manager);
}

} // namespace
} // namespace services::testing
