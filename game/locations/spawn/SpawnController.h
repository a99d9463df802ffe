#pragma once
// Fills the area around itself from its spawn lists: on its first frame when
// spawnOnStart is set, and each time it is enabled when spawnWhenEnabled is
// set, every entry of every list spawns a count drawn from its two counts.
// Each copy stands at the spawner, or when the entry has a radius at a random
// free spot within it (up to 100 more draws; none free: that copy is not made),
// under the spawner, turned at random when the entry says so; a container in
// it is named as a dynamic box of the location. A missing template spawns
// nothing (logged). SpawnOne makes one copy from the lists of no difficulty.
//
// The draws come from a generator of its own, seeded by the location and the
// spawner's name, so spawning takes nothing from the game's shared source.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/scripts/SceneRecords.h"
#include "game/locations/spawn/ILocationController.h"
#include "game/locations/spawn/SpawnSpot.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class GameObject;
}

namespace game {

class SpawnController : public platform::Behaviour, public ILocationController {
    HF_TYPE_BODY(SpawnController)
public:
    static constexpr int kMoreDraws = 100;

    // Scene settings.
    std::vector<SpawnSettingsDifficulty> spawnGroups;
    bool spawnOnStart = false;
    bool spawnWhenEnabled = false;
    std::int32_t value = 0;
    // Empty: the game manager's save tags and "Decorations".
    std::vector<std::string> tags;
    float MinSpawnDistanceSq = 1.0f;

    std::vector<SpawnSettingsDifficulty>& SpawnGroups() override { return spawnGroups; }
    std::int32_t Value() const override { return value; }
    void SetValue(std::int32_t v) override { value = v; }

    // Every entry of every list; returns how many copies were made.
    std::int32_t Spawn();
    platform::GameObject* SpawnOne();
    // The spawners' free-spot test with this spawner's tags and distance.
    bool IsFreeSpot(const platform::Vector3& point) const { return Rules().IsFreeSpot(point); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    std::optional<platform::Vector3> Candidate(const SpawnSettings& entry);
    platform::GameObject* SpawnAt(const SpawnSettings& entry, const platform::Vector3& at);
    SpawnSpotRules Rules() const;

    platform::RandomSource draws_;
    bool started_ = false;
};
HF_TYPE(SpawnController, "Survival.Spawn.SpawnController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SpawnController, spawnGroups, spawnOnStart, spawnWhenEnabled, value, tags, MinSpawnDistanceSq)

} // namespace game
