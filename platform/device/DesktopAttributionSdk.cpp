/*
 * Turns attribution calls into entries in log_: the call's name, its subject and, where there is
 * more to tell, a one-line JSON object. Text maps go through TextObject, which keeps their order,
 * both on their own and nested in the revenue record. SetText is the way to fill such a map
 * without repeating a name.
 */
#include "platform/device/DesktopAttributionSdk.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

nlohmann::ordered_json TextObject(const SdkTextMap& map) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : map) object[name] = value;
    return object;
}
}  // namespace

// The search is linear because the map is a vector in insertion order. With a=1, b=2, setting a to
// 5 gives a=5, b=2, and setting c then appends it.
void SetText(SdkTextMap& map, const std::string& name, std::string value) {
    for (auto& entry : map)
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    map.emplace_back(name, std::move(value));
}

std::string SdkTextMapJson(const SdkTextMap& map) { return TextObject(map).dump(-1, ' ', false, kReplace); }

DesktopAttributionSdk::DesktopAttributionSdk(std::optional<std::filesystem::path> folder)
    : log_(kFileName, std::move(folder)) {}

void DesktopAttributionSdk::SetDebug(bool enabled) { log_.Write("SetDebug", enabled ? "true" : "false"); }

void DesktopAttributionSdk::Initialize(const std::string&, const std::string& appId) {
    // The developer key stays out of the record: it is the account's key.
    log_.Write("Initialize", appId);
}

void DesktopAttributionSdk::Start() { log_.Write("Start", ""); }

void DesktopAttributionSdk::SendEvent(const std::string& name, const SdkTextMap& parameters) {
    log_.Write("SendEvent", name, SdkTextMapJson(parameters));
}

void DesktopAttributionSdk::SetAdditionalData(const SdkTextMap& data) {
    log_.Write("SetAdditionalData", "", SdkTextMapJson(data));
}

void DesktopAttributionSdk::LogAdRevenue(const AttributionAdRevenue& revenue, const SdkTextMap& parameters) {
    // Revenue stays a JSON number. The parameters get an object of their own, so a parameter
    // called currency cannot replace the record's field.
    nlohmann::ordered_json record = {{"monetizationNetwork", revenue.MonetizationNetwork},
                                     {"mediationNetwork", revenue.MediationNetwork},
                                     {"currency", revenue.Currency},
                                     {"revenue", revenue.Revenue},
                                     {"parameters", TextObject(parameters)}};
    log_.Write("LogAdRevenue", revenue.MonetizationNetwork, record.dump(-1, ' ', false, kReplace));
}

}  // namespace platform
