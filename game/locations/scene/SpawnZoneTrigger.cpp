#include "game/locations/scene/SpawnZoneTrigger.h"

#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game {

void SpawnZoneTrigger::StartSpawning() {
    if (active_) return;
    active_ = true;
    GetGameObject().SetActive(true);
    StartRoutine(SpawnRoutine());
}

platform::Routine SpawnZoneTrigger::SpawnRoutine() {
    const platform::WeakRef<SpawnZoneTrigger> self(this);
    const platform::Prefab* creature =
        creaturePrefab.empty() ? nullptr : platform::Resources::Load<platform::Prefab>(creaturePrefab);
    if (!creature) {
        platform::Log::Error("[Traps] The spawn zone " + GetGameObject().Name() + " has no creature prefab \"" +
                                 creaturePrefab + "\"",
                             this);
        co_return;
    }
    while (spawned_ < count) {
        const platform::Vector3 at = GetTransform().Position();
        if (platform::Instantiate(*creature, at, GetTransform().Rotation())) ++spawned_;
        else break;
        co_await platform::WaitSeconds(interval);
        if (!self.Get()) co_return;
    }
}

} // namespace game
