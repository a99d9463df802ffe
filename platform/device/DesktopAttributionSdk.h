#pragma once
// The attribution SDK of desktop builds: every call is one JSON line in
// "<data>/analytics/attribution.jsonl" (SdkCallLog). Events sent before Start
// are recorded like the others, as the device SDK takes them too.

#include <filesystem>
#include <optional>

#include "platform/device/AttributionSdk.h"
#include "platform/device/SdkCallLog.h"

namespace platform {

class DesktopAttributionSdk : public IAttributionSdk {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    explicit DesktopAttributionSdk(std::optional<std::filesystem::path> folder = std::nullopt);

    void SetDebug(bool enabled) override;
    void Initialize(const std::string& developerKey, const std::string& appId) override;
    void Start() override;
    void SendEvent(const std::string& name, const SdkTextMap& parameters) override;
    void SetAdditionalData(const SdkTextMap& data) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue, const SdkTextMap& parameters) override;

    SdkCallLog& CallLog() { return log_; }

private:
    SdkCallLog log_;
};

// The map as one JSON object of texts, in order.
std::string SdkTextMapJson(const SdkTextMap& map);

}  // namespace platform
