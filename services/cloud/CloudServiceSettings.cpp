#include "services/cloud/CloudServiceSettings.h"

#include <algorithm>

#include "services/cloud/GameServicesCloud.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> CloudServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<CloudServiceSettings>();
    if (!detail::ReadText(fields, "Behaviour", settings->Behaviour, error)) return nullptr;
    if (std::find(kBehaviourIds.begin(), kBehaviourIds.end(), settings->Behaviour) == kBehaviourIds.end()) {
        error = "unknown behaviour '" + settings->Behaviour + "' (known: GameServicesCloud)";
        return nullptr;
    }
    return settings;
}

std::unique_ptr<ICloudBehaviour> CloudServiceSettings::MakeBehaviour(std::string_view id) {
    if (id == "GameServicesCloud") return std::make_unique<GameServicesCloud>();
    return nullptr;
}

} // namespace services
