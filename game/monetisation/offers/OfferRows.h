#pragma once
// The offers' balance rows and their saved state. One JSON array per row type
// in content/balance, named by the registered type name; enumerations by
// number. Texts that may be absent are optional: JSON null (or a missing field)
// reads as none, which several fields treat differently from an empty text.
//
// Id lists inside these texts are split on ',' or '.', except a group's
// OffersId (',' only) and a condition's Param (',' only).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/events/ConditionType.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

// One offer: a real-money reward shown at placements while its conditions hold.
struct OffersConfig {
    bool IsOn = false;
    std::int32_t OfferId = 0;
    // Condition ids that must all hold for the offer to start; none: no conditions.
    std::optional<std::string> Conditions;
    // Condition ids that end the offer as soon as any of them holds; none or blank: none.
    std::optional<std::string> ForcedCondition;
    // Condition ids that re-show an active offer (each part trimmed); none or blank: none.
    std::optional<std::string> RepushCondition;
    // Seconds between two re-shows at a repush placement.
    std::int32_t RepushCooldown = 0;
    std::string LableText;
    // Granted on purchase; also the key of the store product.
    std::int32_t RewardId = 0;
    // OfferPlacementId numbers; none: shown nowhere. An empty text is an error.
    std::optional<std::string> PlacementId;
    std::optional<std::string> RepushPlacementId;
    // Offer ids ended when this one is bought; none or blank: none.
    std::optional<std::string> ExcludedOffers;
    std::string ViewPrefab;
    // Seconds on offer after the first display.
    std::int32_t Lifetime = 0;
    // Seconds of rest after an end or a purchase.
    std::int32_t Cooldown = 0;
    // -1: unlimited.
    std::int32_t PurchaseLimit = -1;
    // -1: unlimited; otherwise reached once more displays than this were recorded.
    std::int32_t ShowLimit = -1;
    std::int32_t Priority = 0;
    std::string MiniViewPrefab;
    bool Notifications = false;
};
HF_RECORD(OffersConfig, IsOn, OfferId, Conditions, ForcedCondition, RepushCondition, RepushCooldown, LableText,
          RewardId, PlacementId, RepushPlacementId, ExcludedOffers, ViewPrefab, Lifetime, Cooldown, PurchaseLimit,
          ShowLimit, Priority, MiniViewPrefab, Notifications)
HF_TYPE(OffersConfig, "Survival.Offers.OffersConfig", HF_NO_BASES, .module = "Game")

// One condition: the values of Param (comma-separated) compared with the latest
// value of the condition events of Type. Rows without an Id are ignored.
struct ConditionsConfig {
    std::optional<std::string> Id;
    std::optional<std::string> Param;
    std::string Comparer;
    ConditionType Type = ConditionType::Level;
    bool IsTriggeringOffers = false;
};
HF_RECORD(ConditionsConfig, Id, Param, Comparer, Type, IsTriggeringOffers)
HF_TYPE(ConditionsConfig, "Survival.Offers.ConditionsConfig", HF_NO_BASES, .module = "Game")

// A placement: how many offer views it shows at once and the postfix of its templates.
struct PlacementsConfig {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Positions = 0;
    std::optional<std::string> PrefabPostfix;
};
HF_RECORD(PlacementsConfig, Id, Name, Positions, PrefabPostfix)
HF_TYPE(PlacementsConfig, "Survival.Offers.PlacementsConfig", HF_NO_BASES, .module = "Game")

// A group of offers of which one at a time is on offer: the least shown, or the
// fallback once all were shown.
struct OfferGroupConfig {
    std::int32_t GroupId = 0;
    std::optional<std::string> ConditionTriggers;
    std::optional<std::string> OffersId;
    std::int32_t FallbackOfferId = 0;
    std::int32_t Cooldown = 0;
};
HF_RECORD(OfferGroupConfig, GroupId, ConditionTriggers, OffersId, FallbackOfferId, Cooldown)
HF_TYPE(OfferGroupConfig, "Survival.Offers.OfferGroupConfig", HF_NO_BASES, .module = "Game")

// The saved state of one offer. Availability and cooldown are on the device's
// local clock; the repush cooldown on the time service's clock.
struct OfferSaveData {
    std::int32_t OfferId = 0;
    std::optional<platform::DateTime> AvailableUntil;
    std::optional<platform::DateTime> NextAvailableAt;
    std::int32_t PurchaseCount = 0;
    std::int32_t ShownCount = 0;
    std::optional<platform::DateTime> RepushCooldown;
    std::vector<platform::DateTime> ShowHistory;
    bool IsExcluded = false;
    friend bool operator==(const OfferSaveData&, const OfferSaveData&) = default;
};
HF_RECORD(OfferSaveData, OfferId, AvailableUntil, NextAvailableAt, PurchaseCount, ShownCount, RepushCooldown,
          ShowHistory, IsExcluded)

// Records of offers that are switched off or gone from the table stay as they are.
struct OffersData {
    std::vector<OfferSaveData> Offers;
    friend bool operator==(const OffersData&, const OffersData&) = default;
};
HF_RECORD(OffersData, Offers)
HF_TYPE(OffersData, "Survival.Offers.OffersData", HF_NO_BASES, .module = "Game")

void RegisterOfferBalanceTypes(framework::BalanceTypes& types);

} // namespace game
