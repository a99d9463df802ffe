#pragma once
// The bus events a reward grant sends on: a loot box to open, premium time to
// add, and the note that what a store purchase paid has been saved.
//
// The loot box and premium receivers handle the first two; until they are
// there, nothing listens and the grant goes no further.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/loot/lootbox/LootboxEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Starts or extends the premium account by Amount minutes.
struct AddPremiumEvent : framework::IEvent {
    HF_EVENT_BODY(AddPremiumEvent)
    explicit AddPremiumEvent(std::int32_t amount = 0) : Amount(amount) {}
    std::int32_t Amount;
};
HF_TYPE(AddPremiumEvent, "Scripts.Shop.Premium.AddPremiumEvent", HF_BASES(framework::IEvent), .module = "Game")

// A reward request that pays a store purchase (PurchaseId is the store
// product) has been granted and written by a save point: the store's order
// for it may now be confirmed. Sent once per request, after the save.
struct RewardSavedEvent : framework::IEvent {
    HF_EVENT_BODY(RewardSavedEvent)
    RewardSavedEvent(std::int32_t rewardId = 0, std::int32_t amount = 0, std::string source = {},
                     std::string purchaseId = {})
        : RewardId(rewardId), Amount(amount), Source(std::move(source)), PurchaseId(std::move(purchaseId)) {}
    std::int32_t RewardId;
    std::int32_t Amount;
    std::string Source;
    std::string PurchaseId;
};
HF_TYPE(RewardSavedEvent, "Scripts.Rewards.RewardSavedEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
