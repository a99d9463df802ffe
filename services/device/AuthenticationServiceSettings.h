#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class AuthenticationService;
class IAuthenticationBehaviour;

// Which sign-in behaviour the sign-in service forwards to.
struct AuthenticationServiceSettings : IConcreteSettings {
    using ServiceType = AuthenticationService;
    static constexpr std::string_view kTypeName = "Services.Device.AuthenticationServiceSettings";
    static constexpr std::array<std::string_view, 1> kBehaviourIds = {"GameServicesAuthentication"};

    std::string Behaviour = "GameServicesAuthentication";

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Behaviour"}; an unknown behaviour id is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
    // The behaviour named by the id, or null for an unknown one.
    static std::unique_ptr<IAuthenticationBehaviour> MakeBehaviour(std::string_view id);
};

} // namespace services
