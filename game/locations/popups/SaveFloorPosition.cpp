/*
 * Turns a floor-change announcement into a stored number, and that number into the location's
 * spawn and death points. It follows the floor switch only while enabled. Apply reads the floor
 * back from the prefs instead of taking it as an argument, so it can also run with no switch
 * taken.
 */
#include "game/locations/popups/SaveFloorPosition.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/popups/ShiftHeroPosition.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void SaveFloorPosition::Start() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->SetFlashlight(true, false, 1.0f);
}

void SaveFloorPosition::OnEnable() {
    // The handler captures a bare this, so it must be removed before the object goes.
    follower_ = ShiftHeroPosition::AddFloorChanged([this] { OnFloorChanged(); });
}

void SaveFloorPosition::OnDisable() {
    ShiftHeroPosition::RemoveFloorChanged(follower_);
    // Ids start at 1, so 0 matches no follower.
    follower_ = 0;
}

void SaveFloorPosition::OnFloorChanged() const {
    // The switch sets CurrentFloor before telling its followers, so this is already the new floor.
    PrefsStore::SetInt(kFloorKey, ShiftHeroPosition::CurrentFloor());
    Apply();
}

void SaveFloorPosition::Apply() const {
    const std::int32_t floor = PrefsStore::GetInt(kFloorKey, 1);
    // Floor 2 takes spawns[1]; with two entries, floor 3 is turned away here.
    if (floor < 1 || floor > 3 || static_cast<std::size_t>(floor) > spawns.size()) return;
    LocationSettings* root = LocationSettings::Instance();
    platform::Transform* spawn = spawns[static_cast<std::size_t>(floor - 1)].Get();
    if (!root || !spawn) return;
    root->PlayerSpawnPoint = platform::WeakRef<platform::Transform>(spawn);
    root->DeathPoint = platform::WeakRef<platform::Transform>(spawn);
}

} // namespace game
