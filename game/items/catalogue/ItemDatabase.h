#pragma once
// The item database: the stat and currency definitions items refer to, read
// from content/balance/StatDefinition.json and CurrencyDefinition.json. The
// lists are fixed once loaded: definitions and item stats point into them.

#include <vector>

#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/stats/StatDefinition.h"

namespace game {

struct ItemDatabase {
    std::vector<StatDefinition> statDefinitions;
    std::vector<CurrencyDefinition> currencies;
};

}  // namespace game
