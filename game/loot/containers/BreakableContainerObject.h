#pragma once
// A box that must be broken open before its container can be used: each
// strike takes one off HitCount, and the strike that finds 1 breaks it (the
// broken model replaces the intact one, the box is unsealed and its container
// usable and open), after which this component goes. A box restored broken
// shows the broken model and an open container from its first frame.

#include <cstdint>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BoxTrigger;
class ContainerObject;

class BreakableContainerObject : public InteractableObject {
    HF_TYPE_BODY(BreakableContainerObject)
public:
    platform::WeakRef<platform::GameObject> brokenModel;
    platform::WeakRef<platform::GameObject> intactModel;
    std::uint32_t HitCount = 3;

    bool IsBroken() const { return broken_; }
    void Interact() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowBroken();

    platform::WeakRef<BoxTrigger> box_;
    platform::WeakRef<ContainerObject> container_;
    bool broken_ = false;
};
HF_TYPE(BreakableContainerObject, "Survival.Interactables.BreakableContainerObject", HF_BASES(InteractableObject),
        .module = "Game")
HF_RECORD_DERIVED(BreakableContainerObject, InteractableObject, brokenModel, intactModel, HitCount)

} // namespace game
