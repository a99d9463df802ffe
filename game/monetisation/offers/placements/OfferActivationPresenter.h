#pragma once
// Hands every shown offer to the placements it names and takes it back from
// all of them when it ends or is bought. Placements announce themselves on the
// bus; one that starts after an offer was shown gets the offers it names at
// once, and the controller refreshes it. Placements are held weakly (they go
// with their scenes); this presenter lives on the kept object beside the
// offers controller and binds to it as soon as one runs.

#include <cstdint>
#include <vector>

#include "game/monetisation/offers/placements/IOfferPlacement.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class OffersController;
class OfferEntity;

class OfferActivationPresenter : public platform::Behaviour {
    HF_TYPE_BODY(OfferActivationPresenter)
public:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What tests read: the offers shown and not yet ended, in order of showing,
    // and the live placements known.
    const std::vector<std::int32_t>& ShownOffers() const { return shown_; }
    std::size_t PlacementCount() const;

private:
    void Bind(OffersController& controller);
    void Unbind();
    void OnShown(OfferEntity& offer);
    void OnRepushed(OfferEntity& offer);
    void OnGone(std::int32_t offerId);
    void OnRegistered(const OfferPlacementRegisteredEvent& event);
    void OnUnregistered(const OfferPlacementUnregisteredEvent& event);
    // The live placements with the id (dead entries dropped first).
    std::vector<IOfferPlacement*> PlacementsWith(OfferPlacementId id);

    platform::WeakRef<OffersController> bound_;
    platform::WeakRef<framework::EventManager> bus_;
    std::vector<platform::Connection> connections_;
    std::vector<platform::WeakRef<IOfferPlacement>> placements_;
    std::vector<std::int32_t> shown_;
};
HF_TYPE(OfferActivationPresenter, "Survival.Offers.OfferActivationPresenter", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game
