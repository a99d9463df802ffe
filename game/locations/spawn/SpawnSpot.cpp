/*
 * Rejects a point on the first blocker found, first by a physics query around it, then by scanning
 * the objects of each tag; SpawnTags supplies the usual tags.
 */
#include "game/locations/spawn/SpawnSpot.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

std::vector<std::string> SpawnSpotRules::SpawnTags() {
    std::vector<std::string> tags;
    if (!GameManager::Instance()) return tags;
    for (const std::string_view tag : GameManagerSceneController::kSaveTags) tags.emplace_back(tag);
    tags.emplace_back(kDecorationsTag);
    return tags;
}

bool SpawnSpotRules::IsFreeSpot(const platform::Vector3& point) const {
    for (platform::Collider* collider : platform::Physics::OverlapSphere(point, kNotForSpawnRadius))
        if (collider && collider->GetGameObject().CompareTag(kNotForSpawnTag)) return false;
    for (const std::string& tag : tags) {
        // With thresholds 3 and 1, an object 1.5 away (2.25 squared) blocks as a decoration but
        // not under another tag. The comparison is strict, so an object exactly at the threshold
        // leaves the point free.
        const float threshold = tag == kDecorationsTag ? decorationsDistanceSq : otherDistanceSq;
        for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag))
            if ((object->GetTransform().Position() - point).SqrMagnitude() < threshold) return false;
    }
    return true;
}

} // namespace game
