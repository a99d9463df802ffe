#pragma once
// The app-platform SDK of desktop builds: the dependency check answers
// Available at once on the calling thread, and every call is one JSON line in
// "<data>/analytics/app-platform.jsonl" (SdkCallLog).

#include <atomic>
#include <optional>
#include <filesystem>

#include "platform/device/AppPlatformSdk.h"
#include "platform/device/SdkCallLog.h"

namespace platform {

class DesktopAppPlatformSdk : public IAppPlatformSdk {
public:
    static constexpr const char* kFileName = "app-platform.jsonl";

    // Without a folder the lines go to the running engine's data folder.
    explicit DesktopAppPlatformSdk(std::optional<std::filesystem::path> folder = std::nullopt);

    Task<DependencyStatus> CheckDependencies() override;
    std::int64_t DependencyCheckThread() const override { return kNoThread; }
    std::string DefaultAppName() const override;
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

    SdkCallLog& CallLog() { return log_; }

private:
    SdkCallLog log_;
    std::atomic<AppPlatformLogLevel> logLevel_{AppPlatformLogLevel::Error};
    std::atomic<bool> crashCollection_{true};
    std::atomic<bool> uncaughtFatal_{false};
};

// The parameters as one JSON object (name to text, number or null), in order.
std::string SdkParametersJson(const std::vector<SdkParameter>& parameters);

}  // namespace platform
