/*
 * Answers app-platform calls locally: settings and events become entries in log_, and queries
 * return fixed values or the last setting. The asynchronous calls hand back tasks made from a
 * ready result. The log level and the two crash settings are atomics, each stored before its log
 * entry is written. No method here consults them before recording, so switching collection off
 * does not silence the log.
 */
#include "platform/device/DesktopAppPlatformSdk.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Makes dump put a replacement character where a text is not valid UTF-8. The default handler
// would throw, and one bad string in an event would then raise an exception in the caller.
constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::Invalid: return "Invalid";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::PermissionDenied: return "PermissionDenied";
        case DependencyStatus::UpdateRequired: return "UpdateRequired";
        case DependencyStatus::Updating: return "Updating";
        case DependencyStatus::Other: return "Other";
    }
    // Reached by a value outside the listed enumerators, such as a cast integer. Leaving out a
    // default label lets compilers warn when a new enumerator has no case.
    return "Other";
}

std::string_view AppPlatformLogLevelName(AppPlatformLogLevel level) {
    switch (level) {
        case AppPlatformLogLevel::Verbose: return "Verbose";
        case AppPlatformLogLevel::Debug: return "Debug";
        case AppPlatformLogLevel::Info: return "Info";
        case AppPlatformLogLevel::Warning: return "Warning";
        case AppPlatformLogLevel::Error: return "Error";
        case AppPlatformLogLevel::Assert: return "Assert";
    }
    return "Error";
}

// A std::thread::id has no portable number, so its hash stands in. The mask clears the top bits,
// the sign bit among them, so the result is never negative. Different threads could in principle
// share a hash.
std::int64_t CurrentSdkThreadId() {
    return static_cast<std::int64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()) & 0x3fffffffffffffffull);
}

// The ordered object keeps the parameters in sequence, where a plain json object would sort the
// names. A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 comes out
// as a=3, b=2.
std::string SdkParametersJson(const std::vector<SdkParameter>& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const SdkParameter& parameter : parameters) {
        auto& slot = object[parameter.Name];
        // get_if gives null unless the variant holds that type, so exactly one branch runs. A
        // value of no listed type is written as null, which keeps its name visible.
        if (const auto* text = std::get_if<std::string>(&parameter.Value)) slot = *text;
        else if (const auto* whole = std::get_if<std::int64_t>(&parameter.Value)) slot = *whole;
        else if (const auto* real = std::get_if<double>(&parameter.Value)) slot = *real;
        else slot = nullptr;
    }
    // The indent of -1 puts everything on one line, and false leaves non-ASCII characters as UTF-8
    // rather than escapes.
    return object.dump(-1, ' ', false, kReplace);
}

DesktopAppPlatformSdk::DesktopAppPlatformSdk(std::optional<std::filesystem::path> folder)
    : log_(kFileName, std::move(folder)) {}

Task<DependencyStatus> DesktopAppPlatformSdk::CheckDependencies() {
    log_.Write("CheckDependencies", "Available");
    return Task<DependencyStatus>::FromResult(DependencyStatus::Available);
}

// The product name is asked for only while an engine is current, so the call also works without
// one.
std::string DesktopAppPlatformSdk::DefaultAppName() const {
    return Engine::CurrentOrNull() ? Application::productName() : std::string("Hollowfield");
}

void DesktopAppPlatformSdk::SetLogLevel(AppPlatformLogLevel level) {
    logLevel_ = level;
    log_.Write("SetLogLevel", AppPlatformLogLevelName(level));
}

void DesktopAppPlatformSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    log_.Write("SetAnalyticsCollectionEnabled", Flag(enabled));
}

void DesktopAppPlatformSdk::LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) {
    log_.Write("LogEvent", name, SdkParametersJson(parameters));
}

void DesktopAppPlatformSdk::SetUserProperty(const std::string& key, const std::string& value) {
    log_.Write("SetUserProperty", key, nlohmann::json{{"value", value}}.dump(-1, ' ', false, kReplace));
}

Task<std::string> DesktopAppPlatformSdk::AnalyticsInstanceId() {
    return Task<std::string>::FromResult(std::string("desktop-instance"));
}

Task<std::int64_t> DesktopAppPlatformSdk::SessionId() {
    return Task<std::int64_t>::FromResult(std::int64_t{1});
}

void DesktopAppPlatformSdk::SetCrashCollectionEnabled(bool enabled) {
    crashCollection_ = enabled;
    log_.Write("SetCrashCollectionEnabled", Flag(enabled));
}

void DesktopAppPlatformSdk::SetUncaughtExceptionsFatal(bool fatal) {
    uncaughtFatal_ = fatal;
    log_.Write("SetUncaughtExceptionsFatal", Flag(fatal));
}

void DesktopAppPlatformSdk::LogCrashMessage(const std::string& message) { log_.Write("CrashLog", message); }

void DesktopAppPlatformSdk::RecordException(const std::string& message) { log_.Write("RecordException", message); }

void DesktopAppPlatformSdk::SetCrashCustomKey(const std::string& key, const std::string& value) {
    log_.Write("SetCrashCustomKey", key, nlohmann::json{{"value", value}}.dump(-1, ' ', false, kReplace));
}

// Only records the request; the process keeps running and the code after the call is executed.
void DesktopAppPlatformSdk::ForceCrash() { log_.Write("ForceCrash", ""); }

}  // namespace platform
