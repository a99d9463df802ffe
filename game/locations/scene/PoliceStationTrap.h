#pragma once
// The police station's ambush. On a fresh visit one of its loot templates is
// laid out under the loot parent. The first time the player walks in the doors
// shut, the alarm sounds and every spawn point sends out one enemy; 7 s later
// each enemy walks to a destination drawn at random, and after the reopen
// delay the doors (and the extra object) open and the alarm stops. Later
// entries do nothing.
//
// The routines run on the trap and stop with it; enemies are held weakly and
// re-checked after each wait.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Transform;
} // namespace platform

namespace game {

class CharacterMovementController;
class SpawnController;

class PoliceStationTrap : public platform::Behaviour {
    HF_TYPE_BODY(PoliceStationTrap)
public:
    static constexpr float kOrderDelay = 7.0f;
    static constexpr float kDestinationSampleRadius = 0.2f;
    static constexpr float kStoppingDistance = 0.3f;

    // Scene settings.
    std::vector<platform::WeakRef<SpawnController>> spawnPoints;
    std::vector<platform::WeakRef<platform::Transform>> destinations;
    std::vector<platform::WeakRef<platform::Animator>> doors;
    platform::WeakRef<platform::GameObject> extraObject;
    std::uint32_t reopenDelay = 20;
    platform::WeakRef<platform::Transform> lootParent;
    std::vector<std::string> lootTemplates;
    platform::WeakRef<platform::GameObject> alarm;
    platform::WeakRef<platform::AudioSource> alarmSound;

    bool Triggered() const { return triggered_; }
    // The movement of the enemies the ambush sent that still live.
    std::vector<CharacterMovementController*> Enemies() const;
    // What the player's walking in does.
    void PlayerEntered();
    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Start() override;

private:
    void PlaceLoot();
    platform::Routine SendEnemies();
    platform::Routine Reopen();

    bool triggered_ = false;
    std::vector<platform::WeakRef<platform::GameObject>> spawned_;
    std::vector<platform::WeakRef<CharacterMovementController>> enemies_;
};
HF_TYPE(PoliceStationTrap, "Survival.Traps.PoliceStationTrap", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PoliceStationTrap, spawnPoints, destinations, doors, extraObject, reopenDelay, lootParent, lootTemplates,
          alarm, alarmSound)

} // namespace game
