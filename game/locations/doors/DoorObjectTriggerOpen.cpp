#include "game/locations/doors/DoorObjectTriggerOpen.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void DoorObject_TriggerOpen::Start() {
    Register();
    usable = false;
}

void DoorObject_TriggerOpen::OnTriggerEnter(platform::Collider& other) {
    if (!isOpen_ && other.GetGameObject().CompareTag("Player")) OpenSilently();
}

} // namespace game
