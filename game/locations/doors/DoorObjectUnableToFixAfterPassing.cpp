#include "game/locations/doors/DoorObjectUnableToFixAfterPassing.h"

#include <string>

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ObjectApi.h"

namespace game {

platform::Sprite* DoorObjectUnableToFixAfterPassing::PassingIcon() {
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>(kIconName);
    return icon;
}

void DoorObjectUnableToFixAfterPassing::Awake() {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    if (!saves) saves = platform::FindObjectOfType<LocationSaveManager>(true);
    if (saves && uniqueName.empty()) uniqueName = kNamePrefix + std::to_string(saves->NextBoxNumber());
    DoorObject::Awake();
    PassingIcon();
}

void DoorObjectUnableToFixAfterPassing::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayerCollider(other) || !isOpen_) return;
    CloseWithClip("Close", true);
    LogState("closed behind the player");
}

} // namespace game
