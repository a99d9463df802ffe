#pragma once
// A cover over a container (a heap of boards over a crate): the container
// stays hidden (but active, so that the location keeps its loot) while its
// box is sealed, and the strike that finds HitCount at
// 1 or less smashes the cover, shows the container and takes the cover out of
// the location's interactables.

#include <cstdint>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DestructibleContainerObject : public InteractableObject {
    HF_TYPE_BODY(DestructibleContainerObject)
public:
    // The covered object, carrying a BoxTrigger.
    platform::WeakRef<platform::GameObject> container;
    std::int32_t HitCount = 5;

    bool IsSmashed() const { return smashed_; }
    void Interact() override;

protected:
    void Start() override;

private:
    void Uncover();
    bool smashed_ = false;
};
HF_TYPE(DestructibleContainerObject, "Survival.Interactables.DestructibleContainerObject",
        HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(DestructibleContainerObject, InteractableObject, container, HitCount)

} // namespace game
