/*
 * Serves the parts of a definition that are more than plain row values: assets found by the names
 * in the row, translated texts and the stat rows for the UI. The entity stores none of these
 * results, so each call asks the assets or the localization manager again.
 */
#include "game/items/ItemEntity.h"

#include "game/items/catalogue/ItemAssets.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

// The assets cache what they find, so each of these loads at most once.
const platform::Object* ItemEntity::Prefab() const { return assets_->Model(config_.PrefabName); }
const platform::Sprite* ItemEntity::ItemIcon() const { return assets_->Icon(config_.IconName); }
const platform::Object* ItemEntity::AudioClip() const { return assets_->Clip(config_.AudioClipName); }

std::string ItemEntity::ItemCategoryNameLocalize() const {
    return platform::LocalizationManager::GetTranslation("Category_Name/" + NameOf(config_.ItemNameCategory) + "_Label");
}

std::string ItemEntity::NameLocalize() const {
    // The key is built from the id, not from ItemName: item 12 reads "Items_Name/Item_12".
    return platform::LocalizationManager::GetTranslation("Items_Name/Item_" + std::to_string(config_.ItemId));
}

std::string ItemEntity::Description() const {
    return platform::LocalizationManager::GetTranslation("Items_Desc/Item_" + std::to_string(config_.ItemId));
}

ItemInfo ItemEntity::GetInfo2() const {
    ItemInfo info;
    std::vector<ItemInfoRow> rows;
    for (const StatDecorator& stat : itemStats_) {
        // A stat can lack a definition; it is skipped here like one hidden from the UI, though
        // ItemStats still lists it.
        if (!stat.StatDefinition || !stat.StatDefinition->ShowInUI) continue;
        const platform::Color color = stat.StatDefinition->ColorValue();
        rows.emplace_back(stat.StatDefinition->StatNameLocalize(), stat.stringValue(), color, color,
                          assets_->Icon(stat.StatDefinition->Icon));
    }
    // An item with no visible stats gives an empty info, not one holding an empty group.
    if (!rows.empty()) info.push_back(std::move(rows));
    return info;
}

}  // namespace game
