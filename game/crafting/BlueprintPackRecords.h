#pragma once
// The bus records of a blueprint's missing-resources pack: the request for a
// pack priced at run time, the answer naming its store product, and the start
// of the blueprint's craft (which withdraws the offer).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/IEvent.h"
#include "game/items/RewardRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct DynamicPackRequest : framework::IEvent {
    HF_EVENT_BODY(DynamicPackRequest)
    DynamicPackRequest() = default;
    DynamicPackRequest(std::int32_t rewardId, std::vector<RewardItem> rewardItems, std::int32_t blueprintID)
        : RewardId(rewardId), RewardItems(std::move(rewardItems)), BlueprintID(blueprintID) {}
    std::int32_t RewardId = 0;
    std::vector<RewardItem> RewardItems;
    std::int32_t BlueprintID = 0;
};
HF_RECORD(DynamicPackRequest, RewardId, RewardItems, BlueprintID)
HF_TYPE(DynamicPackRequest, "game.DynamicPackRequest", HF_BASES(framework::IEvent), .module = "Game")

struct BlueprintRewardEvent : framework::IEvent {
    HF_EVENT_BODY(BlueprintRewardEvent)
    BlueprintRewardEvent() = default;
    BlueprintRewardEvent(std::int32_t blueprintId, std::string purchaseId)
        : BlueprintId(blueprintId), PurchaseId(std::move(purchaseId)) {}
    std::int32_t BlueprintId = 0;
    std::string PurchaseId;
};
HF_RECORD(BlueprintRewardEvent, BlueprintId, PurchaseId)
HF_TYPE(BlueprintRewardEvent, "game.BlueprintRewardEvent", HF_BASES(framework::IEvent), .module = "Game")

// The field keeps the spelling the analytics and the offer already use.
struct BlueprintCraftStartedEvent : framework::IEvent {
    HF_EVENT_BODY(BlueprintCraftStartedEvent)
    explicit BlueprintCraftStartedEvent(std::int32_t bluerintID = 0) : BluerintID(bluerintID) {}
    std::int32_t BluerintID;
};
HF_RECORD(BlueprintCraftStartedEvent, BluerintID)
HF_TYPE(BlueprintCraftStartedEvent, "game.BlueprintCraftStartedEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
