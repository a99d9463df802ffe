/*
 * Sends out creatures in one of two ways that share active_, count and spawned_. StartSpawning
 * runs a plain timed loop; Activate runs a portal loop in which each turn also waits for gate_,
 * which OnTriggerExit opens when an enemy leaves the volume. Whichever start comes first locks out
 * the other, since nothing here clears active_. Both routines check after each wait that the
 * trigger still lives before they touch its members.
 */
#include "game/locations/scene/SpawnZoneTrigger.h"

#include <string>

#include "game/locations/noise/IRaidHunters.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "game/locations/spawn/SpawnController.h"
#include "platform/assets/Resources.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game {

void SpawnZoneTrigger::StartSpawning() {
    if (active_) return;
    active_ = true;
    // The object may be switched off until now, so it is activated before the routine starts on
    // it.
    GetGameObject().SetActive(true);
    StartRoutine(SpawnRoutine());
}

void SpawnZoneTrigger::Activate() {
    if (active_) return;
    active_ = true;
    GetGameObject().SetActive(true);
    if (platform::GameObject* effect = portalEffect.Get()) effect->SetActive(true);
    platform::Log::Info("[Traps] The portal " + GetGameObject().Name() + " opens", this);
    StartRoutine(PortalRoutine());
}

void SpawnZoneTrigger::OnTriggerExit(platform::Collider& other) {
    // The collider may sit on a child of the creature, so the tag is looked for on every parent up
    // to the root. Anything untagged leaves the gate as it was.
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Enemy")) {
            gate_ = true;
            return;
        }
}

platform::GameObject* SpawnZoneTrigger::SpawnPortalEnemy() {
    // A live spawn point decides alone: if it gives nothing, the creature prefab is not tried in
    // its place.
    if (SpawnController* spawner = spawnPoint.Get()) return spawner->SpawnOne();
    const platform::Prefab* creature =
        creaturePrefab.empty() ? nullptr : platform::Resources::Load<platform::Prefab>(creaturePrefab);
    if (!creature) {
        platform::Log::Error("[Traps] The portal " + GetGameObject().Name() + " has no spawn point and no creature \"" +
                                 creaturePrefab + "\"",
                             this);
        return nullptr;
    }
    return platform::Instantiate(*creature, GetTransform().Position(), GetTransform().Rotation());
}

platform::Routine SpawnZoneTrigger::PortalRoutine() {
    const platform::WeakRef<SpawnZoneTrigger> self(this);
    // The loop counts turns while spawned_ counts successes. With a count of 3 and one failed
    // spawn the portal stops after two enemies.
    for (std::int32_t i = 0; i < count; ++i) {
        // A gate that is already open lets the turn through without waiting a frame.
        while (!gate_) {
            co_await platform::NextFrame();
            if (!self.Get()) co_return;
        }
        if (platform::GameObject* made = SpawnPortalEnemy()) {
            ++spawned_;
            last_ = made;
            made->AddComponent<platform::CapsuleCollider>();
            // A portal's enemies belong to this visit only.
            if (auto* saver = made->GetComponent<SaverLoaderObjectBase>()) saver->DontSave = true;
            if (IRaidHunters* hunters = IRaidHunters::Provider()) hunters->StartChase(*made);
            platform::Log::Info("[Traps] The portal " + GetGameObject().Name() + " sends enemy " +
                                    std::to_string(spawned_) + " of " + std::to_string(count),
                                this);
        }
        // Closed before the pause, not after it, so an enemy that leaves during the pause already
        // opens the gate for the next turn.
        gate_ = false;
        co_await platform::WaitSeconds(kPortalPause);
        if (!self.Get()) co_return;
    }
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
    // Here only successes count, and a failed one ends the loop. With a count of 3 and an interval
    // of 2 the creatures come 2 s apart, and the routine ends one interval after the last.
    while (spawned_ < count) {
        // Read anew for each creature, so a zone that has moved spawns at its current place.
        const platform::Vector3 at = GetTransform().Position();
        if (platform::Instantiate(*creature, at, GetTransform().Rotation())) ++spawned_;
        else break;
        co_await platform::WaitSeconds(interval);
        if (!self.Get()) co_return;
    }
}

} // namespace game
