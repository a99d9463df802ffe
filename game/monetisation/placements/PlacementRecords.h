#pragma once
// What the shop uses of the rewarded-ad placements until they are built in
// full: the placement types and reward kinds, a placement entity, and the two
// bus records of a placement ad's outcome.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/AdEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class PlacementType : std::int32_t {
    PlacementFreeItems = 0,
    PlacementFreeResources = 1,
    PlacementTimeBoost = 2,
    PlacementInstantlyCraft = 3,
    PlacementFreeCoins = 4,
    PlacementExpBoost = 5,
    PlacementStatsHalf = 6,
    PlacementStatsNearDeath = 7,
    ShopLotReserved_1 = 8,
    ShopLotReserved_2 = 9,
    ShopLotReserved_3 = 10,
    ShopLotReserved_4 = 11,
    ShopLotReserved_5 = 12,
    ShopLotReserved_6 = 13,
    ShopLotReserved_7 = 14,
    ShopLotReserved_8 = 15,
    ShopLotReserved_9 = 16,
    ShopLotReserved_10 = 17,
    GlobalMapBuyEnergy = 18,
    DailyRewardAds = 19,
    CraftSpeedUp = 20,
};
inline constexpr std::int32_t kPlacementTypeCount = 21;
// "PlacementFreeItems" ... "CraftSpeedUp"; empty for a number out of range.
std::string_view PlacementTypeName(PlacementType type);

enum class PlacementRewardType : std::int32_t {
    RewardFreeItems = 0,
    RewardFreeResources = 1,
    RewardBoostTimeCraft = 2,
    RewardCoins = 3,
    RewardExpBoost = 4,
    RewardHungerAndWater = 5,
    RewardShopLot = 6,
    RewardEnergy = 7,
    RewardDoubleDailyReward = 8,
    RewardCraftSpeedUp = 9,
};

// One placement: its type, the ad placement id the ads service knows, what a
// finished ad pays and the reward's value (for a shop lot: the id the paid
// SuccessShopRewardEvent carries, distinct per type).
struct AdsPlacementEntity {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    std::string AdsId;
    PlacementRewardType PlacementReward = PlacementRewardType::RewardFreeItems;
    std::int32_t Value = 0;
};

// The shop-lot reward of the placement whose value is Id was earned.
struct SuccessShopRewardEvent : framework::IEvent {
    HF_EVENT_BODY(SuccessShopRewardEvent)
    explicit SuccessShopRewardEvent(std::int32_t id = 0) : Id(id) {}
    std::int32_t Id;
};
HF_TYPE(SuccessShopRewardEvent, "Scripts.Ads.Placement.SuccessShopRewardEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// AdsCallback, the outcome of a placement ad: game/core/events/AdEvents.h.

} // namespace game
