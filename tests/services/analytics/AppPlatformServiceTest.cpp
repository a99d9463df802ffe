// The app-platform SDK's start-up: the dependency check's answers, a check
// that another thread is running, the editor, the settings it applies and the
// initialised handlers.

#include <gtest/gtest.h>

#include "platform/device/StandInClock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformService.h"
#include "services/core/ServicesManager.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

using platform::DependencyStatus;

// Puts the clock under the test's control, so a delayed answer arrives when the test moves the
// time and not by real waiting.
class AppPlatformServiceTest : public AnalyticsTest {
protected:
    AppPlatformServiceTest() { platform::StandInClock::Set([this] { return now; }); }
    // The clock function captures this fixture, so it must be taken out before the fixture goes.
    ~AppPlatformServiceTest() override { platform::StandInClock::Set(nullptr); }

    // Gives false both when the start does not finish within the frames allowed and when it
    // finishes with the other result, so callers need a single check. The SDK's worker is joined
    // before the result is read.
    bool Start(AppPlatformService& service, bool expected) {
        auto started = service.Initialize();
        if (!FramesUntil([&] { return started.IsCompleted(); })) return false;
        appPlatform->JoinWorker();
        return started.Result() == expected;
    }

    // Counted in seconds: one step of 1 is enough for the 500 ms answer below.
    double now = 0;
};

