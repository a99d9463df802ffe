#include "services/time/TimeServiceSettings.h"

#include <algorithm>

#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> TimeServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<TimeServiceSettings>();
    if (!detail::ReadText(fields, "Behaviour", settings->Behaviour, error) ||
        !detail::ReadText(fields, "Url", settings->Url, error) ||
        !detail::ReadInt(fields, "TimeoutSeconds", settings->TimeoutSeconds, 1, error))
        return nullptr;
    if (std::find(kBehaviourIds.begin(), kBehaviourIds.end(), settings->Behaviour) == kBehaviourIds.end()) {
        error = "unknown behaviour '" + settings->Behaviour + "' (known: Local, Standard, Shared)";
        return nullptr;
    }
    return settings;
}

} // namespace services
