#include "game/monetisation/offers/placements/IconOfferPlacementController.h"

#include "framework/events/EventManager.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/core/GameCore.h"

namespace game {

void IconOfferPlacementController::OnEnable() { Subscribe(); }

void IconOfferPlacementController::Update() {
    // The game core may come after this object's scene.
    if (!bus_.Get()) Subscribe();
}

void IconOfferPlacementController::Subscribe() {
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!bus || bus_.Get() == bus) return;
    bus_ = bus;
    bus->Subscribe<BuildingWindowOpenedEvent>(this, &IconOfferPlacementController::OnOpened);
    bus->Subscribe<BuildingWindowClosedEvent>(this, &IconOfferPlacementController::OnClosed);
}

void IconOfferPlacementController::OnDisable() {
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<BuildingWindowOpenedEvent>(this, &IconOfferPlacementController::OnOpened);
        bus->Unsubscribe<BuildingWindowClosedEvent>(this, &IconOfferPlacementController::OnClosed);
    }
    bus_ = nullptr;
}

void IconOfferPlacementController::OnOpened(const BuildingWindowOpenedEvent&) { VisibilityChanged.Invoke(false); }

void IconOfferPlacementController::OnClosed(const BuildingWindowClosedEvent&) { VisibilityChanged.Invoke(true); }

}  // namespace game
