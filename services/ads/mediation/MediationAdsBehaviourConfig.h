#pragma once
// The mediation ads behaviour as the service settings configure it:
//
//   {"$type": "Services.Advertisements.Mediation.MediationAdsBehaviour", "InitTimeOut": -1, "RequestTimeOut": 30,
//    "Sdk": {"Mode": "Desktop", "Platform": "Android", "Delivery": "Worker", "LatencyMs": 0}}
//
// Time-outs are whole seconds (below 1: none; defaults -1 and 30). The SDK of
// this build is the desktop stand-in ("Mode": "Desktop"), answering every call
// with success on a worker thread ("Delivery": "Worker", or "Main") after
// LatencyMs; "Platform" ("Android" or "IOS") is the device whose unit settings
// it serves, since none serve a desktop platform.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {
enum class RuntimePlatform;
}

namespace services {

class IAdvertisementBehaviour;

struct MediationAdsBehaviourConfig {
    int InitTimeOut = -1;
    int RequestTimeOut = 30;
    std::optional<platform::RuntimePlatform> SettingsPlatform;
    bool DeliverOnWorkerThread = true;
    int LatencyMs = 0;

    // Null with `error` set for a bad value; `where` prefixes the error.
    static std::shared_ptr<const MediationAdsBehaviourConfig> Read(const nlohmann::json& value, std::string& error,
                                                                   const std::string& where);
    std::unique_ptr<IAdvertisementBehaviour> CreateBehaviour() const;
};

}  // namespace services
