#pragma once
// The shop's bus events: the reward request every grant goes through, the
// coin payment's request and answer, and the tab and lot selections.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/monetisation/shop/PurchaseOptions.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Asks the rewards controller to grant the reward RewardId Amount times; Source
// travels with the items ("Shop/Purchase", "Shop/Gift", "Offer", ...).
// PurchaseId names the store product when a store purchase pays with this
// request (empty otherwise): such a grant is saved at once and then reported
// as RewardSavedEvent, so that the order is confirmed only once it is kept.
struct RewardEvent : framework::IEvent {
    HF_EVENT_BODY(RewardEvent)
    RewardEvent(std::int32_t rewardId = 0, std::int32_t amount = 0, std::string source = {},
                std::string purchaseId = {})
        : RewardId(rewardId), Amount(amount), Source(std::move(source)), PurchaseId(std::move(purchaseId)) {}
    std::int32_t RewardId;
    std::int32_t Amount;
    std::string Source;
    std::string PurchaseId;
};
HF_TYPE(RewardEvent, "Scripts.Shop.Events.RewardEvent", HF_BASES(framework::IEvent), .module = "Game")

// A coin payment of Price asked by Requester; the answer carries RequestData back.
struct HardValueRequestPurchaseEvent : framework::IEvent {
    HF_EVENT_BODY(HardValueRequestPurchaseEvent)
    HardValueRequestPurchaseEvent(std::int32_t rewardId = 0, std::int32_t price = 0, const void* requester = nullptr,
                                  InternalPurchaseOption requestData = {})
        : RewardId(rewardId), Requester(requester), RequestData(std::move(requestData)), Price(price) {}
    std::int32_t RewardId;
    const void* Requester;
    InternalPurchaseOption RequestData;
    std::int32_t Price;
};
HF_TYPE(HardValueRequestPurchaseEvent, "Scripts.Shop.Events.HardValueRequestPurchaseEvent",
        HF_BASES(framework::IEvent), .module = "Game")

struct HardValueResultPurchaseEvent : framework::IEvent {
    HF_EVENT_BODY(HardValueResultPurchaseEvent)
    HardValueResultPurchaseEvent(const void* requester = nullptr, bool isSuccess = false,
                                 InternalPurchaseOption requestData = {})
        : IsSuccess(isSuccess), Requester(requester), RequestData(std::move(requestData)) {}
    bool IsSuccess;
    const void* Requester;
    InternalPurchaseOption RequestData;
};
HF_TYPE(HardValueResultPurchaseEvent, "Scripts.Shop.Events.HardValueResultPurchaseEvent",
        HF_BASES(framework::IEvent), .module = "Game")

struct TabSelectEvent : framework::IEvent {
    HF_EVENT_BODY(TabSelectEvent)
    explicit TabSelectEvent(std::string tab = {}) : Tab(std::move(tab)) {}
    std::string Tab;
};
HF_TYPE(TabSelectEvent, "Scripts.Shop.Events.TabSelectEvent", HF_BASES(framework::IEvent), .module = "Game")

struct LotSelectEvent : framework::IEvent {
    HF_EVENT_BODY(LotSelectEvent)
    explicit LotSelectEvent(std::int32_t lot = 0) : Lot(lot) {}
    std::int32_t Lot;
};
HF_TYPE(LotSelectEvent, "Scripts.Shop.Events.LotSelectEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
