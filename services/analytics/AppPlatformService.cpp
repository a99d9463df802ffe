/*
 * Brings the app-platform SDK up in one coroutine, Initialize, using settings that Inject has
 * copied into the public fields. Those fields are read only after the dependency check has passed,
 * so a change made while it waits still counts. Initialize works on its own copies of the SDK
 * pointer and the alive flag, and reads the flag after each wait before it touches a member.
 * Status logging runs as a separate task that needs nothing but the SDK.
 */
#include "services/analytics/AppPlatformService.h"

#include "platform/device/AnalyticsSdks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/core/ServicesManager.h"

namespace services {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Without a current engine this is false and the application is not asked, so Initialize then
// takes the real SDK path.
bool InEditor() { return platform::Engine::CurrentOrNull() && platform::Application::isEditor(); }

// True only for a real thread id other than the caller's: kNoThread, kPendingThread and this
// thread's own id all let Initialize go on.
bool AnotherThreadChecks(const platform::IAppPlatformSdk& sdk) {
    const std::int64_t thread = sdk.DependencyCheckThread();
    return thread != platform::IAppPlatformSdk::kNoThread && thread != platform::IAppPlatformSdk::kPendingThread &&
           thread != platform::CurrentSdkThreadId();
}

// Logs what the SDK reports of itself; its own failures are only logged.
platform::Task<void> LogStatus(std::shared_ptr<platform::IAppPlatformSdk> sdk) {
    // The SDK came in by value, so this coroutine's frame keeps it alive even if the service is
    // destroyed while the ids are awaited.
    const std::string tag(AppPlatformService::kTag);
    platform::Log::Info(tag + "\nDefaultName: " + sdk->DefaultAppName() + "\nLogLevel: " +
                        std::string(platform::AppPlatformLogLevelName(sdk->LogLevel())) + "\nCrash collection: " +
                        Flag(sdk->CrashCollectionEnabled()) + "\n");
    // Both are asked together; each answer is read, so a failed one is never left unobserved.
    platform::Task<std::string> instance = sdk->AnalyticsInstanceId();
    platform::Task<std::int64_t> session = sdk->SessionId();
    std::string instanceId;
    std::int64_t sessionId = 0;
    std::string failure;
    try {
        instanceId = co_await instance;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    try {
        sessionId = co_await session;
    } catch (const std::exception& error) {
        // The first failure wins: when both ids fail, the instance id's error is the one logged.
        if (failure.empty()) failure = error.what();
    }
    if (!failure.empty()) {
        platform::Log::Warning(tag + " The SDK gave no instance or session id: " + failure);
        co_return;
    }
    platform::Log::Info(tag + " instance id " + instanceId + ", session id " + std::to_string(sessionId));
}

}  // namespace

AppPlatformService::AppPlatformService() : AppPlatformService(platform::AnalyticsSdks::AppPlatform()) {}

AppPlatformService::AppPlatformService(std::shared_ptr<platform::IAppPlatformSdk> sdk) : sdk_(std::move(sdk)) {}

// An Initialize still waiting shares this flag through its own pointer, so it can read it after
// the service is gone.
AppPlatformService::~AppPlatformService() { *alive_ = false; }

// A missing collection, entry or behaviour leaves the fields as they were, which on a fresh
// service means the defaults in the class.
void AppPlatformService::Inject(ServicesManager& servicesManager) {
    const ServiceSettingsCollection* collection = servicesManager.SettingsCollection();
    const ServiceSettings* entry = collection ? collection->Find<AppPlatformService>() : nullptr;
    const auto* settings = entry ? entry->GetBehaviour<AppPlatformServiceSettings>() : nullptr;
    if (!settings) return;
    LogLevel = settings->LogLevel;
    AnalyticsCollectionEnabled = settings->AnalyticsCollectionEnabled;
    CrashReportCollectionEnabled = settings->CrashReportCollectionEnabled;
    UncaughtExceptionsAsFatal = settings->UncaughtExceptionsAsFatal;
}

platform::Task<bool> AppPlatformService::Initialize() {
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<platform::IAppPlatformSdk> sdk = sdk_;
    co_await platform::Yield();
    if (!*alive) co_return false;
    if (InEditor()) {
        isInitialized_ = true;
        SetState(ServiceState::Success);
        co_return true;
    }
    while (AnotherThreadChecks(*sdk)) {
        co_await platform::Yield();
        if (!*alive) co_return false;
    }

    const std::string tag(kTag);
    platform::Log::Info(tag + " Checking the SDK's dependencies");
    bool available = false;
    try {
        const platform::DependencyStatus status = co_await sdk->CheckDependencies();
        available = status == platform::DependencyStatus::Available;
        platform::Log::Info(tag + " Dependencies available: " + Flag(available) + " Status: " +
                            std::string(platform::DependencyStatusName(status)));
    } catch (const std::exception& error) {
        platform::Log::Warning(tag + " The dependency check failed: " + error.what());
        // A check that throws ends like one that reports anything but Available: no settings are
        // applied and the state becomes Failed.
        available = false;
    }
    if (!*alive) co_return false;

    if (available) {
        // With dependencies available two status tasks are launched, this one ahead of the
        // settings calls and one after them; otherwise only the later one.
        platform::FireAndForget(LogStatus(sdk), kTag);
        sdk->SetLogLevel(LogLevel);
        sdk->SetCrashCollectionEnabled(CrashReportCollectionEnabled);
        sdk->SetUncaughtExceptionsFatal(UncaughtExceptionsAsFatal);
        sdk->SetAnalyticsCollectionEnabled(AnalyticsCollectionEnabled);
        // Handlers run after the settings calls, so they find the SDK configured. An exception
        // from a handler propagates and ends the coroutine here, before isInitialized_ and the
        // state are set.
        onInitialized_.Invoke();
    }
    platform::FireAndForget(LogStatus(sdk), kTag);
    isInitialized_ = available;
    SetState(available ? ServiceState::Success : ServiceState::Failed);
    co_return available;
}

// Reads the fields as they stand, so before Inject it shows the defaults, with "True" for both
// collection switches.
std::vector<std::pair<std::string, std::string>> AppPlatformService::GetProperties() const {
    return {{"Log Level", std::string(platform::AppPlatformLogLevelName(LogLevel))},
            {"Crash Report Collection Enabled", Flag(CrashReportCollectionEnabled)},
            {"Analytics Collection Enabled", Flag(AnalyticsCollectionEnabled)}};
}

}  // namespace services
