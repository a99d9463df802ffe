#pragma once
// A gate that opens by itself, silently, when the player walks into its
// trigger volume; it cannot be used by hand. Once open it stays open.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Collider;
}

namespace game {

class DoorObject_TriggerOpen : public DoorObject {
    HF_TYPE_BODY(DoorObject_TriggerOpen)
public:
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Start() override;
};
HF_TYPE(DoorObject_TriggerOpen, "Survival.Interactables.DoorObject_TriggerOpen", HF_BASES(DoorObject),
        .module = "Game")
HF_RECORD_DERIVED(DoorObject_TriggerOpen, DoorObject)

} // namespace game
