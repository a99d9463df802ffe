/*
 * Builds configuration rows in memory and feeds them to the game's own models, so the benchmarks
 * need no balance files for them. Callers inject the item rows themselves, while the blueprint
 * tables go in together with one call; the ids 1 to 3 link the two halves.
 */
#pragma once

// The small catalogue the base-building benchmarks share: three items and
// three blueprints (1 a floor, 2 a wall, 3 a piece of furniture), in two
// categories, with one result item each and no price.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/crafting/BlueprintModel.h"
#include "game/items/ItemModel.h"

namespace bench_building {

// The prefab name may be left out when no item is going to be drawn. A stack holds one item.
inline game::ItemConfig ItemRow(std::uint32_t id, std::string name, std::string prefab = {}) {
    game::ItemConfig row;
    row.ItemId = id;
    row.ItemName = std::move(name);
    row.PrefabName = std::move(prefab);
    row.MaxStackSize = 1;
    return row;
}

inline void InjectFloorWallFurniture(game::BlueprintModel& blueprints) {
    auto category = [](std::string id, std::string list) {
        game::CraftingCategoryConfig row;
        row.CategoryId = std::move(id);
        row.ListBlueprints = std::move(list);
        return row;
    };
    auto blueprint = [](std::int32_t id, game::ConstructionType kind) {
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.ConstructionType = kind;
        return row;
    };
    // The lists are blueprint ids separated by semicolons: 1 and 2 fall under Building, 3 under
    // Furniture.
    blueprints.InjectBalance(std::vector<game::CraftingCategoryConfig>{category("Building", "1;2"), category("Furniture", "3")});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintConfig>{blueprint(1, game::ConstructionType::Floor),
                                                                        blueprint(2, game::ConstructionType::Construction),
                                                                        blueprint(3, game::ConstructionType::Furniture)});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintResultItemsConfig>{{1, 1, 1}, {2, 1, 2}, {3, 1, 3}});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintRequiredItemsConfig>{});
    // Comes last, once all four tables are in, so the model is set up from the complete set.
    blueprints.Initialize();
}

}  // namespace bench_building
