#pragma once
// Puts an offer placement made from its template under this object the first
// time the object starts. A window whose prefab is loaded where the shop's
// components are unknown (the bag window) gets its placement this way: the
// scene adds the mount to the window, and the placement registers itself once
// the window first opens.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::shop {

class OfferPlacementController;

class OfferPlacementMount : public platform::Behaviour {
    HF_TYPE_BODY(OfferPlacementMount)
public:
    platform::WeakRef<platform::Prefab> placement;

    OfferPlacementController* Placement() const;

    void Start() override;

private:
    platform::WeakRef<platform::GameObject> made_;
};
HF_TYPE(OfferPlacementMount, "Survival.Offers.OfferPlacementMount", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OfferPlacementMount, placement)

}  // namespace game::shop
