#pragma once
// The values of loot boxes. A loot box is a LOOTBOX reward config; its items
// are the reward item rows of the same id. The player's boxes are counted per
// id in LootboxData, saved as {"Lootboxes": {"<decimal id>": count, ...}}.

#include <cstdint>
#include <map>
#include <string>

#include "game/core/Weighted.h"
#include "game/items/RewardRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// What a LOOTBOX reward config says of its box.
struct LootboxConfig {
    std::int32_t LootboxId = 0;
    std::string Sprite;
    std::string GameObject;
    std::string NameKey;
};

// One item a box can yield: the wrapped reward item row. Its chance is a
// relative weight of the box's weighted pick.
struct LootboxItem : IWeighted {
    LootboxItem() = default;
    explicit LootboxItem(game::RewardItem row) : RewardItem(std::move(row)) {}

    std::int32_t LootboxId() const { return RewardItem.RewardId; }
    const std::string& ItemName() const { return RewardItem.ItemName; }
    std::int32_t Count() const { return RewardItem.Count; }
    RewardRarity Rare() const { return RewardItem.Rare; }
    float Chance() const { return RewardItem.Chance; }
    float GetWeight() const override { return RewardItem.Chance; }

    game::RewardItem RewardItem;
};

// A box and a number: owned, or (in an add notice) just granted.
struct OwnedLootbox {
    std::int32_t Count = 0;
    LootboxConfig Config;
};

// A rarity's share of a box's summed chance, 0 to 1.
struct LootboxRareChance {
    RewardRarity Rare = RewardRarity::Grey;
    float Chance = 0.0f;
};

// The saved state: loot box id to the number owned.
struct LootboxData {
    std::map<std::int32_t, std::int32_t> Lootboxes;
};
HF_RECORD(LootboxData, Lootboxes)
HF_TYPE(LootboxData, "Scripts.Lootbox.LootboxData", HF_NO_BASES, .module = "Game")

} // namespace game
