#pragma once
// The attribution SDK of tests: records every call, from any thread, and can
// throw on a named event:
//   "SetDebug false", "Initialize key app", "Start", "SendEvent name{a=1,b=x}",
//   "SetAdditionalData {a=true}", "LogAdRevenue network/mediation/USD/0.5{a=1}".

#include <mutex>
#include <string>
#include <vector>

#include "platform/device/AttributionSdk.h"

namespace platform {

class ScriptedAttributionSdk : public IAttributionSdk {
public:
    std::string throwOnEvent;  // SendEvent of this name throws

    std::vector<std::string> Calls() const;
    void ClearCalls();

    void SetDebug(bool enabled) override;
    void Initialize(const std::string& developerKey, const std::string& appId) override;
    void Start() override;
    void SendEvent(const std::string& name, const SdkTextMap& parameters) override;
    void SetAdditionalData(const SdkTextMap& data) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue, const SdkTextMap& parameters) override;

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// "{a=1,b=x}": a text map as the scripted SDK logs it.
std::string SdkTextMapText(const SdkTextMap& map);

}  // namespace platform
