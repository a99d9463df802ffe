/*
 * Records each attribution call as one line of text behind a mutex, so calls can come from several
 * threads while a test reads a copy of the log. Text maps print in their stored order, and one
 * named event can be made to throw after it is logged.
 */
#include "platform/device/ScriptedAttributionSdk.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace platform {

std::string SdkTextMapText(const SdkTextMap& map) {
    std::string text = "{";
    for (std::size_t i = 0; i < map.size(); ++i) text += (i ? "," : "") + map[i].first + "=" + map[i].second;
    return text + "}";
}

void ScriptedAttributionSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> ScriptedAttributionSdk::Calls() const {
    std::lock_guard lock(mutex_);
    // The copy is made while the lock is held, so the caller can walk it while other threads go on
    // recording.
    return calls_;
}

void ScriptedAttributionSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void ScriptedAttributionSdk::SetDebug(bool enabled) { Record(std::string("SetDebug ") + (enabled ? "true" : "false")); }

void ScriptedAttributionSdk::Initialize(const std::string& developerKey, const std::string& appId) {
    Record("Initialize " + developerKey + " " + appId);
}

void ScriptedAttributionSdk::Start() { Record("Start"); }

void ScriptedAttributionSdk::SendEvent(const std::string& name, const SdkTextMap& parameters) {
    Record("SendEvent " + name + SdkTextMapText(parameters));
    // The first test keeps an event with an empty name from throwing when no name is scripted.
    if (!throwOnEvent.empty() && name == throwOnEvent) throw InvalidOperationError("The SDK refused " + name);
}

void ScriptedAttributionSdk::SetAdditionalData(const SdkTextMap& data) { Record("SetAdditionalData " + SdkTextMapText(data)); }

void ScriptedAttributionSdk::LogAdRevenue(const AttributionAdRevenue& revenue, const SdkTextMap& parameters) {
    // std::to_string would print 0.5 as 0.500000, which would not match the documented log line.
    Record("LogAdRevenue " + revenue.MonetizationNetwork + "/" + revenue.MediationNetwork + "/" + revenue.Currency + "/" +
           DoubleToRoundTrip(revenue.Revenue) + SdkTextMapText(parameters));
}

}  // namespace platform
