#pragma once
// A spawn point that knows whether a creature stands on it: while a collider
// tagged "Enemy" stays in its trigger volume it is taken, and it is free again
// once one leaves. It starts as the scene sets it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SpawnPointController : public platform::Behaviour {
    HF_TYPE_BODY(SpawnPointController)
public:
    static constexpr const char* kEnemyTag = "Enemy";

    // Scene setting.
    bool isFree = false;

    bool IsFree() const { return isFree; }

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
HF_TYPE(SpawnPointController, "Survival.Spawn.SpawnPointController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpawnPointController, isFree)

} // namespace game
