#pragma once
// Rewards by id: the reward, reward item and item value tables, the entities
// made from them at initialisation (a later row of one id replaces an earlier
// one), the reward cell settings, and the prices the store reports.
//
// Unknown reward ids are never an error: they give the zero row and the empty
// item list. Nothing is saved; prices are set again in each run.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/crafting/RewardAssets.h"
#include "game/crafting/RewardEntity.h"
#include "game/items/RewardRows.h"
#include "game/items/catalogue/ItemRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RewardProvider : public framework::Model,
                       public framework::IBalanceHandler<RewardConfig>,
                       public framework::IBalanceHandler<RewardItem>,
                       public framework::IBalanceHandler<ItemValueBalance> {
    HF_TYPE_BODY(RewardProvider)
public:
    void InjectBalance(std::vector<RewardConfig> collection) override { rewardConfigs_ = std::move(collection); }
    void InjectBalance(std::vector<RewardItem> collection) override { rewardItems_ = std::move(collection); }
    void InjectBalance(std::vector<ItemValueBalance> collection) override {
        itemValues_ = std::move(collection);
        hasItemValues_ = true;
    }
    void Initialize() override;

    void SetAssets(RewardViewCollection assets) { assets_ = std::move(assets); }

    // The row of the id; none: a row with every field zero or empty. Two rows of
    // the id fail the lookup: InvalidOperationError "Multiple entity founded <id>".
    RewardConfig GetPivot(std::int32_t rewardId) const;
    // The entity's rows; for an id without one, a shared empty list.
    const std::vector<RewardItem>& GetRewardItems(std::int32_t rewardId) const;
    // The rarity sprite named like the item's rarity, else the VoidSprite.
    const platform::Sprite* GetRewardSprite(const RewardItem& rewardItem) const;
    // The one rarity sprite named like the rarity, else null (two such sprites: null, logged).
    const platform::Sprite* GetRaritySprite(RewardRarity rare) const;
    const RarityStyle* GetRarityStyle(const RewardItem& rewardItem) const { return GetRarityStyleByRare(rewardItem.Rare); }
    const RarityStyle* GetRarityStyleByRare(RewardRarity rare) const;
    // The value of one unit; -1 and a logged error when no row has the id.
    std::int32_t GetItemValue(std::int32_t itemId) const;
    // The value of one unit; none, and nothing logged, when no row has the id.
    std::optional<std::int32_t> FindItemValue(std::int32_t itemId) const;
    // Replaces the stored entity of the same id; an id not stored changes nothing.
    void ReplaceRewardEntity(std::shared_ptr<RewardEntity> rewardEntity);
    // For every entity made at initialisation with a store product (not the
    // dynamic one, not empty): the price func gives, when it gives one.
    void UpdatePrices(const std::function<std::optional<double>(const std::string&)>& func);

    const std::vector<RewardConfig>& RewardConfigs() const { return rewardConfigs_; }
    const std::vector<RewardItem>& RewardItems() const { return rewardItems_; }
    const RewardViewCollection& RewardAssetsCollection() const { return assets_; }
    const std::map<std::int32_t, std::shared_ptr<RewardEntity>>& RewardEntities() const { return entities_; }

private:
    std::vector<RewardConfig> rewardConfigs_;
    std::vector<RewardItem> rewardItems_;
    std::vector<ItemValueBalance> itemValues_;
    bool hasItemValues_ = false;
    RewardViewCollection assets_;
    std::vector<RewardEntityHolder> holders_;
    std::map<std::int32_t, std::shared_ptr<RewardEntity>> entities_;
    const std::vector<RewardItem> empty_{};
};

HF_TYPE(RewardProvider, "game.RewardProvider", HF_BASES(framework::Model))

// Keeps the item table and the item rarity table for their readers.
class ItemRarityBalanceModel : public framework::Model,
                               public framework::IBalanceHandler<InventoryItemConfig>,
                               public framework::IBalanceHandler<ItemRarityConfig> {
    HF_TYPE_BODY(ItemRarityBalanceModel)
public:
    void InjectBalance(std::vector<InventoryItemConfig> collection) override { items_ = std::move(collection); }
    void InjectBalance(std::vector<ItemRarityConfig> collection) override { rarities_ = std::move(collection); }
    const std::vector<InventoryItemConfig>& Items() const { return items_; }
    const std::vector<ItemRarityConfig>& Rarities() const { return rarities_; }

private:
    std::vector<InventoryItemConfig> items_;
    std::vector<ItemRarityConfig> rarities_;
};

HF_TYPE(ItemRarityBalanceModel, "game.ItemRarityBalanceModel", HF_BASES(framework::Model))

} // namespace game
