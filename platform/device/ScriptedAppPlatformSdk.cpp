/*
 * Plays an app-platform SDK by logging calls as text under a mutex and answering from public
 * script fields. The dependency check takes one of four routes: a throwing coroutine, a task held
 * until CompleteCheck, a coroutine that waits out a latency, or a worker thread. At most one
 * worker exists at a time; it is joined before the next one starts and on destruction. The flags,
 * the log level and the check thread id are atomics, so they are read without the log's mutex.
 */
#include "platform/device/ScriptedAppPlatformSdk.h"

#include "platform/device/StandInClock.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace platform {

namespace {

Task<DependencyStatus> Faulted() {
    throw InvalidOperationError("The dependency check broke");
    // Never reached, but its presence makes this function a coroutine, so the exception goes to
    // the task's promise.
    co_return DependencyStatus::Other;
}

Task<DependencyStatus> Late(int latencyMs, DependencyStatus status) {
    co_await StandInLatency(latencyMs);
    co_return status;
}

}  // namespace

// A text 3 prints with quotes and a whole 3 without, so the log tells the two types apart. An
// empty list gives "{}".
std::string SdkParametersText(const std::vector<SdkParameter>& parameters) {
    std::string text = "{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const SdkParameter& parameter = parameters[i];
        if (i) text += ",";
        text += parameter.Name + "=";
        if (const auto* value = std::get_if<std::string>(&parameter.Value)) text += "\"" + *value + "\"";
        else if (const auto* whole = std::get_if<std::int64_t>(&parameter.Value)) text += std::to_string(*whole);
        else if (const auto* real = std::get_if<double>(&parameter.Value)) text += DoubleToRoundTrip(*real);
        else text += "null";
    }
    return text + "}";
}

// The worker writes to checkThread_ through this object, and destroying a joinable std::thread
// ends the program, so the thread must finish first.
ScriptedAppPlatformSdk::~ScriptedAppPlatformSdk() { JoinWorker(); }

void ScriptedAppPlatformSdk::JoinWorker() {
    // A joined thread is no longer joinable, so repeated calls, or a call before any worker check,
    // do nothing.
    if (worker_.joinable()) worker_.join();
}

void ScriptedAppPlatformSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> ScriptedAppPlatformSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void ScriptedAppPlatformSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

Task<DependencyStatus> ScriptedAppPlatformSdk::CheckDependencies() {
    Record("CheckDependencies");
    switch (check.outcome) {
        case Outcome::Throw: return Faulted();
        case Outcome::Never:
            // Replaces an earlier held source, so CompleteCheck reaches only the latest held
            // check.
            held_.emplace();
            return held_->GetTask();
        case Outcome::Answer: break;
    }
    // The scripted latency applies on this route only; a worker answers as soon as its thread
    // runs.
    if (!check.workerThread) return Late(check.latencyMs, check.status);
    JoinWorker();
    TaskCompletionSource<DependencyStatus> source;
    // Set before the thread exists, so DependencyCheckThread shows a check under way from the
    // moment of the call.
    checkThread_ = kPendingThread;
    // Copied on the calling thread, so the worker never reads the unlocked script.
    const DependencyStatus status = check.status;
    worker_ = std::thread([this, source, status]() mutable {
        checkThread_ = CurrentSdkThreadId();
        // Cleared before the result is set, so code resumed by the result already sees no check
        // running.
        checkThread_ = kNoThread;
        source.TrySetResult(status);
    });
    return source.GetTask();
}

void ScriptedAppPlatformSdk::CompleteCheck(DependencyStatus status) {
    if (held_) held_->TrySetResult(status);
}

void ScriptedAppPlatformSdk::SetLogLevel(AppPlatformLogLevel level) {
    logLevel_ = level;
    Record("SetLogLevel " + std::string(AppPlatformLogLevelName(level)));
}

void ScriptedAppPlatformSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(std::string("SetAnalyticsCollection ") + (enabled ? "true" : "false"));
}

void ScriptedAppPlatformSdk::LogEvent(const std::string& name, const std::vector<SdkParameter>& parameters) {
    // Logged before the throw, so a refused event still appears in the call log.
    Record("LogEvent " + name + SdkParametersText(parameters));
    if (!throwOnEvent.empty() && name == throwOnEvent) throw InvalidOperationError("The SDK refused " + name);
}

void ScriptedAppPlatformSdk::SetUserProperty(const std::string& key, const std::string& value) {
    Record("SetUserProperty " + key + "=" + value);
}

Task<std::string> ScriptedAppPlatformSdk::AnalyticsInstanceId() {
    // The failure travels inside the returned task; the call itself returns normally and leaves no
    // log entry.
    if (idsFail) return Task<std::string>::FromException(std::make_exception_ptr(InvalidOperationError("No instance id")));
    return Task<std::string>::FromResult(std::string("scripted-instance"));
}

Task<std::int64_t> ScriptedAppPlatformSdk::SessionId() {
    if (idsFail) return Task<std::int64_t>::FromException(std::make_exception_ptr(InvalidOperationError("No session id")));
    return Task<std::int64_t>::FromResult(std::int64_t{42});
}

void ScriptedAppPlatformSdk::SetCrashCollectionEnabled(bool enabled) {
    crashCollection_ = enabled;
    Record(std::string("SetCrashCollection ") + (enabled ? "true" : "false"));
}

void ScriptedAppPlatformSdk::SetUncaughtExceptionsFatal(bool fatal) {
    uncaughtFatal_ = fatal;
    Record(std::string("SetUncaughtExceptionsFatal ") + (fatal ? "true" : "false"));
}

void ScriptedAppPlatformSdk::LogCrashMessage(const std::string& message) { Record("CrashLog " + message); }

void ScriptedAppPlatformSdk::RecordException(const std::string& message) { Record("RecordException " + message); }

void ScriptedAppPlatformSdk::SetCrashCustomKey(const std::string& key, const std::string& value) {
    Record("SetCrashCustomKey " + key + "=" + value);
}

// Only the log entry is made; the process keeps running.
void ScriptedAppPlatformSdk::ForceCrash() { Record("ForceCrash"); }

}  // namespace platform
