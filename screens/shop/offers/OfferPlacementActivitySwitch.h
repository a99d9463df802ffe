#pragma once
// Fires one of two scene events as offer placements come and go: the first
// while any of its placements shows an offer, the second while none does. It
// fires once when the offers controller is first reached, then on every
// change of a placement's state.

#include <vector>

#include "game/monetisation/offers/OfferPlacementId.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"

namespace game {
class OffersController;
}

namespace game::shop {

class OfferPlacementActivitySwitch : public platform::Behaviour {
    HF_TYPE_BODY(OfferPlacementActivitySwitch)
public:
    std::vector<OfferPlacementId> placements;
    platform::SceneEvent<> onActive;
    platform::SceneEvent<> onInactive;

    bool IsBound() const { return bound_.Get() != nullptr; }
    // Whether any of the placements shows an offer.
    bool AnyActive() const;

    void Update() override;
    void OnDestroy() override;

private:
    void Evaluate();

    platform::WeakRef<OffersController> bound_;
    platform::Connection stateChanged_;
};
HF_TYPE(OfferPlacementActivitySwitch, "Survival.Offers.OfferPlacementActivitySwitch", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(OfferPlacementActivitySwitch, placements, onActive, onInactive)

}  // namespace game::shop
