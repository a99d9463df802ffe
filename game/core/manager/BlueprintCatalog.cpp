#include "game/core/manager/BlueprintCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/runtime/Errors.h"

namespace game {

BlueprintCatalog BlueprintCatalog::FromJson(std::string_view text, std::string_view origin) {
    const std::string prefix = "Blueprint catalogue " + std::string(origin) + " is not valid: ";
    BlueprintCatalog catalog;
    // Where the walk is, so that a wrong field is named by its place in the file.
    std::string at;
    try {
        const nlohmann::ordered_json root = platform::Json::Parse(text);
        at = "Categories";
        const auto& categories = root.at("Categories");
        for (std::size_t ci = 0; ci < categories.size(); ++ci) {
            const auto& c = categories.at(ci);
            const std::string categoryAt = "Categories[" + std::to_string(ci) + "]";
            at = categoryAt;
            BlueprintCategory category;
            category.Name = c.at("Name").get<std::string>();
            category.IsCraftInHero = c.value("IsCraftInHero", false);
            const auto& blueprints = c.at("Blueprints");
            for (std::size_t bi = 0; bi < blueprints.size(); ++bi) {
                const auto& b = blueprints.at(bi);
                at = categoryAt + ".Blueprints[" + std::to_string(bi) + "]";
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
    } catch (const platform::FormatError& e) {
        throw platform::FormatError(prefix + e.what());
    } catch (const nlohmann::json::exception& e) {
        // The library's message starts with its own tag in brackets; the reader needs the rest.
        std::string detail = e.what();
        if (const auto end = detail.find("] "); !detail.empty() && detail[0] == '[' && end != std::string::npos)
            detail.erase(0, end + 2);
        throw platform::FormatError(prefix + at + ": " + detail);
    }
    return catalog;
}

} // namespace game
