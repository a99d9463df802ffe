#pragma once
// The item balance tables and the definitions made from them. The balance
// injection hands the model its four tables before it is used; each
// InjectBalance keeps its table as given, in table order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/items/catalogue/ItemRows.h"

namespace game {

class ItemAssets;
class ItemEntity;

class ItemModel : public framework::Model,
                  public framework::IBalanceHandler<ItemConfig>,
                  public framework::IBalanceHandler<StatConfig>,
                  public framework::IBalanceHandler<PouchItemConfigs>,
                  public framework::IBalanceHandler<ItemRarityConfig> {
    HF_TYPE_BODY(ItemModel)
public:
    // The assets outlive the model and every definition it makes.
    explicit ItemModel(ItemAssets& assets) : assets_(&assets) {}

    void InjectBalance(std::vector<ItemConfig> rows) override { itemConfigs_ = std::move(rows); }
    void InjectBalance(std::vector<StatConfig> rows) override { statConfigs_ = std::move(rows); }
    void InjectBalance(std::vector<PouchItemConfigs> rows) override { pouchConfigs_ = std::move(rows); }
    void InjectBalance(std::vector<ItemRarityConfig> rows) override { rarityConfigs_ = std::move(rows); }

    const std::vector<ItemConfig>& ItemConfigs() const { return itemConfigs_; }
    const std::vector<StatConfig>& StatConfigs() const { return statConfigs_; }
    const std::vector<PouchItemConfigs>& PouchConfigs() const { return pouchConfigs_; }
    const std::vector<ItemRarityConfig>& RarityConfigs() const { return rarityConfigs_; }
    ItemAssets& Assets() const { return *assets_; }

    // The id of the first row with this name.
    std::optional<std::uint32_t> ItemIdByName(std::string_view name) const;
    // Exactly one row has this id.
    bool HasItem(std::uint32_t id) const;
    // A new definition. Throws KeyNotFoundError("Item config with id <id> not
    // found") without a row, and the same error ending in "is not unique" for
    // two rows of one id.
    std::unique_ptr<ItemEntity> CreateDefinition(std::uint32_t id) const;
    // Null when no single row has the id.
    std::unique_ptr<ItemEntity> TryCreateDefinition(std::uint32_t id) const;

private:
    ItemAssets* assets_;
    std::vector<ItemConfig> itemConfigs_;
    std::vector<StatConfig> statConfigs_;
    std::vector<PouchItemConfigs> pouchConfigs_;
    std::vector<ItemRarityConfig> rarityConfigs_;
};

HF_TYPE(ItemModel, "game.ItemModel", HF_BASES(framework::Model))

}  // namespace game
