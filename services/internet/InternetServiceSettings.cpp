/*
 * Builds the internet check's settings from JSON, starting from an object that holds the defaults.
 */
#include "services/internet/InternetServiceSettings.h"

#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> InternetServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<InternetServiceSettings>();
    // The fields are read in order and the first failure skips the rest, so error keeps that
    // field's message and the partly filled object is dropped.
    if (!detail::ReadText(fields, "Url", settings->Url, error) ||
        !detail::ReadInt(fields, "Attempts", settings->Attempts, 1, error) ||
        !detail::ReadInt(fields, "TimeoutSeconds", settings->TimeoutSeconds, 1, error))
        return nullptr;
    return settings;
}

} // namespace services
