#include "game/actors/base/ActorTypes.h"

#include "game/actors/ai/AdditionalControllerNightGuests.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/ai/SaverLoaderZombie.h"
#include "game/actors/ai/SpecialAttack.h"
#include "game/actors/ai/ZombieAlertRegistry.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/boss/BossTypes.h"
#include "game/actors/bots/BotTypes.h"
#include "game/actors/passive/PassiveTypes.h"
#include "game/actors/ai/PlantGuard.h"
#include "game/actors/turrets/TurretTypes.h"
#include "game/actors/base/CharacterMeshBinder.h"
#include "game/actors/base/CollapsingBarrier.h"
#include "game/actors/base/FallingObject.h"
#include "game/actors/raid/RaidHunters.h"
#include "game/actors/base/LootMarkerToggle.h"
#include "game/actors/character/CreatureAttackAnimator.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/character/NpcCharacterBase.h"
#include "game/actors/character/RagdollDie.h"
#include "game/actors/character/RagdollParts.h"
#include "game/actors/character/SporePlantController.h"
#include "game/actors/special/SpecialEnemyTypes.h"
// Field types the spore plant's registration copies and reads.
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterActorTypes(platform::TypeRegistry& registry) {
    registry.Register<BattleEndedSignal>();
    registry.Register<NpcCharacterBase>();
    registry.Register<EnemyCharacter>();
    registry.Register<SporePlantController>();
    registry.Register<MeleeEnemyAI>();
    registry.Register<AdditionalControllerNightGuests>();
    registry.Register<SpecialAttack>();
    registry.Register<ZombieAlertRegistry>();
    registry.Register<RagdollDie>();
    registry.Register<RagdollParts>();
    registry.Register<FallingObject>();
    registry.Register<LootMarkerToggle>();
    registry.Register<CharacterMeshBinder>();
    RegisterBossTypes(registry);
    RegisterTurretTypes(registry);
    RegisterBotTypes(registry);
    registry.Register<CreatureAttackAnimator>();
    registry.Register<CollapsingBarrier>();
    RegisterPassiveTypes(registry);
    registry.Register<PlantGuard>();
    RegisterSpecialEnemyTypes(registry);
    registry.Register<SaverLoaderZombie>();
}

void RegisterActorComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<EnemyCharacter>();
    ComponentRegistry::Register<SporePlantController>();
    ComponentRegistry::Register<MeleeEnemyAI>();
    ComponentRegistry::Register<SaverLoaderZombie>();
    ComponentRegistry::Register<AdditionalControllerNightGuests>();
    ComponentRegistry::Register<ZombieAlertRegistry>();
    ComponentRegistry::Register<RagdollDie>();
    ComponentRegistry::Register<RagdollParts>();
    ComponentRegistry::Register<FallingObject>();
    ComponentRegistry::Register<LootMarkerToggle>();
    ComponentRegistry::Register<CharacterMeshBinder>();
    ComponentRegistry::RegisterMessage<EnemyCharacter>("Hit", &EnemyCharacter::Hit);
    ComponentRegistry::RegisterMessage<EnemyCharacter>("HitD", &EnemyCharacter::HitDMessage);
    ComponentRegistry::RegisterMessage<EnemyCharacter>("IdleCompleted", &EnemyCharacter::IdleCompleted);
    ComponentRegistry::RegisterMessage<MeleeEnemyAI>("AttackCompleted", &MeleeEnemyAI::AttackCompleted);
    ComponentRegistry::RegisterMessage<SpecialAttack>("SpecialCompleted", &SpecialAttack::SpecialCompleted);
    RegisterBossComponents();
    RaidHunters::Install();
    RegisterTurretComponents();
    RegisterBotComponents();
    ComponentRegistry::Register<CreatureAttackAnimator>();
    ComponentRegistry::Register<CollapsingBarrier>();
    // Scene event bindings reach the barrier by this name.
    ComponentRegistry::RegisterMessage<CollapsingBarrier>("Collapse", &CollapsingBarrier::Collapse);
    RegisterPassiveComponents();
    ComponentRegistry::Register<PlantGuard>();
    RegisterSpecialEnemyComponents();
}

} // namespace game
