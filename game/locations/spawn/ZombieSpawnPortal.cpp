/*
 * Keeps the fired flag in `spawned` between enable and disable, and passes the firing on to the
 * SpawnController of another object.
 */
#include "game/locations/spawn/ZombieSpawnPortal.h"

#include "game/core/prefs/PrefsX.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/spawn/SpawnController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

// Overwrites whatever `spawned` held; a missing preference counts as not fired.
void ZombieSpawnPortal::OnEnable() { spawned = PrefsX::GetBool(kSpawnedKey, false); }

void ZombieSpawnPortal::OnDisable() { PrefsX::SetBool(kSpawnedKey, spawned); }

void ZombieSpawnPortal::OnTriggerEnter(platform::Collider& other) {
    if (spawned || !IsPlayerCollider(other)) return;
    Spawn();
    spawned = true;
}

// Neither reads nor sets `spawned`, so a direct call leaves the walk-in trigger still armed.
void ZombieSpawnPortal::Spawn() {
    platform::GameObject* object = spawnerObject.Get();
    SpawnController* spawner = object ? object->GetComponent<SpawnController>() : nullptr;
    if (!spawner) {
        platform::Log::Error("[ZombieSpawnPortal] " + GetGameObject().Name() + " has no spawner to fire", this);
        return;
    }
    platform::Log::Info("[ZombieSpawnPortal] " + GetGameObject().Name() + " fires " + object->Name(), this);
    spawner->Spawn();
}

} // namespace game
