/*
 * Implements the item definition over its own copy of one config row: simple getters read the
 * copy, while model, icon and sound are looked up through the shared assets when asked for. The
 * constructor sets only the row and the assets. ItemModel then fills in the template, stats, pouch
 * items and links before it hands the entity out. The public methods after construction are all
 * const.
 */
#pragma once
// The catalogue's definition of one item, built by ItemModel from its ItemConfig
// row, its stat rows, its pouch rows and its rarity row.

#include <memory>
#include <string>
#include <vector>

#include "game/items/IItemBase.h"

namespace game {

class ItemAssets;

class ItemEntity : public IItemBase {
public:
    ItemEntity(ItemAssets& assets, game::ItemConfig config) : assets_(&assets), config_(std::move(config)) {}

    // The type needs its game:: prefix here because this method, having the same name, hides it
    // inside the class.
    const game::ItemConfig& ItemConfig() const { return config_; }

    const platform::Object* Prefab() const override;
    const InventoryItemBase* ItemBasePrefab() const override { return itemBasePrefab_; }
    ItemTypeLogic TypeLogic() const override { return config_.TypeLogic; }
    std::uint32_t ID() const override { return config_.ItemId; }
    const std::string& ItemName() const override { return config_.ItemName; }
    game::ItemNameCategory ItemNameCategory() const override { return config_.ItemNameCategory; }
    const platform::Sprite* ItemIcon() const override;
    const std::vector<StatDecorator>& ItemStats() const override { return itemStats_; }
    std::uint32_t MaxStackSize() const override { return config_.MaxStackSize; }
    bool IsFuel() const override { return config_.IsFuel; }
    const platform::Object* AudioClip() const override;
    const game::EquipmentType* EquipmentType() const override { return equipmentType_; }
    const CurrencyDefinition* Currency() const override { return currency_; }
    const ItemRarityConfig* RarityConfig() const override { return rarityConfig_; }
    const std::string& EffectsKeys() const override { return config_.EffectsKeys; }
    const std::vector<InventoryItemGeneratorItem>& ItemsForGenerate() const override { return itemsForGenerate_; }
    std::string ItemCategoryNameLocalize() const override;
    std::string NameLocalize() const override;
    std::string Description() const override;
    ItemInfo GetInfo2() const override;

private:
    // Lets ItemModel write the private fields directly, so no public setters are needed.
    friend class ItemModel;

    ItemAssets* assets_;
    game::ItemConfig config_;
    // Borrowed from the assets; live items are clones of this template.
    const InventoryItemBase* itemBasePrefab_ = nullptr;
    std::vector<StatDecorator> itemStats_;
    const game::EquipmentType* equipmentType_ = nullptr;
    const CurrencyDefinition* currency_ = nullptr;
    // Points into the model's rarity table, so it is valid only while the model keeps that table.
    // Null when no row, or more than one, has the item's rarity id.
    const ItemRarityConfig* rarityConfig_ = nullptr;
    std::vector<InventoryItemGeneratorItem> itemsForGenerate_;
};

}  // namespace game
