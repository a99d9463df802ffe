#pragma once
// A guest that may prowl the base at night. Once per scene start the control
// rolls, by the player's level (2% a level, at most 50%), whether a guest
// comes; at the next nightfall it creates the guest from its first template,
// under the object named "NightGuestsParent", at a spot on walkable ground at
// least 15 from every object tagged "Destructible" (the base's walls). A
// force-spawn setting skips the roll; by day it is used up without a guest.
//
// The roll and the spot search draw from the control's own random numbers,
// seeded from the clock, so a home start leaves the game's shared draws as
// they were. The spot search draws at most kMaxSpawnDraws points: a base that leaves no
// free spot in the square logs it and takes the last point drawn.
// Without the "DayNightCycle" or "NightGuestsParent" objects the control logs
// the missing one and stays idle.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
}

namespace game {

class DayNightController;

class NightGuestsControl : public platform::Behaviour {
    HF_TYPE_BODY(NightGuestsControl)
public:
    static constexpr const char* kParentName = "NightGuestsParent";
    static constexpr const char* kDestructibleTag = "Destructible";
    static constexpr float kSquareHalf = 32.0f;
    static constexpr float kClearance = 15.0f;
    static constexpr int kMaxSpawnDraws = 100;
    // How far from a drawn spot the walkable ground may lie.
    static constexpr float kMeshReach = 1.0f;
    static constexpr std::size_t kExitPointsUsed = 4;

    std::vector<platform::WeakRef<platform::Prefab>> guestTemplates;
    std::vector<platform::WeakRef<platform::Transform>> exitPoints;
    platform::WeakRef<platform::AudioClip> guestSound;
    bool forceSpawn = false;

    // The base's standing doors: the objects of placed building items with
    // health left whose item name contains "Door". The game's wiring sets it.
    using DoorSource = std::function<std::vector<platform::GameObject*>()>;
    static void SetDoorSource(DoorSource source);
    const std::vector<platform::WeakRef<platform::GameObject>>& CollectDoors();

    // The chance of a guest at the player's level.
    static float ChanceForLevel(std::int32_t level);

    bool SpawnPending() const { return spawnPending_; }
    bool NotNight() const { return notNight_; }
    float Chance() const { return chance_; }
    float Roll() const { return roll_; }
    platform::Vector3 SpawnPoint() const { return spawnPoint_; }
    platform::GameObject* Guest() const { return guest_.Get(); }
    DayNightController* DayNight() const;
    // Picks the spawn point; false when the draws ran out.
    bool SearchSpawnPoint();

protected:
    void Start() override;
    void Update() override;

private:
    void CreateGuest();
    bool IsNight() const;

    platform::WeakRef<DayNightController> dayNight_;
    platform::WeakRef<platform::GameObject> guestsParent_;
    platform::WeakRef<platform::GameObject> guest_;
    platform::WeakRef<platform::AudioSource> soundSource_;
    std::vector<platform::WeakRef<platform::GameObject>> doors_;
    platform::RandomSource random_;
    platform::Vector3 spawnPoint_;
    std::int32_t level_ = 0;
    float chance_ = 0;
    float roll_ = 1;
    bool notNight_ = true;
    bool spawnPending_ = false;
    bool ready_ = false;
};
HF_TYPE(NightGuestsControl, "Survival.Locations.NightGuestsControl", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NightGuestsControl, guestTemplates, exitPoints, guestSound, forceSpawn)

} // namespace game
