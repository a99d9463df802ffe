#pragma once
// A zone that, once started, shows itself and brings in its creatures: one
// copy of its creature prefab every interval at its own position, up to its
// count. Starting an active zone again does nothing.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SpawnZoneTrigger : public platform::Behaviour {
    HF_TYPE_BODY(SpawnZoneTrigger)
public:
    // Scene settings.
    std::string creaturePrefab;
    std::int32_t count = 1;
    float interval = 2.0f;

    bool Active() const { return active_; }
    std::int32_t Spawned() const { return spawned_; }
    void StartSpawning();

private:
    platform::Routine SpawnRoutine();
    bool active_ = false;
    std::int32_t spawned_ = 0;
};
HF_TYPE(SpawnZoneTrigger, "Survival.Traps.SpawnZoneTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpawnZoneTrigger, creaturePrefab, count, interval)

} // namespace game
