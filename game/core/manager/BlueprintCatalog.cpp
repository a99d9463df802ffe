#include "game/core/manager/BlueprintCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace game {

BlueprintCatalog BlueprintCatalog::FromJson(std::string_view text, std::string_view origin) {
    BlueprintCatalog catalog;
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        for (const auto& c : root.at("Categories")) {
            BlueprintCategory category;
            category.Name = c.at("Name").get<std::string>();
            category.IsCraftInHero = c.value("IsCraftInHero", false);
            for (const auto& b : c.at("Blueprints")) {
                CraftingBlueprintConfig row;
                row.BlueprintId = b.at("BlueprintId").get<std::int32_t>();
                row.Name = b.at("Name").get<std::string>();
                row.AccessLevel = b.value("AccessLevel", 0);
                row.AccessPoints = b.value("AccessPoints", 0);
                row.PlayerLearnedBlueprint = b.value("PlayerLearnedBlueprint", false);
                category.Blueprints.push_back(std::move(row));
            }
            catalog.Categories.push_back(std::move(category));
        }
    } catch (const nlohmann::json::exception& e) {
        throw platform::FormatError("Blueprint catalogue " + std::string(origin) + " is not valid: " + e.what());
    }
    return catalog;
}

} // namespace game
