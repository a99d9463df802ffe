/*
 * Answers a trigger entry with one hit, unless the shared query says that building is on. Player
 * colliders take the first branch and tagged enemies the second, and both hits are filled in by
 * the same helper.
 */
#include "game/locations/hazards/StakesDamage.h"

#include "game/items/DamageInfo.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// The search starts at the collider's own object and climbs through its parents, so a limb's
// collider counts when only the root carries the tag.
bool TaggedEnemy(platform::Collider& other) {
    for (platform::Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag("Enemy")) return true;
    return false;
}

DamageInfo StakesHit(std::int32_t damage) {
    DamageInfo hit;
    hit.damage = damage;
    hit.type = DamageType::Hit;
    hit.source = "Stakes";
    return hit;
}

} // namespace

// One query serves every pit. Until it is set it is empty, and the pits act as if building were
// off.
std::function<bool()>& StakesDamage::BuildingModeOn() {
    static std::function<bool()> query;
    return query;
}

void StakesDamage::OnTriggerEnter(platform::Collider& other) {
    if (const auto& building = BuildingModeOn(); building && building()) return;
    if (IsPlayerCollider(other)) {
        if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
            player->TakeDamage(StakesHit(Damage));
        // Returns even when there is no player instance, so a player's collider never reaches the
        // enemy branch.
        return;
    }
    if (!TaggedEnemy(other)) return;
    if (BaseCharacterController* enemy = other.GetComponentInParent<BaseCharacterController>()) {
        const std::int32_t taken = enemy->TakeDamage(StakesHit(2 * Damage));
        platform::Log::Info("[Hazards] " + GetGameObject().Name() + " hurt " + enemy->GetGameObject().Name() + " for " +
                                std::to_string(taken),
                            this);
    }
}

} // namespace game
