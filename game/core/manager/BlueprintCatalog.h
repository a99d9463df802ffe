#pragma once
// The crafting blueprints as the player's progress sees them: categories, each
// with its blueprints' balance rows. Crafting owns the full catalogue; this is
// the part that blueprint progress reads. The live catalogue is set as current
// while it exists (none: the counts read 0).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CraftingBlueprintConfig {
    std::int32_t BlueprintId = 0;
    std::string Name;
    std::int32_t AccessLevel = 0;
    // The research price; 0 when the blueprint opens by level alone.
    std::int32_t AccessPoints = 0;
    // Learned by the player rather than given.
    bool PlayerLearnedBlueprint = false;
};

struct BlueprintCategory {
    std::string Name;
    bool IsCraftInHero = false;
    std::vector<CraftingBlueprintConfig> Blueprints;
};

class BlueprintCatalog {
public:
    std::vector<BlueprintCategory> Categories;

    // Categories from JSON: [{"Name", "IsCraftInHero", "Blueprints": [{"BlueprintId",
    // "Name", "AccessLevel", "AccessPoints", "PlayerLearnedBlueprint"}]}]. Bad
    // text throws FormatError naming what was wrong.
    static BlueprintCatalog FromJson(std::string_view text, std::string_view origin);

    static BlueprintCatalog* Current() { return current_; }
    static void SetCurrent(BlueprintCatalog* catalog) { current_ = catalog; }

private:
    static inline BlueprintCatalog* current_ = nullptr;
};

} // namespace game
