/*
 * Looks up prices and result rows for a loot share and adds up its worth, using only the tables
 * and the collection passed in.
 */
#include "game/progression/raiders/RaiderShareRules.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

// The first row with the id wins, so a repeated id further down has no effect.
float RaiderShareRules::SalePrice(const std::vector<ReputationSalePriceConfig>& rows, std::int32_t itemId) {
    for (const ReputationSalePriceConfig& row : rows)
        if (row.ItemId == itemId) return row.SalePrice;
    return 0.0f;
}

const ReputationResultSaleConfig* RaiderShareRules::ResultRow(const std::vector<ReputationResultSaleConfig>& rows,
                                                              float value) {
    if (rows.empty()) return nullptr;
    // Walks down to the highest threshold the worth reaches, then takes the row after it. With
    // thresholds 0, 10 and 50, a worth of 4 gives the row of 10, exactly 10 gives the row of 50,
    // and 50 or more stays on the last row. This relies on ascending rows.
    for (std::size_t i = rows.size(); i-- > 0;)
        if (static_cast<float>(rows[i].SalePrice) <= value) return i + 1 == rows.size() ? &rows[i] : &rows[i + 1];
    return &rows.front();
}

float RaiderShareRules::ShareValue(const std::vector<ReputationSalePriceConfig>& rows,
                                   const ItemCollectionBase& share) {
    float value = 0.0f;
    for (std::uint32_t slot = 0; slot < share.CollectionSize(); ++slot)
        if (const InventoryItemBase* item = share.Item(slot).item())
            value += ItemWorth(SalePrice(rows, static_cast<std::int32_t>(item->ID())), item->DurabilityPercentage(),
                               item->CurrentStackSize());
    return value;
}

}  // namespace game
