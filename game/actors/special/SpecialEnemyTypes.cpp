/*
 * Makes the special creatures' classes known in two places, the type registry passed in and the
 * static component registry, and binds one animation event to its method. Both functions list the
 * same six classes, so a new one needs a line in each.
 */
#include "game/actors/special/SpecialEnemyTypes.h"

#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/character/RagdollDie.h"
#include "game/actors/special/EnemySpecialCharacterController.h"
#include "game/actors/special/HalloweenBoss.h"
#include "game/actors/special/PlainHitEnemyCharacter.h"
#include "game/actors/special/SlamAttack.h"
#include "game/actors/special/SpecialOnlyEnemyAI.h"
// Field types the registrations copy and read.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterSpecialEnemyTypes(platform::TypeRegistry& registry) {
    registry.Register<EnemySpecialCharacterController>();
    registry.Register<HalloweenBoss>();
    registry.Register<PlainHitEnemyCharacter>();
    registry.Register<SpecialOnlyEnemyAI>();
    registry.Register<SlamAttack>();
    // The variant adds nothing to SlamAttack but is a type of its own, and registration goes by
    // the exact template argument, so its base's line does not cover it.
    registry.Register<SlamAttackVariant>();
}

void RegisterSpecialEnemyComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<EnemySpecialCharacterController>();
    ComponentRegistry::Register<HalloweenBoss>();
    ComponentRegistry::Register<PlainHitEnemyCharacter>();
    ComponentRegistry::Register<SpecialOnlyEnemyAI>();
    ComponentRegistry::Register<SlamAttack>();
    ComponentRegistry::Register<SlamAttackVariant>();
    // The slam clip's impact event; its end event is the base attack's.
    ComponentRegistry::RegisterMessage<SlamAttack>("SlamPerformed", &SlamAttack::SlamPerformed);
}

} // namespace game
