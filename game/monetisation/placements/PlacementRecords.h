#pragma once
// The rewarded-ad placements' types and reward kinds, the placement entity,
// and the bus records of a placement's outcome.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/AdEvents.h"
#include "platform/runtime/Event.h"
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
// SuccessShopRewardEvent carries, distinct per type); the seconds of its
// cooldown, skip and start-up delay; the Unix milliseconds of its last reward
// (0 = never); whether its buttons show and the cooldown left at the last
// evaluation.
// An event its owner's copies do not share: a copy starts with no listeners,
// so a copied entity never calls the views of the one it was copied from.
template <class... Args>
struct UnsharedEvent : platform::Event<Args...> {
    UnsharedEvent() : platform::Event<Args...>(platform::EventErrorPolicy::LogAndContinue) {}
    UnsharedEvent(const UnsharedEvent&) : UnsharedEvent() {}
    UnsharedEvent& operator=(const UnsharedEvent&) { return *this; }
};

struct AdsPlacementEntity {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    std::string AdsId;
    PlacementRewardType PlacementReward = PlacementRewardType::RewardFreeItems;
    std::int32_t Value = 0;
    std::int32_t Cooldown = 0;
    std::int32_t TimeTillSkip = 0;
    std::int32_t TimeTellActive = 0;
    bool IsDisabled = false;
    std::int64_t LastTime = 0;
    bool IsActive = false;
    std::int64_t RemainingCooldownMs = 0;
    // Raised with the new value when SetIsActive changes IsActive.
    UnsharedEvent<bool> OnChangeActive;

    void SetIsActive(bool active) {
        if (active == IsActive) return;
        IsActive = active;
        OnChangeActive.Invoke(active);
    }
};

// A placement's reward was paid: its cooldown starts.
struct PlacementRewardUsedEvent : framework::IEvent {
    HF_EVENT_BODY(PlacementRewardUsedEvent)
    explicit PlacementRewardUsedEvent(PlacementType type = PlacementType::PlacementFreeItems) : TypePlacement(type) {}
    PlacementType TypePlacement;
};
HF_TYPE(PlacementRewardUsedEvent, "Scripts.Ads.Placement.PlacementRewardUsedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The shop-lot reward of the placement whose value is Id was earned.
struct SuccessShopRewardEvent : framework::IEvent {
    HF_EVENT_BODY(SuccessShopRewardEvent)
    explicit SuccessShopRewardEvent(std::int32_t id = 0) : Id(id) {}
    std::int32_t Id;
};
HF_TYPE(SuccessShopRewardEvent, "Scripts.Ads.Placement.SuccessShopRewardEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// A free craft was earned: of the selected items (IsFree) or of their resources.
struct PlacementStartCraftEvent : framework::IEvent {
    HF_EVENT_BODY(PlacementStartCraftEvent)
    PlacementStartCraftEvent(float value = 0.0f, bool isFree = false) : Value(value), IsFree(isFree) {}
    float Value;
    bool IsFree;
};
HF_TYPE(PlacementStartCraftEvent, "Scripts.Ads.Placement.PlacementStartCraftEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// A crafting time boost of Value was earned.
struct StartSpeedUpEvent : framework::IEvent {
    HF_EVENT_BODY(StartSpeedUpEvent)
    explicit StartSpeedUpEvent(float value = 0.0f) : Value(value) {}
    float Value;
};
HF_TYPE(StartSpeedUpEvent, "Scripts.Ads.Placement.StartSpeedUpEvent", HF_BASES(framework::IEvent), .module = "Game")

// The daily reward's doubling was earned.
struct DoubleDailyRewardEvent : framework::IEvent {
    HF_EVENT_BODY(DoubleDailyRewardEvent)
};
HF_TYPE(DoubleDailyRewardEvent, "Scripts.Ads.Placement.DoubleDailyRewardEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// AdsCallback, the outcome of a placement ad: game/core/events/AdEvents.h.

} // namespace game
