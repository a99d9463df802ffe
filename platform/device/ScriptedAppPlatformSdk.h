#pragma once
// The app-platform SDK of tests: the dependency check answers as scripted
// (a status, a throw, or never; after a latency on the stand-in clock; on the
// calling thread or a worker thread of its own), the ids answer or fail, a
// named event can throw, and every call is written to a call log:
//   "CheckDependencies", "SetLogLevel Error", "SetAnalyticsCollection true",
//   "SetCrashCollection true", "SetUncaughtExceptionsFatal false",
//   "LogEvent level_up{level=3}" (texts quoted: {name="x"}), "SetUserProperty key=value",
//   "CrashLog text", "RecordException text", "SetCrashCustomKey key=value", "ForceCrash".

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/device/AppPlatformSdk.h"

namespace platform {

class ScriptedAppPlatformSdk : public IAppPlatformSdk {
public:
    enum class Outcome { Answer, Throw, Never };
    struct CheckScript {
        Outcome outcome = Outcome::Answer;
        DependencyStatus status = DependencyStatus::Available;
        int latencyMs = 0;
        bool workerThread = false;  // the answer comes from a worker thread, which the check thread then names
    };

    ScriptedAppPlatformSdk() = default;
    ~ScriptedAppPlatformSdk() override;
    ScriptedAppPlatformSdk(const ScriptedAppPlatformSdk&) = delete;
    ScriptedAppPlatformSdk& operator=(const ScriptedAppPlatformSdk&) = delete;

    CheckScript check;
    bool idsFail = false;
    std::string throwOnEvent;  // LogEvent of this name throws
    std::string defaultAppName = "Hollowfield";

    // What DependencyCheckThread answers while no worker check runs (a test's
    // "another thread is checking").
    void SetCheckThread(std::int64_t id) { checkThread_ = id; }
    // Completes a check held by Outcome::Never.
    void CompleteCheck(DependencyStatus status);
    // Waits for a worker check to end.
    void JoinWorker();

    std::vector<std::string> Calls() const;
    void ClearCalls();

    Task<DependencyStatus> CheckDependencies() override;
    std::int64_t DependencyCheckThread() const override { return checkThread_; }
    std::string DefaultAppName() const override { return defaultAppName; }
    AppPlatformLogLevel LogLevel() const override { return logLevel_; }
    void SetLogLevel(AppPlatformLogLevel level) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    Task<std::string> AnalyticsInstanceId() override;
    Task<std::int64_t> SessionId() override;
    bool CrashCollectionEnabled() const override { return crashCollection_; }
    void SetCrashCollectionEnabled(bool enabled) override;
    bool UncaughtExceptionsFatal() const override { return uncaughtFatal_; }
    void SetUncaughtExceptionsFatal(bool fatal) override;
    void LogCrashMessage(const std::string& message) override;
    void RecordException(const std::string& message) override;
    void SetCrashCustomKey(const std::string& key, const std::string& value) override;
    void ForceCrash() override;

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::atomic<std::int64_t> checkThread_{kNoThread};
    std::atomic<AppPlatformLogLevel> logLevel_{AppPlatformLogLevel::Error};
    std::atomic<bool> crashCollection_{true};
    std::atomic<bool> uncaughtFatal_{false};
    std::optional<TaskCompletionSource<DependencyStatus>> held_;
    std::thread worker_;
};

// "{a=1,b=\"x\",c=0.5,d=null}": the parameters as the scripted SDK logs them.
std::string SdkParametersText(const std::vector<SdkParameter>& parameters);

}  // namespace platform
