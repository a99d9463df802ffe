#include "game/locations/doors/DoorPCLock.h"

#include "platform/engine/GameObject.h"

namespace game {

void DoorPCLock::Awake() {
    ShowClosedMaterial();
    TakeTrigger();
    GetGameObject().SetTag(kClosedTag);
    interactionType = InteractionKind::Interacting;
    DoorIcon();
}

void DoorPCLock::Interact() {
    if (!hasTrigger_) {
        if (platform::GameObject* screen = terminal.Get()) screen->SetActive(true);
        return;
    }
    UseTrigger();
}

void DoorPCLock::Open() {
    if (isOpen_) return;
    SetAnimatorTrigger("Open");
    MarkOpen();
    LogState("opened");
}

void DoorPCLock::Close() {
    if (!isOpen_) return;
    SetAnimatorTrigger("Close");
    MarkClosed();
}

} // namespace game
