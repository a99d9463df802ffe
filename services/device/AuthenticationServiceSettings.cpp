/*
 * Reads the configured behaviour id and turns an id into a new behaviour object.
 */
#include "services/device/AuthenticationServiceSettings.h"

#include "services/cloud/GameServicesAuthentication.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> AuthenticationServiceSettings::Read(const nlohmann::json& fields,
                                                                       std::string& error) {
    auto settings = std::make_unique<AuthenticationServiceSettings>();
    if (!detail::ReadChoice(fields, "Behaviour", kBehaviourIds, settings->Behaviour, error)) return nullptr;
    return settings;
}

std::unique_ptr<IAuthenticationBehaviour> AuthenticationServiceSettings::MakeBehaviour(std::string_view id) {
    // Each id in kBehaviourIds needs a branch here; one without it would be accepted by Read and
    // still leave the service without a behaviour.
    if (id == "GameServicesAuthentication") return std::make_unique<GameServicesAuthentication>();
    return nullptr;
}

} // namespace services
