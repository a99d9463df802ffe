#pragma once
// Wakes the enemies waiting in a bunker room: when a body tagged "Player"
// enters the trigger volume, every object of the list is switched on.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class BunkerEnemyTrigger : public platform::Behaviour {
    HF_TYPE_BODY(BunkerEnemyTrigger)
public:
    std::vector<platform::WeakRef<platform::GameObject>> enemies;

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(BunkerEnemyTrigger, "Survival.Locations.BunkerEnemyTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BunkerEnemyTrigger, enemies)

} // namespace game
