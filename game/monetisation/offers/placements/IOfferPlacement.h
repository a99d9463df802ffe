#pragma once
// A UI spot that shows offers: the activation presenter hands it every offer
// that names its id and takes them back when they end or are bought. A
// placement is a scene component, so the presenter holds it weakly: it
// announces itself on the bus when it starts and again when it goes.

#include <cstdint>

#include "framework/events/IEvent.h"
#include "game/monetisation/offers/OfferPlacementId.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OfferEntity;

class IOfferPlacement : public platform::Behaviour {
    HF_TYPE_BODY(IOfferPlacement)
public:
    virtual OfferPlacementId Id() const = 0;
    virtual void AddOffer(OfferEntity& offer, bool isRepush) = 0;
    virtual void RemoveOffer(std::int32_t offerId) = 0;
};
HF_TYPE(IOfferPlacement, "Survival.Offers.IOfferPlacement", HF_BASES(platform::Behaviour), .module = "Game",
        .creatable = false)

struct OfferPlacementRegisteredEvent : framework::IEvent {
    HF_EVENT_BODY(OfferPlacementRegisteredEvent)
    OfferPlacementRegisteredEvent() = default;
    explicit OfferPlacementRegisteredEvent(IOfferPlacement& placement) : Placement(&placement) {}
    platform::WeakRef<IOfferPlacement> Placement;
};
HF_TYPE(OfferPlacementRegisteredEvent, "Survival.Offers.OfferPlacementRegisteredEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct OfferPlacementUnregisteredEvent : framework::IEvent {
    HF_EVENT_BODY(OfferPlacementUnregisteredEvent)
    OfferPlacementUnregisteredEvent() = default;
    explicit OfferPlacementUnregisteredEvent(IOfferPlacement& placement) : Placement(&placement) {}
    platform::WeakRef<IOfferPlacement> Placement;
};
HF_TYPE(OfferPlacementUnregisteredEvent, "Survival.Offers.OfferPlacementUnregisteredEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
