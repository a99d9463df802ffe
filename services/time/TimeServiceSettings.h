#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class TimeService;

// Which clock source the time service uses, and where a server source asks.
struct TimeServiceSettings : IConcreteSettings {
    using ServiceType = TimeService;
    static constexpr std::string_view kTypeName = "Services.Time.TimeServiceSettings";
    static constexpr std::array<std::string_view, 3> kBehaviourIds = {"Local", "Standard", "Shared"};
    static constexpr std::string_view kDefaultUrl = "http://localhost:7101/api/datetime";

    std::string Behaviour = "Local";
    // The trusted-time endpoint of the server behaviours.
    std::string Url{kDefaultUrl};
    int TimeoutSeconds = 10;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Behaviour", "Url", "TimeoutSeconds"}; an unknown behaviour id is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
