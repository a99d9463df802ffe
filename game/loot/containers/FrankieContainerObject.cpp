/*
 * Answers from live state: whether the companion and the player's surroundings allow use is worked
 * out anew at each call, and so is the place to send the companion.
 */
#include "game/loot/containers/FrankieContainerObject.h"

#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionService.h"
#include "game/player/PlayerMainCharacterController.h"

namespace game {

bool FrankieContainerObject::CanInteract() const {
    if (!usable) return false;
    const CompanionService* service = CompanionService::Instance();
    const auto companion = service ? service->Companion() : nullptr;
    // A missing service counts as no companion, so the container stays unusable.
    if (!companion || companion->IsDead()) return false;
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // Both sets: the enemies that chase the player and those that watch it.
    return player && player->HuntingCount() == 0;
}

platform::Transform& FrankieContainerObject::SendPoint() const {
    // A point destroyed since reads as empty and also falls back.
    if (platform::Transform* point = sendPoint.Get()) return *point;
    return FocusTransform();
}

} // namespace game
