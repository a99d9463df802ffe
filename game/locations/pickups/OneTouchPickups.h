#pragma once
// The small things a player takes with one use: a plant (BloodLeadObject), a
// bush, a loose item, the walkie-talkie and a letter. Items go in with the
// source "Pickup"; whatever did not fit stays on the object, which is taken
// only once all of it has arrived. A taken object ignores further uses.

#include <cstdint>

#include "game/locations/pickups/PickupBase.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// Experience before the items; removed 1 s after it is taken.
class BloodLeadObject : public PickupBase {
    HF_TYPE_BODY(BloodLeadObject)
public:
    BloodLeadObject() { itemCount = 1; }
    platform::Event<> PickedUp;
    void Interact() override;
};
HF_TYPE(BloodLeadObject, "Survival.Interactables.BloodLeadObject", HF_BASES(PickupBase), .module = "Game")
HF_RECORD_DERIVED(BloodLeadObject, PickupBase)

// Experience after the items; stays as a picked bush (models swapped, markers hidden).
class BushObject : public PickupBase {
    HF_TYPE_BODY(BushObject)
public:
    platform::WeakRef<platform::GameObject> pickedModel;
    platform::WeakRef<platform::GameObject> unpickedModel;
    platform::Event<> PickedUp;
    void Interact() override;

protected:
    void Awake() override;
};
HF_TYPE(BushObject, "Survival.Interactables.BushObject", HF_BASES(PickupBase), .module = "Game")
HF_RECORD_DERIVED(BushObject, PickupBase, pickedModel, unpickedModel)

// Experience after the items; removed 1 s after it is taken.
class PickUpObject : public PickupBase {
    HF_TYPE_BODY(PickUpObject)
public:
    void Interact() override;
};
HF_TYPE(PickUpObject, "Survival.Interactables.PickUpObject", HF_BASES(PickupBase), .module = "Game")
HF_RECORD_DERIVED(PickUpObject, PickupBase)

// Grants nothing; notifies when it is picked up (never merely because the
// scene ends with it unused) and goes 1 s later.
class WalkieObject : public InteractableObject {
    HF_TYPE_BODY(WalkieObject)
public:
    void Interact() override;
};
HF_TYPE(WalkieObject, "Survival.Interactables.WalkieObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(WalkieObject, InteractableObject)

// One quest note; goes 0.5 s after it is read.
class LetterObject : public InteractableObject {
    HF_TYPE_BODY(LetterObject)
public:
    void Interact() override;

protected:
    void Awake() override;
};
HF_TYPE(LetterObject, "Survival.Interactables.LetterObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(LetterObject, InteractableObject)

} // namespace game
