#pragma once
// The remains of a destroyed placed object, which the player clears away: a
// finished interaction with them waits the interaction time and then has the
// building assistant remove the item, which may hand back some of its
// materials. The remains can be used once.
#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BuildingController;

class BuildingDestroyedController : public InteractableObject {
    HF_TYPE_BODY(BuildingDestroyedController)
public:
    // The controller of the object these remains belong to (set in the template).
    platform::WeakRef<BuildingController> buildingController;

    // The player's interaction is complete.
    void Interact() override;
    // Starts the removal when the item is a ruin.
    void PickupItem();
    platform::Routine RemoveDestroyedObject();
};
HF_TYPE(BuildingDestroyedController, "Survival.Building.BuildingDestroyedController", HF_BASES(InteractableObject),
        .module = "Game")
HF_RECORD_DERIVED(BuildingDestroyedController, InteractableObject, buildingController)

} // namespace game