TEST_F(AppPlatformServiceTest, OnlyAnAvailableCheckAppliesTheSettingsRaisesTheHandlersAndSucceeds) {
    struct Case {
        DependencyStatus status;
        const char* name;
    };
    // Lists the available status beside seven others, and each of those seven must fail the start
    // in the same way.
    const std::vector<Case> cases = {
        {DependencyStatus::Available, "Available"}, {DependencyStatus::Disabled, "Disabled"},
        {DependencyStatus::Invalid, "Invalid"}, {DependencyStatus::Missing, "Missing"},
        {DependencyStatus::PermissionDenied, "PermissionDenied"}, {DependencyStatus::UpdateRequired, "UpdateRequired"},
        {DependencyStatus::Updating, "Updating"}, {DependencyStatus::Other, "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool available = c.status == DependencyStatus::Available;
        appPlatform->ClearCalls();
        appPlatform->check.status = c.status;
        // A fresh service for each status, so no state carries over from the case before.
        AppPlatformService service(appPlatform);
        int raised = 0;
        // Starts false and is changed only by the handler, so the check after the start also holds
        // for the statuses that raise nothing.
        bool initializedWhenRaised = false;
        auto handler = service.ConnectOnInitialized([&] {
            ++raised;
            initializedWhenRaised = service.IsInitialized();
        });
        ASSERT_TRUE(Start(service, available));
        EXPECT_EQ(service.IsInitialized(), available);
        EXPECT_EQ(service.State(), available ? ServiceState::Success : ServiceState::Failed);
        EXPECT_EQ(raised, available ? 1 : 0);
        EXPECT_FALSE(initializedWhenRaised) << "the handlers run before IsInitialized turns true";
        // Exactly one such line per start; the log is cleared at the end of each round to keep the
        // count per case.
        EXPECT_EQ(CountLog(std::string("[AppPlatformService] Dependencies available: ") + (available ? "True" : "False") +
                           " Status: " + c.name),
                  1);
        // The order is part of the expectation: the check first, then the log level, crash
        // collection, the uncaught exceptions and analytics collection. The values are those of a
        // service that was given no settings.
        const std::vector<std::string> applied = {"CheckDependencies", "SetLogLevel Error", "SetCrashCollection true",
                                                  "SetUncaughtExceptionsFatal false", "SetAnalyticsCollection true"};
        // Any other status ends the start right after the check, with no setting applied.
        EXPECT_EQ(appPlatform->Calls(), available ? applied : std::vector<std::string>{"CheckDependencies"});
        log.Clear();
    }
}

TEST_F(AppPlatformServiceTest, ACheckThatThrowsNeverAnswersAnswersLateOrOnAWorkerThread) {
    struct Case {
        const char* name;
        platform::ScriptedAppPlatformSdk::CheckScript script;
        bool expected;
    };
    // The script's fields are the outcome, the status, the delay in milliseconds and whether a
    // worker thread answers; fields left out keep their defaults.
    const std::vector<Case> cases = {
        {"throws", {platform::ScriptedAppPlatformSdk::Outcome::Throw}, false},
        {"late", {platform::ScriptedAppPlatformSdk::Outcome::Answer, DependencyStatus::Available, 500}, true},
        {"worker thread", {platform::ScriptedAppPlatformSdk::Outcome::Answer, DependencyStatus::Available, 0, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appPlatform->check = c.script;
        AppPlatformService service(appPlatform);
        auto started = service.Initialize();
        // The clock stands still during these frames, so the late case cannot finish here however
        // many of them run.
        for (int i = 0; i < 5; ++i) Frame();
        if (c.script.latencyMs > 0) {
            EXPECT_FALSE(started.IsCompleted()) << "waits for the SDK's answer";
            now += 1;
        }
        ASSERT_TRUE(FramesUntil([&] { return started.IsCompleted(); }));
        // Joined before the service goes out of scope and the next case replaces the script.
        appPlatform->JoinWorker();
        EXPECT_EQ(started.Result(), c.expected);
        EXPECT_EQ(service.State(), c.expected ? ServiceState::Success : ServiceState::Failed);
    }
    // The log is not cleared between the cases, so a count of 1 shows that only the throwing case
    // writes this line.
    EXPECT_EQ(CountLog("[AppPlatformService] The dependency check failed: The dependency check broke"), 1);

    // With no answer scripted, the start stays open until the test completes the check by hand.
    appPlatform->check = {platform::ScriptedAppPlatformSdk::Outcome::Never};
    AppPlatformService waiting(appPlatform);
    auto started = waiting.Initialize();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(started.IsCompleted());
    // A start that is still waiting has not yet marked the service as succeeded or failed.
    EXPECT_EQ(waiting.State(), ServiceState::Null);
    appPlatform->CompleteCheck(DependencyStatus::Available);
    ASSERT_TRUE(FramesUntil([&] { return started.IsCompleted(); }));
    EXPECT_TRUE(started.Result());

    // A service that goes while its check is still out is never touched again.
    auto gone = std::make_unique<AppPlatformService>(appPlatform);
    int raised = 0;
    auto handler = gone->ConnectOnInitialized([&] { ++raised; });
    auto orphan = gone->Initialize();
    // Gives the start time to reach the check before the service is destroyed.
    for (int i = 0; i < 3; ++i) Frame();
    gone.reset();
    // The answer is a good one, so the false result and the silent handler come from the service
    // being gone and not from the status.
    appPlatform->CompleteCheck(DependencyStatus::Available);
    ASSERT_TRUE(FramesUntil([&] { return orphan.IsCompleted(); }));
    EXPECT_FALSE(orphan.Result());
    EXPECT_EQ(raised, 0);
}

TEST_F(AppPlatformServiceTest, ACheckRunningOnAnotherThreadIsWaitedForFrameByFrame) {
    struct Case {
        const char* name;
        // The thread the SDK reports its check on; the service starts its own check at once unless
        // this names a real thread other than the current one.
        std::int64_t thread;
        bool waits;
    };
    const std::vector<Case> cases = {
        {"no thread", platform::IAppPlatformSdk::kNoThread, false},
        {"pending", platform::IAppPlatformSdk::kPendingThread, false},
        {"this thread", platform::CurrentSdkThreadId(), false},
        {"another thread", platform::CurrentSdkThreadId() + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appPlatform->ClearCalls();
        appPlatform->SetCheckThread(c.thread);
        AppPlatformService service(appPlatform);
        auto started = service.Initialize();
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(started.IsCompleted(), !c.waits);
        // While it waits, the service makes no SDK call at all, not even its own dependency check.
        EXPECT_EQ(appPlatform->Calls().empty(), c.waits);
        // Reporting no thread releases the waiting case, which then succeeds. The other cases have
        // finished by now and are not affected.
        appPlatform->SetCheckThread(platform::IAppPlatformSdk::kNoThread);
        ASSERT_TRUE(FramesUntil([&] { return started.IsCompleted(); }));
        EXPECT_TRUE(started.Result());
    }
}

TEST_F(AppPlatformServiceTest, InTheEditorItSucceedsWithoutTheSdkOrTheHandlers) {
    platform::Engine engine;
    platform::AppInfo info;
    // This flag alone sends the start down the editor path.
    info.isEditor = true;
    platform::Application::SetInfo(info);
    AppPlatformService service(appPlatform);
    int raised = 0;
    auto handler = service.ConnectOnInitialized([&] { ++raised; });
    ASSERT_TRUE(Start(service, true));
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.State(), ServiceState::Success);
    // Success here says nothing about the SDK: it got no call, and code that relies on the
    // initialised handlers will not hear of the start.
    EXPECT_TRUE(appPlatform->Calls().empty());
    EXPECT_EQ(raised, 0);
}

TEST_F(AppPlatformServiceTest, TheEntrysSettingsReachTheSdkAndALateHandlerWaitsForTheNextStart) {
    platform::TypeRegistry registry;
    RegisterServicesTypes(registry);
    ServiceSettingsCollection collection(&registry);
    ServiceSettings entry;
    entry.ServiceTypeName = "Services.Analytics.AppPlatformService, Services";
    // All four values differ from the ones the first test sees without settings, so each call
    // below can only match if the entry's own value arrived.
    auto settings = std::make_unique<AppPlatformServiceSettings>();
    settings->LogLevel = platform::AppPlatformLogLevel::Warning;
    settings->AnalyticsCollectionEnabled = false;
    settings->CrashReportCollectionEnabled = false;
    settings->UncaughtExceptionsAsFatal = true;
    entry.ConcreteSettings.push_back(std::move(settings));
    // The service that receives the entry's settings is this instance, built on the scripted SDK.
    entry.SetReferenceService(std::make_unique<AppPlatformService>(appPlatform));
    collection.Add(std::move(entry));
    ServicesManager manager(&collection, &frames);
    manager.BuildServices();
    AppPlatformService& service = *manager.Get<AppPlatformService>();
    appPlatform->idsFail = true;  // the status lines fail; the start does not
    // Starts the service directly, not through the manager, whose part here is to build it and
    // hand it the settings.
    ASSERT_TRUE(Start(service, true));
    EXPECT_EQ(appPlatform->Calls(), (std::vector<std::string>{"CheckDependencies", "SetLogLevel Warning", "SetCrashCollection false",
                                                              "SetUncaughtExceptionsFatal true", "SetAnalyticsCollection false"}));
    // The handling of uncaught exceptions is set on the SDK above but is not among the listed
    // properties.
    EXPECT_EQ(service.GetProperties(), (std::vector<std::pair<std::string, std::string>>{
                                           {"Log Level", "Warning"},
                                           {"Crash Report Collection Enabled", "False"},
                                           {"Analytics Collection Enabled", "False"}}));
    // At least one, as the test does not fix how often the line is written.
    EXPECT_GE(CountLog("[AppPlatformService] The SDK gave no instance or session id"), 1);

    int late = 0;
    // Connecting after a start does not make up for the missed call; the handler runs once the
    // next start succeeds.
    auto handler = service.ConnectOnInitialized([&] { ++late; });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(late, 0);
    ASSERT_TRUE(Start(service, true));
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace services::testing
