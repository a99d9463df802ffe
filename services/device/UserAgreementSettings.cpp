/*
 * Builds the user agreement settings from JSON, checking the link's scheme and the type of the
 * flag. Any failure returns null, so half-read settings never reach the caller.
 */
#include "services/device/UserAgreementSettings.h"

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> UserAgreementSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<UserAgreementSettings>();
    if (!detail::ReadText(fields, "AgreementLink", settings->AgreementLink, error)) return nullptr;
    const std::string& link = settings->AgreementLink;
    if (!link.empty() && link.rfind("https://", 0) != 0 && link.rfind("http://", 0) != 0) {
        error = "\"AgreementLink\" must be an http or https address";
        return nullptr;
    }
    if (auto it = fields.find("AgreeWithoutWindow"); it != fields.end() && !it->is_null()) {
        // No conversion takes place: 1 or "true" in quotes is an error.
        if (!it->is_boolean()) {
            error = "\"AgreeWithoutWindow\" must be true or false";
            return nullptr;
        }
        settings->AgreeWithoutWindow = it->get<bool>();
    }
    return settings;
}

} // namespace services
