/*
 * Turns the behaviour choice in the settings JSON into a behaviour object.
 */
#include "services/cloud/CloudServiceSettings.h"

#include "services/cloud/GameServicesCloud.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> CloudServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<CloudServiceSettings>();
    if (!detail::ReadChoice(fields, "Behaviour", kBehaviourIds, settings->Behaviour, error)) return nullptr;
    return settings;
}

// A new id needs a branch here as well as an entry in kBehaviourIds; accepted by Read but unknown
// here, it gives null.
std::unique_ptr<ICloudBehaviour> CloudServiceSettings::MakeBehaviour(std::string_view id) {
    if (id == "GameServicesCloud") return std::make_unique<GameServicesCloud>();
    return nullptr;
}

} // namespace services
