/*
 * Builds the version check's settings from JSON fields and answers null when a field cannot be
 * read or the address has another scheme.
 */
#include "services/version/CheckVersionServiceSettings.h"

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> CheckVersionServiceSettings::Read(const nlohmann::json& fields,
                                                                     std::string& error) {
    auto settings = std::make_unique<CheckVersionServiceSettings>();
    if (!detail::ReadText(fields, "Url", settings->Url, error) ||
        !detail::ReadText(fields, "ParameterKey", settings->ParameterKey, error))
        return nullptr;
    const std::string& url = settings->Url;
    // Searching from position 0 tests only the start, case-sensitively: a scheme in capitals is
    // refused, a bare scheme without a host passes.
    if (!url.empty() && url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        error = "\"Url\" must be empty or an http or https address";
        return nullptr;
    }
    return settings;
}

} // namespace services
