/*
 * Runs the internet check against a scripted server on the local machine, so that status, delay
 * and number of requests are under the test's control. Most tests set the answer, build a manager
 * with a single configured service, start a check and run frames until its task completes. They
 * then compare the result with the requests the server counted and the states the service
 * announced. The test without settings goes through the whole start-up instead and accepts either
 * outcome of the check.
 */
#include <gtest/gtest.h>

#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "services/ServicesTypes.h"
#include "services/core/ServicesManager.h"
#include "services/internet/InternetService.h"
#include "services/internet/InternetServiceSettings.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

class InternetServiceTest : public ServicesTest {
protected:
    // The server has to be running before Build asks it for an address, and the type names in the
    // settings can be resolved only once the registry is filled.
    void SetUp() override {
        endpoint.Start();
        RegisterServicesTypes(types);
    }
    void TearDown() override {
        endpoint.Stop();
        ServicesTest::TearDown();
    }
    // The delay is in milliseconds. A test may call this again between two checks to change what
    // the server says next.
    void Answer(int status, int delay = 0) { endpoint.Answer(status, "ok", delay); }
    // Meant for one call per test, since each call adds another entry to the same settings. The
    // returned service belongs to the manager and lives as long as it does.
    InternetService& Build(int attempts, int timeoutSeconds = 10) {
        ServiceSettings entry;
        entry.ServiceTypeName = "Services.Internet.InternetService, Services";
        auto check = std::make_unique<InternetServiceSettings>();
        check->Url = server.Url("/check");
        check->Attempts = attempts;
        check->TimeoutSeconds = timeoutSeconds;
        entry.ConcreteSettings.push_back(std::move(check));
        settings.Add(std::move(entry));
        manager = std::make_unique<ServicesManager>(&settings, &frames);
        manager->BuildServices();
        InternetService& internet = *manager->Get<InternetService>();
        // Connected only after the services are built, so the list holds what a check announces
        // and nothing from the building.
        connection = internet.OnChangeState().Connect([this](ServiceState s) { states.push_back(s); });
        return internet;
    }
    // The tasks make progress only while frames run. The result is false when the frames run out
    // first, which the callers turn into a failed test.
    bool Run(const platform::Task<bool>& task) { return FramesUntil([&] { return task.IsCompleted(); }); }

    // The order of these members matters. The server reference is bound to the endpoint above it,
    // and the settings point to the registry. Members are destroyed from the last to the first, so
    // the connection goes before the list its callback writes to, and the manager before the
    // settings it was given.
    ScriptedEndpoint endpoint{"/check"};
    platform::LocalHttpServer& server = endpoint.server;
    platform::TypeRegistry types;
    ServiceSettingsCollection settings{&types};
    std::unique_ptr<ServicesManager> manager;
    std::vector<ServiceState> states;
    platform::Connection connection;
};

TEST_F(InternetServiceTest, AttemptsFollowTheSettings) {
    InternetService bare;
    EXPECT_EQ(bare.Attempts(), 15);  // without settings
    EXPECT_TRUE(bare.IsNecessary());

    Answer(500);
    InternetService& internet = Build(3);
    auto check = internet.Initialize();
    ASSERT_TRUE(Run(check));
    EXPECT_FALSE(check.Result());
    EXPECT_EQ(server.RequestCount("/check"), 3);
    // Three failed attempts give one Failed at the end, not one for each attempt.
    EXPECT_EQ(states, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Failed}));
}

