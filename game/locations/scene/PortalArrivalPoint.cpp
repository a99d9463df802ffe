/*
 * Handles one portal arrival in two steps linked by a stored flag. ApplySpawn only reads the flag,
 * while Start reads and then clears it, so ApplySpawn has to run first or the location keeps its
 * usual spawn point.
 */
#include "game/locations/scene/PortalArrivalPoint.h"

#include "game/core/prefs/PrefsX.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void PortalArrivalPoint::ApplySpawn(LocationSettings& location) const {
    if (!PrefsX::GetBool(kPortalFlag)) return;
    platform::Transform* point = spawnPoint.Get();
    if (!point) {
        platform::Log::Error("[Portal] The arrival point " + GetGameObject().Name() + " has no spawn point", this);
        return;
    }
    location.PlayerSpawnPoint = point;
    location.DeathPoint = point;
    if (platform::Transform* look = lookTarget.Get()) location.LookAtTarget = look;
}

void PortalArrivalPoint::Start() {
    if (!PrefsX::GetBool(kPortalFlag)) return;
    if (SpawnEnemyPortal* shown = portal.Get()) shown->PlayPortalEffect();
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (platform::Transform* look = lookTarget.Get(); player && look) {
        platform::Vector3 at = look->Position();
        // Aiming at the player's own height keeps the turn level: a target at height 3 seen from
        // height 0 would otherwise tilt the player upward.
        at.y = player->GetTransform().Position().y;
        player->GetTransform().LookAt(at);
    }
    // Cleared even when the portal, player or look target is missing, so a later ordinary visit
    // does not count as an arrival.
    PrefsX::SetBool(kPortalFlag, false);
    platform::Log::Info("[Portal] The player comes out of the portal", this);
}

} // namespace game
