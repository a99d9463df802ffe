#include "game/locations/scripts/OpenDoorTrigger.h"

#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/traps/PortalLightController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"

namespace game {

void OpenDoorTrigger::Start() {
    door_ = GetComponentInParent<BunkerDoorObject>(true);
    if (BunkerDoorObject* door = door_.Get())
        door->SetEnabled(false);
    else
        platform::Log::Warning("OpenDoorTrigger: " + GetGameObject().Name() + " has no bunker door among its parents",
                               this);
}

void OpenDoorTrigger::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void OpenDoorTrigger::PlayerEntered() {
    if (BunkerDoorObject* door = door_.Get()) door->SetEnabled(true);
    if (PortalLightController* lamp = portalLight.Get()) {
        const platform::Color green{0, 1, 0, 1};
        lamp->SetColors(green, green);
    }
}

} // namespace game
