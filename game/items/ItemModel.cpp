/*
 * Builds definitions by scanning the injected tables and joining their rows on the item id, or on
 * the rarity id for rarity. An item id counts only when exactly one row carries it.
 * TryCreateDefinition does the work and returns null otherwise; CreateDefinition wraps it and
 * turns that null into an error. Each successful call makes a new entity, so keeping one per id is
 * up to the caller.
 */
#include "game/items/ItemModel.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/ItemEntity.h"
#include "platform/runtime/Errors.h"

namespace game {

std::optional<std::uint32_t> ItemModel::ItemIdByName(std::string_view name) const {
    for (const ItemConfig& row : itemConfigs_)
        if (row.ItemName == name) return row.ItemId;
    return std::nullopt;
}

bool ItemModel::HasItem(std::uint32_t id) const {
    int count = 0;
    for (const ItemConfig& row : itemConfigs_) count += row.ItemId == id ? 1 : 0;
    return count == 1;
}

std::unique_ptr<ItemEntity> ItemModel::TryCreateDefinition(std::uint32_t id) const {
    const ItemConfig* found = nullptr;
    for (const ItemConfig& row : itemConfigs_) {
        if (row.ItemId != id) continue;
        // A second row with the id makes the lookup fail instead of picking one. With rows 4, 7
        // and 7, id 4 gets a definition and id 7 gets null.
        if (found) return nullptr;
        found = &row;
    }
    if (!found) return nullptr;

    auto entity = std::make_unique<ItemEntity>(*assets_, *found);
    // Each matching stat row adds an entry in table order, and repeated stat ids are not merged.
    for (const StatConfig& stat : statConfigs_)
        if (stat.ItemId == id) entity->itemStats_.emplace_back(assets_->Stat(stat.StatId), stat.Value, stat.ActionEffect);
    for (const PouchItemConfigs& pouch : pouchConfigs_)
        if (pouch.ItemId == id)
            entity->itemsForGenerate_.push_back({pouch.GenerateItemId, pouch.ChanceFactor, pouch.MinStackSize, pouch.MaxStackSize});
    const ItemRarityConfig* rarity = nullptr;
    int rarityMatches = 0;
    for (const ItemRarityConfig& row : rarityConfigs_) {
        if (row.RarityId == found->RarityId) {
            rarity = &row;
            ++rarityMatches;
        }
    }
    // An ambiguous rarity is treated like a missing one and leaves the definition usable, unlike
    // an ambiguous item id.
    entity->rarityConfig_ = rarityMatches == 1 ? rarity : nullptr;
    entity->itemBasePrefab_ = &assets_->TemplateFor(found->TypeLogic);
    entity->equipmentType_ = assets_->Equipment(found->EquipmentType);
    entity->currency_ = assets_->Currency(found->ItemCurrency);
    return entity;
}

std::unique_ptr<ItemEntity> ItemModel::CreateDefinition(std::uint32_t id) const {
    if (auto entity = TryCreateDefinition(id)) return entity;
    // The rows are counted only after a failure, to choose the message: 0 means not found, 2 or
    // more means not unique.
    int count = 0;
    for (const ItemConfig& row : itemConfigs_) count += row.ItemId == id ? 1 : 0;
    throw platform::KeyNotFoundError("Item config with id " + std::to_string(id) +
                                     (count == 0 ? " not found" : " is not unique"));
}

}  // namespace game
