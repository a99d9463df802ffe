#pragma once
// A zone that, once started, shows itself and brings in its creatures: one
// copy of its creature prefab every interval at its own position, up to its
// count. Starting an active zone again does nothing.
//
// Activated as a portal (by the door whose opening springs it) it sends its
// count of enemies through one at a time instead: each from its spawn point
// (or, without one, its creature prefab at its own position), unsaved, with a
// capsule and chasing the player; the next comes only after the previous one
// stepped out of the zone's volume.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

class SpawnController;

class SpawnZoneTrigger : public platform::Behaviour {
    HF_TYPE_BODY(SpawnZoneTrigger)
public:
    // Scene settings.
    std::string creaturePrefab;
    std::int32_t count = 1;
    float interval = 2.0f;
    platform::WeakRef<SpawnController> spawnPoint;
    platform::WeakRef<platform::GameObject> portalEffect;

    static constexpr float kPortalPause = 0.1f;

    bool Active() const { return active_; }
    std::int32_t Spawned() const { return spawned_; }
    void StartSpawning();
    // Opens the portal; activating an active zone does nothing.
    void Activate();
    // Whether the next portal enemy may come out.
    bool GateOpen() const { return gate_; }
    platform::GameObject* LastSpawned() const { return last_.Get(); }

    void OnTriggerExit(platform::Collider& other) override;

private:
    platform::Routine SpawnRoutine();
    platform::Routine PortalRoutine();
    platform::GameObject* SpawnPortalEnemy();
    bool active_ = false;
    std::int32_t spawned_ = 0;
    bool gate_ = true;
    platform::WeakRef<platform::GameObject> last_;
};
HF_TYPE(SpawnZoneTrigger, "Survival.Traps.SpawnZoneTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpawnZoneTrigger, creaturePrefab, count, interval, spawnPoint, portalEffect)

} // namespace game
