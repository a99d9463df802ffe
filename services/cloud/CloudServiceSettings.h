#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class CloudService;
class ICloudBehaviour;

// Which cloud behaviour the cloud service forwards to.
struct CloudServiceSettings : IConcreteSettings {
    using ServiceType = CloudService;
    static constexpr std::string_view kTypeName = "Services.Cloud.CloudServiceSettings";
    static constexpr std::array<std::string_view, 1> kBehaviourIds = {"GameServicesCloud"};

    std::string Behaviour = "GameServicesCloud";

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Behaviour"}; an unknown behaviour id is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
    static std::unique_ptr<ICloudBehaviour> MakeBehaviour(std::string_view id);
};

} // namespace services
