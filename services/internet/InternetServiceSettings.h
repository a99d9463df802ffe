#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class InternetService;

// The internet check's address and how many requests one check may make.
struct InternetServiceSettings : IConcreteSettings {
    using ServiceType = InternetService;
    static constexpr std::string_view kTypeName = "Services.Internet.InternetServiceSettings";
    // The trusted-time endpoint: plain http, port 7101, "/api/datetime".
    static constexpr std::string_view kDefaultUrl = "http://localhost:7101/api/datetime";

    std::string Url{kDefaultUrl};
    int Attempts = 3;
    // Each attempt gives up after this long, so a stalled answer cannot hold the
    // start-up for good.
    int TimeoutSeconds = 10;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Url", "Attempts", "TimeoutSeconds"}; absent members keep their defaults.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
