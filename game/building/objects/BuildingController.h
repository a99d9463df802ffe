#pragma once
// Ties a placed building object (or one of its children) to its item and
// starts a selection when the player taps it in building mode. Outside
// building mode it switches itself off when made.
//
// The item is owned by the building items model; the controller keeps its
// address only and asks the building mode whether it is still placed before
// reading it, so an object whose item was removed ahead of its destruction
// never reaches a freed item.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class BuildingItem;

class BuildingController : public platform::Behaviour, public platform::IPointerDownHandler {
    HF_TYPE_BODY(BuildingController)
public:
    // Its position and drawn bounds describe the object when selected.
    platform::WeakRef<platform::GameObject> BoundsObject;
    platform::WeakRef<platform::GameObject> ModelObject;
    platform::WeakRef<platform::GameObject> DestroyEffectObject;
    platform::WeakRef<platform::GameObject> DestroyedModel;
    bool ChangesLayer = false;
    platform::WeakRef<platform::GameObject> TriggerObject;
    std::vector<platform::WeakRef<platform::GameObject>> TriggerObjects;

    void SetBuildingItem(BuildingItem* item) { item_ = item; }
    // The item while the building mode still holds it placed, else null.
    BuildingItem* GetBuildingItem() const;

    void Awake() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;

    // A tap in building mode with no blueprint chosen.
    void Select();
    // Hands the item to the building mode's selection when the open tab takes
    // its kind and it is not ruined.
    void SelectObject();

private:
    BuildingItem* item_ = nullptr;
};
HF_TYPE(BuildingController, "Survival.Building.BuildingController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildingController, BoundsObject, ModelObject, DestroyEffectObject, DestroyedModel, ChangesLayer, TriggerObject,
          TriggerObjects)

} // namespace game
