#pragma once
// What the stations' layout window shows for a station kind: which empty
// ingredient slots are fuel slots, whether the station panel and the
// ingredient grid show, the grid's column count, and the recipe list: which
// recipes it lists and which of their ingredient rows it shows.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/crafting/CraftingRows.h"

namespace game {

class BlueprintEntity;
class ICraftingCategory;

// The content ids the recipe list treats apart; the defaults are the shipped game's.
struct StationRecipeSettings {
    // A recipe that needs any of these items is left out of the list.
    std::vector<std::uint32_t> hiddenItems{138, 139, 140, 141, 154, 155, 156, 157, 158, 159, 160, 161, 162};
    // These recipes show their fuels too, all but the last row.
    std::vector<std::int32_t> fuelShownRecipes{250, 251, 252};
};

class StationLayoutRules {
public:
    StationLayoutRules() = delete;

    // An empty slot at `index` of a station of `type` takes fuel.
    static bool IsFuelSlot(std::uint32_t index, CraftingCategoryType type);
    static bool ShowsStationPanel(CraftingCategoryType type);
    static bool ShowsIngredientGrid(CraftingCategoryType type);
    static int GridColumns(CraftingCategoryType type);
    // The most required rows among the category's recipes (0 without recipes).
    static std::size_t LargestRecipe(const ICraftingCategory& category);

    // Learned recipes, in list order, each once, without the hidden items.
    static std::vector<const BlueprintEntity*> ListedRecipes(const ICraftingCategory& category,
                                                             const StationRecipeSettings& settings);
    // The indexes of the required rows the list shows for a recipe.
    static std::vector<std::size_t> ShownIngredientRows(const BlueprintEntity& blueprint,
                                                        const StationRecipeSettings& settings);
};

} // namespace game
