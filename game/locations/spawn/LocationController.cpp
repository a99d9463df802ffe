/*
 * Fills a location with objects from the list that matches the map's difficulty and puts the
 * player, or what the camera follows, at the start point. Awake seeds the spawner's own random
 * source, settles the difficulty and places the player; Start may then call Spawn, which draws a
 * count for each entry, a candidate point for each object and lets SpawnAt test and build it. The
 * count, the points and the random turns come from the one source draws_, so adding, dropping or
 * reordering a draw changes all later results.
 */
#include "game/locations/spawn/LocationController.h"

#include <fstream>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/LocationZone.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/scene/FollowTarget.h"
#include "game/locations/spawn/SpawnTemplate.h"
#include "platform/engine/Application.h"
#include "platform/engine/MathCodec.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"

namespace game {

// The export's wrapper: the lists under one member.
struct LocationSpawnConfig {
    std::vector<SpawnSettingsDifficulty> SpawnGroups;
};
HF_RECORD(LocationSpawnConfig, SpawnGroups)

} // namespace game

HF_JSON_INSTANTIATE(game::LocationSpawnConfig);

namespace game {

namespace {

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    case Difficulty::None: break;
    }
    return "None";
}

std::string Point(const platform::Vector3& at) {
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
}

} // namespace

void LocationController::Awake() {
    // An FNV-1a hash of "scene/object" makes the seed, so the same spawner starts from the same
    // sequence on each visit. The cast keeps every byte in 0..255, since a negative char would
    // spread its sign over the upper bits, and the unsigned product wraps by design.
    std::uint32_t seed = 2166136261u;
    for (const char c : GetGameObject().GetScene().name + "/" + GetGameObject().Name())
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    draws_.Seed(seed);

    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const Difficulty wanted = manager->HasSection(typeid(GameManagerMapController)) ? manager->Map().LocationDifficulty()
                                                                                      : Difficulty::None;
    // The wanted difficulty holds only if some list has it. Wanted Hard with lists for Easy and
    // None gives None, and the None list is then used.
    difficulty_ = Difficulty::None;
    for (const SpawnSettingsDifficulty& group : spawnGroups)
        if (group.difficulty == wanted) difficulty_ = wanted;
    // If several flagged lists match, each places the player in turn and the last one stands.
    for (const SpawnSettingsDifficulty& group : spawnGroups)
        if (group.difficulty == difficulty_ && group.flag) PlacePlayer(group);
}

void LocationController::PlacePlayer(const SpawnSettingsDifficulty& group) {
    GameManager* manager = GameManager::Instance();
    const TransportType travel = manager && manager->HasSection(typeid(GameManagerTransportController))
                                     ? manager->Transport().TravelTransport()
                                     : TransportType::None;
    FollowTarget* follow = FollowTarget::Instance();
    platform::Transform* followed = follow ? follow->target.Get() : nullptr;
    // Without a vehicle both the followed target and the player go to the list's position; the
    // player's agent, when there is one, is warped there as well as the transform set.
    if (travel == TransportType::None) {
        if (followed) followed->SetPosition(group.position);
        if (platform::GameObject* player = platform::GameObject::FindWithTag("Player")) {
            if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->Warp(group.position);
            player->GetTransform().SetPosition(group.position);
        }
        return;
    }
    // A vehicle brings the player in at its own arrival point.
    LocationSettings* settings = LocationSettings::Instance();
    // In this branch only the followed transform is moved, so without it there is nothing to do.
    if (!settings || !followed) return;
    // The two vehicle enums are separate types compared by number, so their values must stay in
    // step. The last matching point with an arrival transform wins.
    for (const TransportSettings& point : settings->TransportPoints)
        if (static_cast<std::int32_t>(point.Vehicle) == static_cast<std::int32_t>(travel))
            if (platform::Transform* arrival = point.ArrivalPoint.Get()) followed->SetPosition(arrival->Position());
}

void LocationController::Start() {
    if (spawnOnStart) Spawn(false);
}

SpawnSpotRules LocationController::Rules() const {
    return SpawnSpotRules{tags.empty() ? SpawnSpotRules::SpawnTags() : tags, kDecorationsDistanceSq, kOtherDistanceSq};
}

// Draws a point in a square around the spawner, not a circle: with radius 5 a corner lies about
// 7.07 away. The height stays the spawner's own, and a radius of 0 returns the origin with no draw
// and no test for a free spot.
platform::Vector3 LocationController::Candidate(const SpawnSettings& entry) {
    const platform::Vector3 origin = GetTransform().Position();
    if (entry.radius == 0) return origin;
    const SpawnSpotRules rules = Rules();
    platform::Vector3 candidate = origin;
    // The bound is inclusive, so there are up to kMoreDraws + 1 tries. Each starts again from the
    // origin, or the offsets would add up and leave the square.
    for (int draw = 0; draw <= kMoreDraws; ++draw) {
        candidate = origin;
        candidate.x += draws_.Range(-entry.radius, entry.radius);
        candidate.z += draws_.Range(-entry.radius, entry.radius);
        if (rules.IsFreeSpot(candidate)) return candidate;
    }
    // None was free: the last draw stands.
    return candidate;
}

