/*
 * Runs a one-time ambush from a single entry point and two timed routines. PlayerEntered shuts the
 * doors, spawns the enemies, records them in enemies_ and only then starts SendEnemies and Reopen,
 * which wait side by side from that same moment. Scene objects and enemies are weak references,
 * looked up at each use, so a missing one drops its own step and the rest goes on.
 */
#include "game/locations/scene/PoliceStationTrap.h"

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/spawn/SpawnController.h"
#include "game/player/CharacterMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

constexpr int kWalkableMask = 1;

// Accepts a null animator, so callers can pass the result of a weak lookup or a component search
// directly.
void Fire(platform::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(platform::Animator::StringToHash(trigger));
}

} // namespace

void PoliceStationTrap::Start() {
    if (platform::GameObject* shown = alarm.Get()) shown->SetActive(false);
    // Loot belongs to a fresh visit; a restored one brings its own back.
    if (LocationSaveManager* saves = LocationSaveManager::Instance(); saves && !saves->IsLocationSavable())
        PlaceLoot();
    if (platform::AudioSource* sound = alarmSound.Get())
        sound->outputAudioMixerGroup = &platform::AudioMixer::Main().Sound();
}

void PoliceStationTrap::PlaceLoot() {
    platform::Transform* parent = lootParent.Get();
    if (!parent || lootTemplates.empty()) return;
    // The list's size is passed as the upper bound, so the draw must exclude it: with three
    // templates Range(0, 3) has to give 0 to 2. The empty list was turned away above.
    const std::string& name =
        lootTemplates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(lootTemplates.size())))];
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(name);
    if (!prefab) {
        platform::Log::Error("[Traps] The police station has no loot template \"" + name + "\"", this);
        return;
    }
    platform::Instantiate(*prefab, parent);
    platform::Log::Info("[Traps] The police station lays out " + name, this);
}

void PoliceStationTrap::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void PoliceStationTrap::PlayerEntered() {
    if (triggered_) return;
    // Set before any spawning, so a further player collider entering the volume can't start a
    // second ambush.
    triggered_ = true;
    for (const auto& door : doors) Fire(door.Get(), "Close");
    for (const auto& point : spawnPoints) {
        SpawnController* spawner = point.Get();
        platform::GameObject* made = spawner ? spawner->SpawnOne() : nullptr;
        // A point whose spawner is gone or gives nothing is passed over, and the other points
        // still send theirs.
        if (!made) continue;
        spawned_.emplace_back(made);
        // A creature without a movement controller stays in spawned_ but gets no walking order and
        // is not in the logged number.
        if (auto* ai = made->GetComponentInChildren<CharacterMovementController>()) enemies_.emplace_back(ai);
    }
    if (platform::GameObject* shown = alarm.Get()) shown->SetActive(true);
    if (platform::AudioSource* sound = alarmSound.Get()) sound->Play();
    platform::Log::Info("[Traps] The police station shuts: " + std::to_string(enemies_.size()) + " enemies", this);
    StartRoutine(SendEnemies());
    StartRoutine(Reopen());
}

// The pointers are good only for immediate use. Don't keep them across a wait; call again
// afterwards, as an enemy may have died meanwhile.
std::vector<CharacterMovementController*> PoliceStationTrap::Enemies() const {
    std::vector<CharacterMovementController*> alive;
    for (const auto& entry : enemies_)
        if (CharacterMovementController* ai = entry.Get()) alive.push_back(ai);
    return alive;
}

platform::Routine PoliceStationTrap::SendEnemies() {
    // Taken before the wait, because afterwards the trap itself may be gone. The check on self
    // must come before any member is read, which is why it stands first in the condition below.
    const platform::WeakRef<PoliceStationTrap> self(this);
    co_await platform::WaitSeconds(kOrderDelay);
    if (!self.Get() || destinations.empty()) co_return;
    // Each enemy draws for itself, so several can be sent to the same destination.
    for (CharacterMovementController* ai : Enemies()) {
        platform::Transform* destination =
            destinations[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(destinations.size())))]
                .Get();
        // The enemy is sent to the sampled point on the navigation mesh, not to the raw
        // destination, which may lie up to 0.2 m off it. A dead destination or a failed sample
        // only logs a warning, and the next enemy is still handled.
        platform::NavMeshHit hit;
        if (destination && platform::NavMesh::SamplePosition(destination->Position(), hit, kDestinationSampleRadius,
                                                             kWalkableMask))
            ai->MoveTo(hit.position, {}, kStoppingDistance);
        else
            platform::Log::Warning("Wrong destination point", this);
    }
}

// The delay counts from the player's entry, not from the walking orders: with the default 20 s the
// doors open 13 s after the orders, and with less than 7 s they open before them.
platform::Routine PoliceStationTrap::Reopen() {
    const platform::WeakRef<PoliceStationTrap> self(this);
    co_await platform::WaitSeconds(static_cast<float>(reopenDelay));
    if (!self.Get()) co_return;
    for (const auto& door : doors) Fire(door.Get(), "Open");
    if (platform::GameObject* extra = extraObject.Get()) Fire(extra->GetComponent<platform::Animator>(), "Open");
    if (platform::AudioSource* sound = alarmSound.Get()) sound->Stop();
    if (platform::GameObject* shown = alarm.Get()) shown->SetActive(false);
    platform::Log::Info("[Traps] The police station opens again", this);
}

} // namespace game
