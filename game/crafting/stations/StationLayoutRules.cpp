/*
 * Decides which slots, panels, recipes and ingredient rows a station's layout has, from its
 * category type, its blueprints and the recipe settings passed in. The functions keep no state
 * between calls and need no order. Recipes come back as pointers taken from the category and
 * ingredient rows as indices into RequiredItems.Items, so both results depend on that data staying
 * in place.
 */
#include "game/crafting/stations/StationLayoutRules.h"

#include <algorithm>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/IItemBase.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

using Type = CraftingCategoryType;

template <class T>
bool Has(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsFuelItem(const ItemAmount& row) {
    try {
        return row.item().IsFuel();
    } catch (const std::exception& error) {
        // An id the catalogue lacks is shown as an ingredient rather than dropped.
        platform::Log::Exception(error);
        return false;
    }
}

} // namespace

// Slot indices count from 0: the improved melting plant has its fuel in the third slot, other
// types in the second, and the types excluded below have no fuel slot at all.
bool StationLayoutRules::IsFuelSlot(std::uint32_t index, Type type) {
    if (type == Type::ImprovedMeltingPlant) return index == 2;
    if (index != 1) return false;
    return type != Type::ArmorerDesk && type != Type::MedicalTable && type != Type::ChemicalLabratory1 &&
           type != Type::ChemicalLabratory2 && type != Type::ChemicalLabratory3;
}

bool StationLayoutRules::ShowsStationPanel(Type type) {
    return type != Type::ArmorerDesk && type != Type::OilRig && type != Type::ChemicalLabratory1 &&
           type != Type::ChemicalLabratory2 && type != Type::ChemicalLabratory3 && type != Type::WaterCollector;
}

bool StationLayoutRules::ShowsIngredientGrid(Type type) { return type != Type::OilRig; }

int StationLayoutRules::GridColumns(Type type) { return type == Type::ImprovedMeltingPlant ? 3 : 2; }

// Counts fuel rows too, and blueprints the player has not learned; 0 for a category without
// blueprints.
std::size_t StationLayoutRules::LargestRecipe(const ICraftingCategory& category) {
    std::size_t rows = 0;
    for (const BlueprintEntity* blueprint : category.Blueprints().Entities)
        if (blueprint) rows = std::max(rows, blueprint->RequiredItems.Items.size());
    return rows;
}

std::vector<const BlueprintEntity*> StationLayoutRules::ListedRecipes(const ICraftingCategory& category,
                                                                      const StationRecipeSettings& settings) {
    std::vector<const BlueprintEntity*> listed;
    std::vector<std::int32_t> seen;
    for (const BlueprintEntity* blueprint : category.Blueprints().Entities) {
        if (!blueprint || !blueprint->Config().PlayerLearnedBlueprint) continue;
        const auto& rows = blueprint->RequiredItems.Items;
        if (std::any_of(rows.begin(), rows.end(),
                        [&](const ItemAmount& row) { return Has(settings.hiddenItems, row.ItemId()); }))
            continue;
        // The first blueprint with an id wins. Unlearned and hidden ones were skipped before this,
        // so they don't block a later entry with the same id.
        if (Has(seen, blueprint->BlueprintId)) continue;
        seen.push_back(blueprint->BlueprintId);
        listed.push_back(blueprint);
    }
    return listed;
}

std::vector<std::size_t> StationLayoutRules::ShownIngredientRows(const BlueprintEntity& blueprint,
                                                                 const StationRecipeSettings& settings) {
    const auto& rows = blueprint.RequiredItems.Items;
    const bool showsFuel = Has(settings.fuelShownRecipes, blueprint.BlueprintId);
    // n is 0 only when every row is fuel and the recipe is not listed in fuelShownRecipes.
    std::size_t n = showsFuel ? 1 : 0;
    for (const ItemAmount& row : rows)
        if (!IsFuelItem(row)) ++n;
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Two fuel rows of an unlisted recipe give {0}: the first enters through n == 0 and raises
        // n, which drops the second. A listed recipe with rows ore, fuel, fuel gives {0, 1}, since
        // a fuel row in last place stays out.
        if (n == 0 || !IsFuelItem(rows[i]) || (showsFuel && i + 1 != rows.size())) {
            shown.push_back(i);
            ++n;
        }
    }
    return shown;
}

} // namespace game
