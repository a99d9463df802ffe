#pragma once
// The seam to the attribution SDK: its debug switch, start-up (a developer key
// and the application's id), events with text parameters, the user's
// additional data and the revenue of paid ad impressions. On Linux the desktop
// stand-in (DesktopAttributionSdk) or a test's ScriptedAttributionSdk stands
// behind it; AnalyticsSdks hands out the one of the process.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Text parameters in the order they were set; a name appears once.
using SdkTextMap = std::vector<std::pair<std::string, std::string>>;
// Sets name to value: in place when the name is there already, else at the end.
void SetText(SdkTextMap& map, const std::string& name, std::string value);

struct AttributionAdRevenue {
    std::string MonetizationNetwork;  // the ad network that served the impression
    std::string MediationNetwork;  // the mediation SDK, in the attribution SDK's terms
    std::string Currency;
    double Revenue = 0;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool enabled) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const SdkTextMap& parameters) = 0;
    virtual void SetAdditionalData(const SdkTextMap& data) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue, const SdkTextMap& parameters) = 0;
};

}  // namespace platform
