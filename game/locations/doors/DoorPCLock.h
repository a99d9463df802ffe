#pragma once
// A door locked by a terminal. While its trigger still asks for items (a
// broken terminal), a use opens the item window, and spending the items only
// ends that demand; after that a use shows the terminal, whose puzzle opens
// the door. It opens and closes by its animation controller alone.

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DoorPCLock : public DoorObject {
    HF_TYPE_BODY(DoorPCLock)
public:
    // Scene settings.
    platform::WeakRef<platform::GameObject> terminal;

    void Interact() override;
    void CompleteRequirements() override { hasTrigger_ = false; }
    void Open() override;
    void Close() override;

protected:
    void Awake() override;
};
HF_TYPE(DoorPCLock, "Survival.Interactables.DoorPCLock", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(DoorPCLock, DoorObject, terminal)

} // namespace game
