#pragma once
// The balance rows of rewards: a reward's head row, its item rows (a reward id
// with several rows is a bundle; Chance weighs weighted picks), the value of
// one unit of every item. Enumerations are stored as their numbers.

#include <cstdint>
#include <string>

#include "game/core/statistics/UserStatisticsRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class RewardConfigType : std::int32_t { PACK = 0, LOOTBOX = 1 };
enum class RewardCurrency : std::int32_t { Real = 0, Ads = 1, Gold = 2, Free = 3 };
// The names are matched exactly against rarity sprite names and style entries.
enum class RewardRarity : std::int32_t { Grey = 0, Green = 1, Blue = 2, Purple = 3, Red = 4 };

// What granting a reward row does; the granting controller takes 1 to 18 only.
enum class RewardActionType : std::int32_t {
    NONE = 0,
    ADD_ITEM = 1,
    ADD_GOLD = 2,
    REMOVE_ADS = 3,
    CRAFT_ADD_SELECTED_ITEM = 4,
    CRAFT_FORCE_START = 5,
    ADD_EXP_TIME = 6,
    ADD_ENERGY = 7,
    ADD_ENERGY_TIME = 8,
    ADD_REVIVAL_KIT = 9,
    ADD_LOOTBOX = 10,
    ADD_PROVISION = 11,
    ADD_PREMIUM = 12,
    ADD_ITEM_TO_INVENTORY = 13,
    DISABLE_AD = 14,
    ADD_PREMIUM_MINUTES = 15,
    ADD_BATTLEPASS_LEVEL = 16,
    ADD_BATTLEPASS_EXPERIENCE = 17,
    BATTLEPASS_PREMIUM = 18,
};

// "Grey" ... "Red": the text sprite names and style entries are matched against.
const char* RarityName(RewardRarity rarity);

struct RewardConfig {
    std::int32_t RewardId = 0;
    RewardCurrency Currency = RewardCurrency::Real;
    RewardConfigType RewardType = RewardConfigType::PACK;
    // Price factor of the views: above 0 shows a badge of Discount x 100 - 100 percent.
    float Discount = 0.0f;
    // A store product, kDynamicPurchase (contents chosen at run time) or empty.
    std::string PurchaseId;
    std::string Sprite;
    std::string GameObject;
    std::string NameKey;

    static constexpr const char* kDynamicPurchase = "%dynamic%";
};
HF_RECORD(RewardConfig, RewardId, Currency, RewardType, Discount, PurchaseId, Sprite, GameObject, NameKey)
HF_TYPE(RewardConfig, "game.RewardConfig", HF_NO_BASES)

struct RewardItem {
    std::int32_t RewardId = 0;
    // The item by its name in the item catalogue.
    std::string ItemName;
    std::int32_t Count = 0;
    float Chance = 0.0f;
    RewardRarity Rare = RewardRarity::Grey;
    RewardActionType ActionType = RewardActionType::NONE;
    bool IsNotifiable = false;

    // The weight of the row in weighted random picks.
    float Weight() const { return Chance; }
};
HF_RECORD(RewardItem, RewardId, ItemName, Count, Chance, Rare, ActionType, IsNotifiable)
HF_TYPE(RewardItem, "game.RewardItem", HF_NO_BASES)

// ItemValueBalance (the value of one unit of an item) is the user statistics'
// row (game/core/statistics/UserStatisticsRows.h).

} // namespace game
