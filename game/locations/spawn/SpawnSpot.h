#pragma once
// The free-spot test the location's spawners share, and their tag list.
//
// A point is free when no collider within 1 of it is tagged "NotForSpawn" and
// no object carrying one of the tags lies closer than its threshold (squared
// distances): `decorationsDistanceSq` for "Decorations", `otherDistanceSq`
// for every other tag.

#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace game {

struct SpawnSpotRules {
    static constexpr const char* kNotForSpawnTag = "NotForSpawn";
    static constexpr const char* kDecorationsTag = "Decorations";
    static constexpr float kNotForSpawnRadius = 1.0f;

    std::vector<std::string> tags;
    float decorationsDistanceSq = 0;
    float otherDistanceSq = 0;

    // The game manager's save tags plus "Decorations" (empty without a game manager).
    static std::vector<std::string> SpawnTags();
    // The portal and the area spawner: minDistanceSq x 3 for decorations.
    static SpawnSpotRules FromMinDistanceSq(std::vector<std::string> tags, float minDistanceSq) {
        return SpawnSpotRules{std::move(tags), minDistanceSq * 3, minDistanceSq};
    }

    bool IsFreeSpot(const platform::Vector3& point) const;
};

} // namespace game
