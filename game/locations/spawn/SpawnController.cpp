/*
 * Turns each list entry into a drawn count, then per copy a spot from Candidate and an object from
 * SpawnAt, which Spawn tallies and SpawnOne does at most once. Awake must seed draws_ before Start
 * or OnEnable can spawn. Counts, spots and turns come from that one sequence in call order, so
 * adding, dropping or reordering a draw changes every later result for the same scene and name.
 */
#include "game/locations/spawn/SpawnController.h"

#include <optional>

#include "game/locations/spawn/SpawnTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void SpawnController::Awake() {
    std::uint32_t seed = 2166136261u;
    // Xors in each byte, then multiplies, wrapping at 32 bits. The unsigned cast keeps bytes above
    // 127 from being sign-extended, which would give another seed.
    for (const char c : GetGameObject().GetScene().name + "/" + GetGameObject().Name())
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    draws_.Seed(seed);
}

void SpawnController::Start() {
    // Set even when spawnOnStart is off. With only spawnWhenEnabled set, the first spawn therefore
    // comes at an enable after this point.
    started_ = true;
    if (spawnOnStart) Spawn();
}

void SpawnController::OnEnable() {
    // The first enable comes before the first frame; Start covers that one.
    if (started_ && spawnWhenEnabled) Spawn();
}

SpawnSpotRules SpawnController::Rules() const {
    return SpawnSpotRules::FromMinDistanceSq(tags.empty() ? SpawnSpotRules::SpawnTags() : tags, MinSpawnDistanceSq);
}

std::optional<platform::Vector3> SpawnController::Candidate(const SpawnSettings& entry) {
    const platform::Vector3 origin = GetTransform().Position();
    // A zero radius takes no draw and skips the free-spot test.
    if (entry.radius == 0) return origin;
    // Built once per copy, outside the loop, so changed tags or distance count from the next copy
    // on.
    const SpawnSpotRules rules = Rules();
    for (int draw = 0; draw <= kMoreDraws; ++draw) {
        platform::Vector3 candidate = origin;
        // The offsets are drawn separately, so the area is a square: with radius 5 a corner lies
        // about 7.07 away.
        candidate.x += draws_.Range(-entry.radius, entry.radius);
        candidate.z += draws_.Range(-entry.radius, entry.radius);
        candidate.y += origin.y;
        if (rules.IsFreeSpot(candidate)) return candidate;
    }
    return std::nullopt;
}

platform::GameObject* SpawnController::SpawnAt(const SpawnSettings& entry, const platform::Vector3& at) {
    platform::Object* original = FindSpawnTemplate(entry.folder, entry.templateName);
    if (!original) {
        platform::Log::Error("[SpawnController] " + GetGameObject().Name() + " has no template " +
                                 entry.TemplatePath(),
                             this);
        return nullptr;
    }
    platform::GameObject* made = InstantiateSpawnTemplate(*original, at, platform::Quaternion::Identity(),
                                                          &GetTransform());
    if (!made) return nullptr;
    made->SetActive(true);
    if (entry.randomRotation) made->GetTransform().SetEulerAngles({0, draws_.Range(0.0f, 360.0f), 0});
    NameSpawnedContainer(*made);
    platform::Log::Info("[SpawnController] " + GetGameObject().Name() + " spawned " + made->Name(), this);
    return made;
}

std::int32_t SpawnController::Spawn() {
    std::int32_t made = 0;
    // A copy: a spawned object may change the lists when it wakes.
    const std::vector<SpawnSettingsDifficulty> groups = spawnGroups;
    for (const SpawnSettingsDifficulty& group : groups)
        for (const SpawnSettings& entry : group.entries) {
            // The upper bound is exclusive, hence the + 1: counts 2 and 4 draw from 2, 3 or 4. A
            // maximum below the minimum gives the minimum without a draw.
            const std::int32_t count = entry.maxCount < entry.minCount
                                           ? entry.minCount
                                           : draws_.Range(entry.minCount, entry.maxCount + 1);
            for (std::int32_t i = 0; i < count; ++i)
                if (const std::optional<platform::Vector3> at = Candidate(entry))
                    if (SpawnAt(entry, *at)) ++made;
        }
    return made;
}

platform::GameObject* SpawnController::SpawnOne() {
    // `entry` below refers into this copy, so it outlives changes to spawnGroups made by a waking
    // object.
    const std::vector<SpawnSettingsDifficulty> groups = spawnGroups;
    for (const SpawnSettingsDifficulty& group : groups) {
        if (group.difficulty != Difficulty::None || group.entries.empty()) continue;
        const SpawnSettings& entry =
            group.entries[static_cast<std::size_t>(draws_.Range(0, static_cast<int>(group.entries.size())))];
        // Here the count only decides whether to spawn: with 0 and 3, drawing 0 moves on to the
        // next list, and 1 to 3 all make one copy.
        const std::int32_t count = entry.maxCount < entry.minCount
                                       ? entry.minCount
                                       : draws_.Range(entry.minCount, entry.maxCount + 1);
        if (count <= 0) continue;
        const std::optional<platform::Vector3> at = Candidate(entry);
        if (!at) return nullptr;
        return SpawnAt(entry, *at);
    }
    return nullptr;
}

} // namespace game
