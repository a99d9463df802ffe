/*
 * Joins the configured folder names into relative paths and reads those names from an entry's
 * authored fields.
 */
#include "framework/settings/BalancePathsSettings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace framework {

std::string BalancePathsSettings::BalanceAssetPath() const {
    // The slash added at the end lets a caller append a file name directly.
    return (std::filesystem::path(projectFolder) / configFolder / balanceAssetFolder).string() + "/";
}

std::string BalancePathsSettings::ProjectAssetPath(std::string_view subPath, std::string_view fileName) const {
    // With the default project folder, "Configs/" and "a.json" give Assets/Project/Configs/a.json.
    // The sub-path must not start with a separator, as joining a rooted path discards the parts
    // before it.
    std::string relative(subPath);
    relative += fileName;
    return (std::filesystem::path("Assets") / projectFolder / relative).string();
}

void BalancePathsSettings::ReadFields(const nlohmann::json& fields) {
    ReadText(fields, "projectFolder", projectFolder);
    ReadText(fields, "configFolder", configFolder);
    ReadText(fields, "balanceAssetFolder", balanceAssetFolder);
    ReadText(fields, "importerFolder", importerFolder);
}

} // namespace framework