// Without its settings the service still checks its default address (plain
// http to it is allowed), but a build that configured no endpoint does not
// wait on it: the start-up goes on whatever the check answers.
TEST_F(InternetServiceTest, WithoutSettingsItChecksWithoutHoldingTheStartUp) {
    ServiceSettings entry;
    entry.ServiceTypeName = "Services.Internet.InternetService, Services";
    settings.Add(std::move(entry));
    std::vector<std::string> calls;
    ServiceSettings after;
    // This second service shows whether the start-up went past the internet check: its name
    // appears in the calls only if its turn came.
    after.SetReferenceService(
        std::make_unique<ScriptedService>("After", true, std::vector<Outcome>{Outcome::Succeed}, &calls));
    settings.Add(std::move(after));
    manager = std::make_unique<ServicesManager>(&settings, &frames);
    manager->BuildServices();
    InternetService& internet = *manager->Get<InternetService>();
    EXPECT_EQ(internet.Url(), InternetServiceSettings::kDefaultUrl);
    EXPECT_EQ(internet.Attempts(), InternetService::kAttemptsWithoutSettings);
    EXPECT_TRUE(platform::WebRequest::IsPlainHttpAllowed(internet.Url()));
    // A service built by hand reports itself necessary, as the test above shows. Building it
    // through the manager without settings is what turns that off.
    EXPECT_FALSE(internet.IsNecessary());

    auto startup = manager->InitializeServices();
    ASSERT_TRUE(FramesUntil([&] { return startup.IsCompleted(); }));
    EXPECT_TRUE(manager->IsInitialzied());
    // The machine running the test may or may not reach the default address, so only the end of
    // the check is asserted and not its outcome.
    EXPECT_NE(internet.State(), ServiceState::Initialization);
    EXPECT_EQ(calls, (std::vector<std::string>{"After"}));
}

TEST_F(InternetServiceTest, AFirstAnswerEndsTheCheck) {
    Answer(200);
    InternetService& internet = Build(3);
    auto check = internet.Initialize();
    ASSERT_TRUE(Run(check));
    EXPECT_TRUE(check.Result());
    EXPECT_EQ(server.RequestCount("/check"), 1);
    // A success is announced twice and a failure only once, so a listener must cope with hearing
    // the same state again.
    EXPECT_EQ(states, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Success,
                                                 ServiceState::Success}));
}

// A stalled answer cannot hold the start-up: the attempt gives up.
TEST_F(InternetServiceTest, ALateAnswerCountsAsNoAnswer) {
    // The answer would be a good one, but it comes after 1500 ms and the single attempt allows 1
    // second.
    Answer(200, 1500);
    InternetService& internet = Build(1, 1);
    auto check = internet.Initialize();
    ASSERT_TRUE(Run(check));
    EXPECT_FALSE(check.Result());
    EXPECT_EQ(internet.State(), ServiceState::Failed);
}

TEST_F(InternetServiceTest, CallersDuringACheckShareIt) {
    // The first 200 is the status and the second the delay, which keeps the first check open while
    // the second caller arrives.
    Answer(200, 200);
    InternetService& internet = Build(1);
    auto first = internet.CheckInternet();
    auto second = internet.CheckInternet();
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    // One request for two callers, each of whom still gets the result.
    EXPECT_EQ(server.RequestCount("/check"), 1);
}

TEST_F(InternetServiceTest, ALaterInitialisationWaitsForARecheck) {
    Answer(500);
    InternetService& internet = Build(1);
    auto first = internet.Initialize();
    ASSERT_TRUE(Run(first));
    Answer(200);
    auto second = internet.Initialize();
    // The server would now answer well, but the second initialisation sends nothing by itself: the
    // count stays at 1 until AllowRecheck is called.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(server.RequestCount("/check"), 1);
    internet.AllowRecheck();
    ASSERT_TRUE(Run(second));
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(server.RequestCount("/check"), 2);
}

TEST_F(InternetServiceTest, AFailedRequestOfAnotherServiceMarksItFailed) {
    Answer(200);
    InternetService& internet = Build(1);
    auto check = internet.Initialize();
    ASSERT_TRUE(Run(check));
    // Stops the test here if the service is not in Success, since the Failed below would then
    // prove nothing about the other request.
    ASSERT_EQ(internet.State(), ServiceState::Success);

    auto request = platform::WebRequest::Get(server.Url("/elsewhere"));  // answers 404
    auto sent = internet.Request(*request);
    ASSERT_TRUE(FramesUntil([&] { return sent.IsCompleted(); }));
    EXPECT_FALSE(sent.Result().IsSuccess);
    // The result points to the caller's own request object, so the caller has to keep that alive
    // while it uses the result.
    EXPECT_EQ(sent.Result().Request, request.get());
    EXPECT_EQ(internet.State(), ServiceState::Failed);
}

} // namespace
} // namespace services::testing
