/*
 * Reads the platform name as free text, without matching it against the Platform enumeration.
 */
#include "framework/settings/PlatformSettings.h"

#include <nlohmann/json.hpp>

namespace framework {

void PlatformSettings::ReadFields(const nlohmann::json& fields) { ReadText(fields, "platformName", platformName); }

} // namespace framework
