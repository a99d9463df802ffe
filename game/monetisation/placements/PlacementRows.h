#pragma once
// The rewarded-ad placements' tables and saved record: one row per placement
// type, one per button and the buttons' display conditions; the saved time of
// each type's last reward (Unix milliseconds of the game clock, 0 = never).

#include <cstdint>
#include <string>
#include <vector>

#include "game/monetisation/placements/PlacementRecords.h"
#include "game/core/events/GameEvents.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

enum class PlacementClickReaction : std::int32_t {
    ShowAds = 0,
    OpenStoreCoins = 1,
    OpenStoreExp = 2,
    OpenWindowStats = 3,
    OpenWindowResources = 4,
};

enum class PlacementButtonKind : std::int32_t {
    ButtonStore = 0,
    ButtonHud = 1,
    ButtonStandardCraft = 2,
    ButtonTimeCraft = 3,
    ButtonWindow = 4,
    ButtonHudCoins = 5,
    ButtonInfoWindow = 6,
    DailyReward = 7,
    GlobalMapEnergy = 8,
    SpeedUpCraft = 9,
};

struct AdsPlacementConfig {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    std::string AdsId;
    std::int32_t Cooldown = 0;  // seconds between two rewards; 0 = none
    PlacementRewardType PlacementReward = PlacementRewardType::RewardFreeItems;
    std::int32_t Value = 0;
    std::int32_t TimeTillSkip = 0;    // seconds after a click until a skippable button hides
    std::int32_t TimeTellActive = 0;  // seconds after start until the buttons may show
    bool IsDisabled = false;
};
HF_RECORD(AdsPlacementConfig, TypePlacement, AdsId, Cooldown, PlacementReward, Value, TimeTillSkip, TimeTellActive,
          IsDisabled)
HF_TYPE(AdsPlacementConfig, "Scripts.Ads.Placement.AdsPlacementConfig", HF_NO_BASES, .module = "Game")

struct PlacementButtonConfig {
    std::int32_t IdPlacementButton = 0;
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    bool IsSkippable = false;
    bool IsHaveTimerView = false;
    PlacementClickReaction ClickReaction = PlacementClickReaction::ShowAds;
    PlacementButtonKind PlacementButtonPrefabs = PlacementButtonKind::ButtonStore;
    std::string KeyToLocalize;
};
HF_RECORD(PlacementButtonConfig, IdPlacementButton, TypePlacement, IsSkippable, IsHaveTimerView, ClickReaction,
          PlacementButtonPrefabs, KeyToLocalize)
HF_TYPE(PlacementButtonConfig, "Scripts.Ads.Placement.PlacementButtonConfig", HF_NO_BASES, .module = "Game")

// Parameters are ";"-separated numbers; the comparer "None" (or none) always holds.
struct PlacementConditionConfig {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    PlacementValueType TypeEvent = PlacementValueType::Cooldown;
    std::string Parameter1;
    std::string Comparer1;
    std::string Parameter2;
    std::string Comparer2;
};
HF_RECORD(PlacementConditionConfig, TypePlacement, TypeEvent, Parameter1, Comparer1, Parameter2, Comparer2)
HF_TYPE(PlacementConditionConfig, "Scripts.Ads.Placement.PlacementConditionConfig", HF_NO_BASES, .module = "Game")

struct AdsPlacementSaveData {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    std::int64_t LastTime = 0;
};
HF_RECORD(AdsPlacementSaveData, TypePlacement, LastTime)

struct PlacementModelData {
    bool IsAdDisabled = false;  // kept in the record; nothing reads it
    std::vector<AdsPlacementSaveData> ListPlacement;
};
HF_RECORD(PlacementModelData, IsAdDisabled, ListPlacement)
HF_TYPE(PlacementModelData, "Scripts.Ads.Placement.PlacementModelData", HF_NO_BASES, .module = "Game")

void RegisterPlacementBalanceTypes(framework::BalanceTypes& types);

} // namespace game
