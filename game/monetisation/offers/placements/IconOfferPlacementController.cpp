/*
 * Turns four bus events into one VisibilityChanged signal: an opening sends false, a closing sends
 * true. Subscribe is called from OnEnable and then from Update until a bus is found. bus_ records
 * which bus holds the handlers, and OnDisable uses it to take them off again.
 */
#include "game/monetisation/offers/placements/IconOfferPlacementController.h"

#include "framework/events/EventManager.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/core/GameCore.h"
#include "game/core/events/TutorialHighlightEvents.h"

namespace game {

void IconOfferPlacementController::OnEnable() { Subscribe(); }

void IconOfferPlacementController::Update() {
    // The game core may come after this object's scene.
    if (!bus_.Get()) Subscribe();
}

void IconOfferPlacementController::Subscribe() {
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    // A second call on the same bus stops here, so no handler is added twice.
    if (!bus || bus_.Get() == bus) return;
    bus_ = bus;
    bus->Subscribe<BuildingWindowOpenedEvent>(this, &IconOfferPlacementController::OnOpened);
    bus->Subscribe<BuildingWindowClosedEvent>(this, &IconOfferPlacementController::OnClosed);
    bus->Subscribe<OpenDialogueEvent>(this, &IconOfferPlacementController::OnDialogueOpened);
    bus->Subscribe<CloseDialogueEvent>(this, &IconOfferPlacementController::OnDialogueClosed);
}

void IconOfferPlacementController::OnDisable() {
    // The remembered bus is asked, not the core's current one, since the handlers sit on it; a bus
    // already gone needs no unsubscribing.
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<BuildingWindowOpenedEvent>(this, &IconOfferPlacementController::OnOpened);
        bus->Unsubscribe<BuildingWindowClosedEvent>(this, &IconOfferPlacementController::OnClosed);
        bus->Unsubscribe<OpenDialogueEvent>(this, &IconOfferPlacementController::OnDialogueOpened);
        bus->Unsubscribe<CloseDialogueEvent>(this, &IconOfferPlacementController::OnDialogueClosed);
    }
    // Without this reset Subscribe would take the bus for served, and the next enable would add no
    // handlers.
    bus_ = nullptr;
}

void IconOfferPlacementController::OnOpened(const BuildingWindowOpenedEvent&) { VisibilityChanged.Invoke(false); }

void IconOfferPlacementController::OnClosed(const BuildingWindowClosedEvent&) { VisibilityChanged.Invoke(true); }

void IconOfferPlacementController::OnDialogueOpened(const OpenDialogueEvent&) { VisibilityChanged.Invoke(false); }

void IconOfferPlacementController::OnDialogueClosed(const CloseDialogueEvent&) { VisibilityChanged.Invoke(true); }

}  // namespace game
