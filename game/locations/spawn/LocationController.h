#pragma once
// Fills a fresh location's zone from the spawn list of the location's
// difficulty (the list of no difficulty when none matches). A location whose
// saved state is restored gets nothing from it: its record brings its
// content back. The tool entries (a spawn from the tool, the snap to the
// navigation mesh and the export of the lists) have no callers in the game.
//
// Each copy stands at the controller, or within the entry's radius of it;
// a spot that is not free is drawn again up to 100 more times, and the last
// draw stands even when none was free. A spot outside the zone is skipped
// (logged); one with no walkable mesh within 1 makes nothing. A container in
// a copy is marked dynamic and named "BoxDyn" + the location's next number
// before it wakes.
//
// The draws come from a generator of its own, seeded by the location and the
// controller's name, and a copy wakes with that generator standing in for
// the game's shared source (a loot table that rolls when its container is
// enabled rolls from it): a fresh fill takes nothing from the shared source.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/scripts/SceneRecords.h"
#include "game/locations/spawn/ILocationController.h"
#include "game/locations/spawn/SpawnSpot.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform

namespace game {

class LocationController : public platform::Behaviour, public ILocationController {
    HF_TYPE_BODY(LocationController)
public:
    static constexpr int kMoreDraws = 100;
    static constexpr float kDecorationsDistanceSq = 9.0f;
    static constexpr float kOtherDistanceSq = 3.0f;
    static constexpr float kNavSampleRadius = 1.0f;
    static constexpr float kSnapRadius = 50.0f;
    static constexpr const char* kOutsideZoneLog = "Обьект вне зоны спавна";
    static constexpr const char* kNullPrefabLog = "Null Prefab:";

    // Scene settings.
    std::int32_t value = 0;
    std::vector<SpawnSettingsDifficulty> spawnGroups;
    // Empty: the game manager's save tags and "Decorations".
    std::vector<std::string> tags;
    // Spawned objects face it when set.
    platform::WeakRef<platform::Transform> lookTarget;
    // Half-sizes along x and z; zero: no zone.
    platform::Vector2 ZoneSize;
    bool spawnOnStart = true;
    bool facePlayer = false;

    std::vector<SpawnSettingsDifficulty>& SpawnGroups() override { return spawnGroups; }
    std::int32_t Value() const override { return value; }
    void SetValue(std::int32_t v) override { value = v; }

    Difficulty ChosenDifficulty() const { return difficulty_; }
    // Returns how many copies were made. From the tool it spawns even where
    // the location is restored.
    std::int32_t Spawn(bool fromTool = false);
    // Tool: moves the controller to the nearest point of the mesh within 50.
    bool SnapToNavMesh();
    // Tool: the lists as the JSON the export writes.
    std::string SpawnConfigJson() const;
    // Tool: writes SpawnConfigJson to the scene's name + ".json" in the data folder.
    bool ExportSpawnConfig() const;

    bool IsFreeSpot(const platform::Vector3& point) const { return Rules().IsFreeSpot(point); }

protected:
    void Awake() override;
    void Start() override;

private:
    void PlacePlayer(const SpawnSettingsDifficulty& group);
    platform::Vector3 Candidate(const SpawnSettings& entry);
    bool SpawnAt(const SpawnSettings& entry, const platform::Vector3& at);
    SpawnSpotRules Rules() const;

    platform::RandomSource draws_;
    Difficulty difficulty_ = Difficulty::None;
};
HF_TYPE(LocationController, "Survival.Spawn.LocationController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationController, value, spawnGroups, tags, lookTarget, ZoneSize, spawnOnStart, facePlayer)

} // namespace game
