#include "game/actors/raid/RaidHunters.h"

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/FallingObject.h"
#include "game/actors/character/NpcCharacterBase.h"
#include "game/actors/special/EnemySpecialCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void RaidHunters::Install() {
    static RaidHunters hunters;
    IRaidHunters::Provider() = &hunters;
}

std::vector<platform::GameObject*> RaidHunters::MeleeEnemies(platform::Transform& root) {
    std::vector<platform::GameObject*> found;
    for (MeleeEnemyAI* ai : root.GetGameObject().GetComponentsInChildren<MeleeEnemyAI>())
        if (ai->IsMeleeAI()) found.push_back(&ai->GetGameObject());
    return found;
}

bool RaidHunters::IsChasing(platform::GameObject& enemy) {
    const MeleeEnemyAI* ai = enemy.GetComponent<MeleeEnemyAI>();
    return !ai || ai->IsAggressive;
}

void RaidHunters::StartChase(platform::GameObject& enemy) {
    if (MeleeEnemyAI* ai = enemy.GetComponent<MeleeEnemyAI>()) ai->IsAggressive = true;
}

void RaidHunters::PrepareHunter(platform::GameObject& enemy) {
    if (auto* healer = enemy.GetComponent<EnemySpecialCharacterController>()) healer->StartHealing();
    if (auto* character = enemy.GetComponent<NpcCharacterBase>()) character->lootObject = {};
    if (!enemy.GetComponent<FallingObject>()) enemy.AddComponent<FallingObject>();
}

} // namespace game
