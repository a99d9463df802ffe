#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class CheckVersionService;

// Where the remote document naming the minimum version is read. An empty
// address checks nothing.
struct CheckVersionServiceSettings : IConcreteSettings {
    using ServiceType = CheckVersionService;
    static constexpr std::string_view kTypeName = "Services.Version.CheckVersionServiceSettings";

    std::string Url = "https://";
    // Not read by the check; kept so that stored settings keep their member.
    std::string ParameterKey = "%min_version_parameter_key%";

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Url", "ParameterKey"}; a non-empty Url must be http or https.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
