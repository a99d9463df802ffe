/*
 * Builds an achievements settings object from JSON fields. Read fills a fresh object through
 * ReadColumn and the shared text reader, and the chain of || stops at the first field that fails.
 * A failure gives null, so a half-filled object does not reach the caller.
 */
#include "services/cloud/AchievementsSettings.h"

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {

bool ReadColumn(const nlohmann::json& fields, const char* name, std::vector<std::string>& column, std::string& error) {
    auto it = fields.find(name);
    // A missing or null column counts as empty and passes here.
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + name + "\" must be a list of texts";
        return false;
    }
    for (const auto& item : *it) {
        if (!item.is_string()) {
            error = std::string("\"") + name + "\" must be a list of texts";
            return false;
        }
        column.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

std::unique_ptr<IConcreteSettings> AchievementsSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AchievementsSettings>();
    if (!ReadColumn(fields, "FirstColumn", settings->List.FirstColumn, error) ||
        !ReadColumn(fields, "SecondColumn", settings->List.SecondColumn, error) ||
        !detail::ReadText(fields, "Descriptions", settings->Descriptions, error) ||
        !detail::ReadText(fields, "StoreFile", settings->StoreFile, error))
        return nullptr;
    // Lengths 3 and 2 are refused; two absent columns are 0 and 0 and pass.
    if (settings->List.FirstColumn.size() != settings->List.SecondColumn.size()) {
        error = "\"FirstColumn\" and \"SecondColumn\" must be of equal length";
        return nullptr;
    }
    return settings;
}

} // namespace services
