/*
 * Flattens each placed item and its blueprint's config into a plain record, skipping null items
 * and those without a blueprint; the records point at the model's items without owning them, so
 * they must not outlive them.
 */
#include "game/building/waves/WaveTarget.h"

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/crafting/BlueprintEntity.h"

namespace game {

std::vector<WaveTarget> WaveTargetsOf(BuildingItemsModel& model) {
    std::vector<WaveTarget> targets;
    for (const auto& item : model.Items()) {
        const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
        if (!blueprint) continue;
        const CraftingBlueprintConfig& config = blueprint->Config();
        // Filled by position, so the order must match the fields of WaveTarget; the two flags at
        // the end could be swapped without a compile error.
        targets.push_back({item.get(), config.ConstructionType, config.Level, config.IsCanBeRuined, config.IsDefenceFurn});
    }
    return targets;
}

} // namespace game
