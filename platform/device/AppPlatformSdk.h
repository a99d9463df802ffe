#pragma once
// The seam to the app-platform SDK: its start-up check of the native parts it
// depends on, its analytics (events, user properties, the collection switch and
// the instance and session ids) and its crash switches. On a device a thin
// adapter over the vendor's package stands behind it; on Linux the desktop
// stand-in (DesktopAppPlatformSdk) or a test's ScriptedAppPlatformSdk.
//
// One SDK per process, as on a device (AnalyticsSdks hands it out). Calls come
// from the main thread; the dependency check may complete on another thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/Task.h"

namespace platform {

// What the dependency check found.
enum class DependencyStatus { Available, Disabled, Invalid, Missing, PermissionDenied, UpdateRequired, Updating, Other };
std::string_view DependencyStatusName(DependencyStatus status);

enum class AppPlatformLogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };
std::string_view AppPlatformLogLevelName(AppPlatformLogLevel level);

// One event parameter: a text, a whole number or a real number; a parameter
// without a value carries std::monostate.
struct SdkParameter {
    std::string Name;
    std::variant<std::monostate, std::string, std::int64_t, double> Value;
};

class IAppPlatformSdk {
public:
    // DependencyCheckThread's marks: no check runs, or one is about to start.
    static constexpr std::int64_t kNoThread = -1;
    static constexpr std::int64_t kPendingThread = -2;

    virtual ~IAppPlatformSdk() = default;

    // Checks (and where it can, repairs) the SDK's native dependencies.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    // The id of the thread running the dependency check, or one of the marks.
    virtual std::int64_t DependencyCheckThread() const = 0;
    virtual std::string DefaultAppName() const = 0;
    virtual AppPlatformLogLevel LogLevel() const = 0;
    virtual void SetLogLevel(AppPlatformLogLevel level) = 0;

    // Analytics.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual Task<std::string> AnalyticsInstanceId() = 0;
    virtual Task<std::int64_t> SessionId() = 0;

    // Crash reports.
    virtual bool CrashCollectionEnabled() const = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual bool UncaughtExceptionsFatal() const = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    // A line of the crash report's log.
    virtual void LogCrashMessage(const std::string& message) = 0;
    // An exception reported without ending the process.
    virtual void RecordException(const std::string& message) = 0;
    virtual void SetCrashCustomKey(const std::string& key, const std::string& value) = 0;
    // Asks for a fatal crash to test the reports. The stand-ins record the
    // request and go on: no build of ours ends the process on it.
    virtual void ForceCrash() = 0;
};

// The id of the calling thread in DependencyCheckThread's terms.
std::int64_t CurrentSdkThreadId();

}  // namespace platform
