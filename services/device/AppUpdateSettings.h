#pragma once
// How the in-app update runs: with UsedActionRequired an available update
// waits for the player to start it from the update popup; with ForceUpdate
// every update is immediate.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class AppUpdateService;

struct AppUpdateSettings : IConcreteSettings {
    using ServiceType = AppUpdateService;
    static constexpr std::string_view kTypeName = "Services.Device.AppUpdateSettings";

    bool UsedActionRequired = false;
    bool ForceUpdate = false;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "UsedActionRequired", "ForceUpdate"}; both true or false.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
