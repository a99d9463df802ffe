#include "game/loot/containers/FrankieContainerObject.h"

#include "game/loot/containers/LocationCompanion.h"
#include "game/player/PlayerMainCharacterController.h"

namespace game {

bool FrankieContainerObject::CanInteract() const {
    if (!usable) return false;
    const LocationCompanion* companion = LocationCompanion::Current();
    if (!companion || companion->isDead) return false;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // Both sets: the enemies that chase the player and those that watch it.
    return player && player->HuntingCount() == 0;
}

platform::Transform& FrankieContainerObject::SendPoint() const {
    if (platform::Transform* point = sendPoint.Get()) return *point;
    return FocusTransform();
}

} // namespace game
