#pragma once
// A gate that opens by itself, silently, when the player walks into its
// trigger volume; it cannot be used by hand. Once open it stays open.
//
// The player has no body collider of its own: what meets the volume is its
// trigger detector, a sphere well wider than the player. So the gate opens
// when the player's own position stands in the volume, checked while the
// detector overlaps it.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
}

namespace game {

class DoorObject_TriggerOpen : public DoorObject {
    HF_TYPE_BODY(DoorObject_TriggerOpen)
public:
    void OnTriggerEnter(platform::Collider& other) override { OpenIfPlayerInside(other); }
    void OnTriggerStay(platform::Collider& other) override { OpenIfPlayerInside(other); }

protected:
    void Start() override;

private:
    void OpenIfPlayerInside(platform::Collider& other);

    platform::WeakRef<platform::Collider> volume_;
};
HF_TYPE(DoorObject_TriggerOpen, "Survival.Interactables.DoorObject_TriggerOpen", HF_BASES(DoorObject),
        .module = "Game")
HF_RECORD_DERIVED(DoorObject_TriggerOpen, DoorObject)

} // namespace game
