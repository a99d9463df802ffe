/*
 * Turns the player's trigger contacts into remembered runs of the scene's actions. A collider
 * counts when it or an ancestor carries the player tag, and both directions then pass through
 * RunOnce, which looks up the preference before the actions and marks it after them. Entering and
 * leaving have separate keys, so one can be used up while the other still waits.
 */
#include "game/locations/scripts/ZombieWaveEventTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace game {

void ZombieWaveEventTrigger::RunOnce(platform::SceneEvent<>& actions, const std::string& key) {
    // A key that was never written, or that Reset deleted, reads as 0 and lets the actions run.
    if (platform::PlayerPrefs::GetInt(key, 0) == 1) return;
    actions.Invoke();
    if (actions.GetPersistentEventCount() > 0) platform::PlayerPrefs::SetInt(key, 1);
}

void ZombieWaveEventTrigger::PlayerEntered() { RunOnce(enterActions, saveKey + "_Enter"); }
void ZombieWaveEventTrigger::PlayerLeft() { RunOnce(exitActions, saveKey + "_Exit"); }

void ZombieWaveEventTrigger::Reset() {
    platform::PlayerPrefs::DeleteKey(saveKey);
    platform::PlayerPrefs::DeleteKey(saveKey + "_Enter");
    platform::PlayerPrefs::DeleteKey(saveKey + "_Exit");
}

// The player's colliders sit on its children: the tag is the root's.
static bool IsPlayer(platform::Collider& other) {
    // Starts at the collider's own object and ends after the root, whose parent is null.
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag(ZombieWaveEventTrigger::kPlayerTag)) return true;
    return false;
}

void ZombieWaveEventTrigger::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayer(other)) PlayerEntered();
}

void ZombieWaveEventTrigger::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayer(other)) return;
    platform::Log::Info("Trigger left by " + other.GetGameObject().Name(), this);
    PlayerLeft();
}

} // namespace game
