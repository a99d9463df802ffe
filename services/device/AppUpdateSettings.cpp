/*
 * Reads the two in-app update flags from the settings JSON.
 */
#include "services/device/AppUpdateSettings.h"

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {
using detail::ReadFlag;
}  // namespace

std::unique_ptr<IConcreteSettings> AppUpdateSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AppUpdateSettings>();
    // Reading stops at the first flag that fails, so error describes that one and the caller gets
    // null instead of half-read settings.
    if (!ReadFlag(fields, "UsedActionRequired", settings->UsedActionRequired, error) ||
        !ReadFlag(fields, "ForceUpdate", settings->ForceUpdate, error))
        return nullptr;
    return settings;
}

} // namespace services
