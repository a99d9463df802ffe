/*
 * Binds to the offers controller once it exists, then invokes the matching scene event after each
 * placement state change.
 */
#include "screens/shop/offers/OfferPlacementActivitySwitch.h"

#include "game/monetisation/offers/OffersController.h"

namespace game::shop {

bool OfferPlacementActivitySwitch::AnyActive() const {
    const OffersController* controller = bound_.Get();
    if (!controller) return false;
    for (OfferPlacementId id : placements)
        if (controller->OfferPlacementIds().contains(id)) return true;
    return false;
}

void OfferPlacementActivitySwitch::Update() {
    if (bound_.Get()) return;
    OffersController* controller = OffersController::Current();
    if (!controller) return;
    bound_ = controller;
    // The changed placement is not compared with the list, so a change elsewhere invokes the same
    // event again; handlers must tolerate repeats.
    stateChanged_ = controller->PlacementStateChanged.Connect([this](OfferPlacementId, bool) { Evaluate(); });
    Evaluate();
}

void OfferPlacementActivitySwitch::OnDestroy() { stateChanged_.Disconnect(); }

void OfferPlacementActivitySwitch::Evaluate() {
    if (AnyActive()) {
        onActive.Invoke();
    } else {
        onInactive.Invoke();
    }
}

}  // namespace game::shop
