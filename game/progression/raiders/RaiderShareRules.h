#pragma once
// How the raiders value a share. An item is worth its sale price times its
// remaining durability fraction times its stack; an item without a price row
// is worth nothing. The result row is the first whose threshold lies above the
// share's worth, the last row at or above the last threshold, and the first
// row when the worth is below every threshold. An empty result table has no
// row: the share then pays nothing (the caller logs it).

#include <cstdint>
#include <vector>

#include "game/progression/raiders/RaiderRows.h"

namespace game {

class ItemCollectionBase;

struct RaiderShareRules {
    static float SalePrice(const std::vector<ReputationSalePriceConfig>& rows, std::int32_t itemId);
    static const ReputationResultSaleConfig* ResultRow(const std::vector<ReputationResultSaleConfig>& rows,
                                                       float value);
    static float ItemWorth(float salePrice, float durabilityFraction, std::uint32_t stack) {
        return salePrice * durabilityFraction * static_cast<float>(stack);
    }
    // The worth of every item the collection holds.
    static float ShareValue(const std::vector<ReputationSalePriceConfig>& rows, const ItemCollectionBase& share);
};

}  // namespace game
