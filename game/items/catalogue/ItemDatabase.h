#pragma once
// The item database: the stat and currency definitions items refer to, read
// from content/balance/StatDefinition.json, CurrencyDefinition.json and
// EquipmentType.json. The
// lists are fixed once loaded: definitions and item stats point into them.

#include <vector>

#include "game/items/IItemBase.h"
#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/stats/StatDefinition.h"

namespace game {

struct ItemDatabase {
    std::vector<StatDefinition> statDefinitions;
    std::vector<CurrencyDefinition> currencies;
    // From game.EquipmentType.json (the known type names, blocking nothing, without it).
    std::vector<EquipmentType> equipmentTypes;
};

}  // namespace game
