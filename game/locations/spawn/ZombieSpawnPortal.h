#pragma once
// A one-time mutant trigger: the first time the player walks into its trigger
// volume it runs the full spawn of the spawner on `spawnerObject`. The fired
// flag is the preference "SpawnMutant", read when the trigger is enabled and
// written back when it is disabled; every such trigger shares it. Spawn()
// called directly (the terminal puzzle after a success) always fires.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

class ZombieSpawnPortal : public platform::Behaviour {
    HF_TYPE_BODY(ZombieSpawnPortal)
public:
    static constexpr const char* kSpawnedKey = "SpawnMutant";

    // Scene settings.
    platform::WeakRef<platform::GameObject> spawnerObject;
    bool spawned = false;

    void Spawn();

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(ZombieSpawnPortal, "Survival.Spawn.ZombieSpawnPortal", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ZombieSpawnPortal, spawnerObject)

} // namespace game