// Builds one object at the point, or returns false when the point is outside the zone, no
// navigation mesh is near it, or the template is not found or not made. The cheap tests come
// before anything is created, so a refused point leaves nothing behind.
bool LocationController::SpawnAt(const SpawnSettings& entry, const platform::Vector3& at) {
    if (!IsInZone(ZoneSize, at.x, at.z)) {
        platform::Log::Info(std::string(kOutsideZoneLog) + " " + Point(at) + " " + entry.templateName, this);
        return false;
    }
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(at, hit, kNavSampleRadius, platform::NavMesh::AllAreas)) return false;
    platform::Object* original = FindSpawnTemplate(entry.folder, entry.templateName);
    if (!original) {
        platform::Log::Error(std::string(kNullPrefabLog) + entry.TemplatePath(), this);
        return false;
    }
    // Made asleep under a hidden holder, so that its container wakes with its
    // dynamic name and rolls its loot from this spawner's own draws.
    platform::GameObject& holder = platform::GameObject::Create("SpawnHolder");
    holder.SetActive(false);
    platform::GameObject* made =
        InstantiateSpawnTemplate(*original, hit.position, GetTransform().Rotation(), &holder.GetTransform());
    if (made) {
        NameSpawnedContainer(*made);
        platform::ScopedRandomSource own(draws_);
        made->GetTransform().SetParent(&GetTransform(), true);
        made->SetActive(true);
    }
    // Comes after the object has moved to its new parent, since destroying the holder takes its
    // children along. It also runs when nothing was made, so the holder does not remain.
    platform::DestroyImmediate(holder);
    if (!made) return false;
    platform::Transform& placed = made->GetTransform();
    // The later turns override the earlier: facing the player replaces the random angle, and
    // lookTarget replaces both. The random angle is drawn all the same, which keeps the sequence
    // independent of the other two.
    if (entry.randomRotation) placed.SetEulerAngles({0, draws_.Range(0.0f, 360.0f), 0});
    if (facePlayer)
        if (platform::GameObject* player = platform::GameObject::FindWithTag("Player"))
            placed.LookAt(player->GetTransform());
    if (platform::Transform* target = lookTarget.Get()) placed.LookAt(*target);
    return true;
}

// Returns how many objects were really made, which can be less than the drawn counts because
// SpawnAt may refuse a point. A call from the tool skips the test for a restored location.
std::int32_t LocationController::Spawn(bool fromTool) {
    if (tags.empty()) tags = SpawnSpotRules::SpawnTags();
    LocationSaveManager* saves = LocationSaveManager::Instance();
    if (!fromTool && saves && saves->IsLocationSavable()) {
        platform::Log::Info("[LocationController] " + GetGameObject().Name() + ": a restored location gets no fresh content",
                            this);
        return 0;
    }
    // A copy: a spawned object may change the lists when it wakes.
    const std::vector<SpawnSettingsDifficulty> groups = spawnGroups;
    // Points into the local copy, so it stays valid through the loop even if spawnGroups is
    // changed. The first list of the difficulty is taken and later ones are ignored.
    const SpawnSettingsDifficulty* chosen = nullptr;
    for (const SpawnSettingsDifficulty& group : groups)
        if (group.difficulty == difficulty_) {
            chosen = &group;
            break;
        }
    if (!chosen) return 0;
    std::int32_t made = 0;
    for (const SpawnSettings& entry : chosen->entries) {
        // A maximum below the minimum gives the minimum without a draw: 3 and 1 make 3 objects. A
        // count of 0 makes none.
        const std::int32_t count =
            entry.maxCount < entry.minCount ? entry.minCount : draws_.Range(entry.minCount, entry.maxCount + 1);
        for (std::int32_t i = 0; i < count; ++i)
            if (SpawnAt(entry, Candidate(entry))) ++made;
    }
    platform::Log::Info("[LocationController] " + GetGameObject().Name() + " spawned " + std::to_string(made) +
                            " of the " + DifficultyName(difficulty_) + " list",
                        this);
    return made;
}

// Moves the spawner itself to the nearest mesh point within kSnapRadius; when there is none it
// stays put and the result is false.
bool LocationController::SnapToNavMesh() {
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(GetTransform().Position(), hit, kSnapRadius, platform::NavMesh::AllAreas))
        return false;
    GetTransform().SetPosition(hit.position);
    return true;
}

std::string LocationController::SpawnConfigJson() const {
    return platform::Json::Write(LocationSpawnConfig{spawnGroups});
}

bool LocationController::ExportSpawnConfig() const {
    const std::string scene = GetGameObject().GetScene().name;
    // The scene's name makes the file's name: nothing that leaves the folder.
    if (scene.empty() || scene.find_first_of("/\\") != std::string::npos || scene.find("..") != std::string::npos) {
        platform::Log::Error("[LocationController] No export for the scene name \"" + scene + "\"", this);
        return false;
    }
    // An earlier export of the same scene is replaced. If the file cannot be opened, the stream is
    // in a failed state, the write does nothing and the result is false.
    std::ofstream file(platform::Application::persistentDataPath() / (scene + ".json"));
    file << SpawnConfigJson();
    return static_cast<bool>(file);
}

} // namespace game
