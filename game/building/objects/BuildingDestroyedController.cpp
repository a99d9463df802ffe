/*
 * Clears a ruin in two stages, a check that starts the routine and a second check after the wait,
 * both made by RuinOf.
 */
#include "game/building/objects/BuildingDestroyedController.h"

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingController.h"
#include "game/crafting/BlueprintEntity.h"

namespace game {
namespace {

// A missing controller, item or blueprint gives null, as does an item that cannot be ruined or has
// durability above 0. This mirrors the ruin check in BuildingController::SelectObject, so an item
// that passes here is one that cannot be selected.
BuildingItem* RuinOf(const platform::WeakRef<BuildingController>& controller) {
    const BuildingController* owner = controller.Get();
    BuildingItem* item = owner ? owner->GetBuildingItem() : nullptr;
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    if (!blueprint || !blueprint->Config().IsCanBeRuined || item->Durability > 0.0f) return nullptr;
    return item;
}

} // namespace

void BuildingDestroyedController::Interact() {
    InteractableObject::Interact();
    PickupItem();
    // Cleared even when PickupItem started no routine, and before the notification, so whoever is
    // notified already finds the remains used up.
    usable = false;
    NotifyInteracted();
}

void BuildingDestroyedController::PickupItem() {
    if (RuinOf(buildingController)) StartRoutine(RemoveDestroyedObject());
}

platform::Routine BuildingDestroyedController::RemoveDestroyedObject() {
    co_await platform::WaitSeconds(InteractionTime());
    // The item is read again: the base may have changed while the routine waited.
    BuildingItem* item = RuinOf(buildingController);
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (item && assistant) assistant->RemoveDestroyed(*item);
}

} // namespace game
