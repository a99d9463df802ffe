/*
 * Keeps a set of offer ids fed by two signals of the current offers controller, and publishes its
 * size after a real change. Update looks for a controller until one is bound, and again once that
 * one is gone.
 */
#include "game/monetisation/offers/placements/NewOffersCounter.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/monetisation/offers/OffersController.h"

namespace game {

void NewOffersCounter::Update() {
    if (bound_.Get()) return;
    connections_.clear();
    OffersController* controller = OffersController::Current();
    if (!controller) return;
    bound_ = controller;
    connections_.push_back(
        controller->OfferShown.Connect([this](OfferEntity& offer) { Change(offer.OfferId(), true); }));
    connections_.push_back(controller->OfferDeactivated.Connect([this](std::int32_t id) { Change(id, false); }));
}

void NewOffersCounter::OnDisable() {
    connections_.clear();
    bound_ = nullptr;
}

void NewOffersCounter::Change(std::int32_t offerId, bool shown) {
    // A repeated show or the end of an unknown id leaves the set as it was, so no event goes out.
    const bool changed = shown ? offers_.insert(offerId).second : offers_.erase(offerId) > 0;
    if (!changed) return;
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr)
        bus->Publish(NewOffersCountEvent(static_cast<int>(offers_.size())));
}

}  // namespace game
