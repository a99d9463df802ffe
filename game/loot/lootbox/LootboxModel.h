#pragma once
// The player's loot boxes: the boxes and their items, built from the reward
// tables when the model's object wakes, and the saved numbers owned.
//
// Building checks the rows instead of stopping on them: a LOOTBOX config that
// repeats an earlier box id, and an item row that repeats an item name of its
// box, are logged with table, row and field and left out; a box with no item
// of positive chance is logged and left out whole (it could never be opened).
// Saved counts of ids that have no box are kept and ignored.
//
// Opening rolls every box on its own over the whole item list, by weight (an
// item may come more than once); it spends nothing when fewer boxes are owned
// than asked, when the count is below 1, or when the id is not a box. Adds and
// opens save the data at once. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/loot/lootbox/LootboxTypes.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class RandomSource;
}

namespace game {

// What the loot box views read.
class ILootboxModel {
public:
    virtual ~ILootboxModel() = default;
    // An OwnedLootbox for every saved id that is a box, whatever its count.
    virtual std::vector<OwnedLootbox>& GetLootboxes(std::vector<OwnedLootbox>& list) const = 0;
    virtual LootboxConfig ReadLootbox(std::int32_t id) const = 0;
    virtual std::vector<LootboxItem>& ReadLootboxItems(std::int32_t id, std::vector<LootboxItem>& buffer) const = 0;
    // Count 0 when none is owned.
    virtual OwnedLootbox GetLootbox(std::int32_t id) const = 0;
    // One share per rarity of the box, in the order rarities first appear.
    virtual std::vector<LootboxRareChance>& GetLootboxRares(std::int32_t id,
                                                            std::vector<LootboxRareChance>& buffer) const = 0;
    virtual bool HasLootboxConfig(std::int32_t id) const = 0;
};

class LootboxModel : public framework::SceneModel,
                     public framework::IDataHandler<LootboxData>,
                     public framework::IBalanceHandler<RewardConfig>,
                     public framework::IBalanceHandler<RewardItem>,
                     public ILootboxModel {
    HF_TYPE_BODY(LootboxModel)
public:
    static constexpr const char* kTag = "[LootboxModel]";

    const LootboxData& Data(framework::DataTag<LootboxData> = {}) const override { return data_; }
    void InjectData(LootboxData data) override { data_ = std::move(data); }
    void StateUpdated() override {}
    void InjectBalance(std::vector<RewardConfig> rows) override { configRows_ = std::move(rows); }
    void InjectBalance(std::vector<RewardItem> rows) override { itemRows_ = std::move(rows); }

    // Builds the boxes from the injected rows (again: the old boxes go).
    void Build();

    std::vector<OwnedLootbox>& GetLootboxes(std::vector<OwnedLootbox>& list) const override;
    // An id that is no box gives an empty config of that id.
    LootboxConfig ReadLootbox(std::int32_t id) const override;
    std::vector<LootboxItem>& ReadLootboxItems(std::int32_t id, std::vector<LootboxItem>& buffer) const override;
    OwnedLootbox GetLootbox(std::int32_t id) const override;
    std::vector<LootboxRareChance>& GetLootboxRares(std::int32_t id,
                                                    std::vector<LootboxRareChance>& buffer) const override;
    bool HasLootboxConfig(std::int32_t id) const override { return configIndex_.count(id) != 0; }

    std::vector<LootboxConfig>& GetLootboxConfigs(std::vector<LootboxConfig>& list) const;
    // Owned = before + count, saved. Only box ids are added (others: logged, false).
    bool AddLootbox(std::int32_t id, std::int32_t count);
    // Spends count boxes and appends count rolled items; see the file comment.
    std::vector<LootboxItem>& OpenLootboxes(std::int32_t id, std::int32_t count, std::vector<LootboxItem>& buffer);
    std::int32_t CountOwnedKinds() const;

    // The draws of the rolls; null: the game's source.
    void SetRandomSource(platform::RandomSource* random) { random_ = random; }

protected:
    void OnCreated() override;

private:
    struct Box {
        LootboxConfig config;
        std::vector<LootboxItem> items;  // row order, names unique
    };
    const Box* FindBox(std::int32_t id) const;

    std::vector<RewardConfig> configRows_;
    std::vector<RewardItem> itemRows_;
    std::vector<Box> boxes_;                          // config row order
    std::map<std::int32_t, std::size_t> configIndex_;  // id to boxes_
    LootboxData data_;
    mutable std::vector<const LootboxItem*> scratch_;
    mutable std::vector<std::pair<RewardRarity, float>> rareScratch_;
    platform::RandomSource* random_ = nullptr;
};
HF_TYPE(LootboxModel, "Scripts.Lootbox.LootboxModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")

} // namespace game
