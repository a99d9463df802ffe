#include "game/actors/special/SpecialEnemyTypes.h"

#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/character/RagdollDie.h"
#include "game/actors/special/EnemySpecialCharacterController.h"
#include "game/actors/special/HalloweenBoss.h"
#include "game/actors/special/PlainHitEnemyCharacter.h"
#include "game/actors/special/SpecialOnlyEnemyAI.h"
// Field types the registrations copy and read.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterSpecialEnemyTypes(platform::TypeRegistry& registry) {
    registry.Register<EnemySpecialCharacterController>();
    registry.Register<HalloweenBoss>();
    registry.Register<PlainHitEnemyCharacter>();
    registry.Register<SpecialOnlyEnemyAI>();
}

void RegisterSpecialEnemyComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<EnemySpecialCharacterController>();
    ComponentRegistry::Register<HalloweenBoss>();
    ComponentRegistry::Register<PlainHitEnemyCharacter>();
    ComponentRegistry::Register<SpecialOnlyEnemyAI>();
}

} // namespace game
