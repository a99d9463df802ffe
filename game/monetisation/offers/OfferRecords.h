#pragma once
// The offers' records on the game core's bus: a purchase asked for by an offer
// view, a store purchase of an offer that succeeded, a placement panel shown or
// hidden, and an offer displayed for the first time since it became active.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The player pressed buy on an offer view; PlacementId is the placement's enum name, empty when none.
class OfferPurchaseRequest final : public framework::IEvent {
    HF_EVENT_BODY(OfferPurchaseRequest)
    OfferPurchaseRequest(std::int32_t offerId, std::int32_t rewardId, std::string placementId)
        : OfferId(offerId), RewardId(rewardId), PlacementId(std::move(placementId)) {}
    const std::int32_t OfferId;
    const std::int32_t RewardId;
    const std::string PlacementId;
};
HF_TYPE(OfferPurchaseRequest, "Survival.Offers.OfferPurchaseRequest", HF_BASES(framework::IEvent), .module = "Game")

// The store purchase of an offer succeeded: the offers book it.
class OfferRewardClaimRecord final : public framework::IEvent {
    HF_EVENT_BODY(OfferRewardClaimRecord)
    OfferRewardClaimRecord(std::int32_t offerId, std::int32_t rewardId) : OfferId(offerId), RewardId(rewardId) {}
    const std::int32_t OfferId;
    const std::int32_t RewardId;
};
HF_TYPE(OfferRewardClaimRecord, "Survival.Offers.OfferRewardClaimRecord", HF_BASES(framework::IEvent),
        .module = "Game")

class OfferPlacementStateRecord final : public framework::IEvent {
    HF_EVENT_BODY(OfferPlacementStateRecord)
    OfferPlacementStateRecord(std::string placementId, bool state) : PlacementId(std::move(placementId)), State(state) {}
    const std::string PlacementId;
    const bool State;
};
HF_TYPE(OfferPlacementStateRecord, "Survival.Offers.OfferPlacementStateRecord", HF_BASES(framework::IEvent),
        .module = "Game")

class OfferIdRecord final : public framework::IEvent {
    HF_EVENT_BODY(OfferIdRecord)
    explicit OfferIdRecord(std::int32_t offerId) : OfferId(offerId) {}
    const std::int32_t OfferId;
};
HF_TYPE(OfferIdRecord, "Survival.Offers.OfferIdRecord", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
