#include "game/player/PlayerTypes.h"

#include "game/player/AmmunitionsController.h"
#include "game/player/analytics/StatAnalyticsController.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/CombatEvents.h"
#include "game/player/InputController.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerLifeTypes.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/WeaponController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterPlayerTypes(platform::TypeRegistry& registry) {
    registry.Register<TargetEnemyEvent>();
    registry.Register<PlayerHealthZeroEvent>();
    registry.Register<NavMeshMover>();
    registry.Register<StatAnalyticsController>();
    registry.Register<CharacterMovementController>();
    registry.Register<BaseCharacterController>();
    registry.Register<PlayerMovementController>();
    registry.Register<PlayerMainCharacterController>();
    registry.Register<AmmunitionsController>();
    registry.Register<InputController>();
    registry.Register<WeaponController>();
    RegisterPlayerLifeTypes(registry);
}

void RegisterPlayerComponents() {
    platform::ComponentRegistry::Register<NavMeshMover>();
    platform::ComponentRegistry::Register<StatAnalyticsController>();
    platform::ComponentRegistry::Register<CharacterMovementController>();
    platform::ComponentRegistry::Register<BaseCharacterController>();
    platform::ComponentRegistry::Register<PlayerMovementController>();
    platform::ComponentRegistry::Register<PlayerMainCharacterController>();
    platform::ComponentRegistry::Register<AmmunitionsController>();
    platform::ComponentRegistry::Register<InputController>();
    platform::ComponentRegistry::Register<WeaponController>();
    WeaponController::RegisterMessages();
    RegisterPlayerLifeComponents();
    PlayerMovementController::RegisterMessages();
    platform::ComponentRegistry::RegisterMessage<PlayerMainCharacterController>("Aim",
                                                                               &PlayerMainCharacterController::Aim);
    platform::ComponentRegistry::RegisterMessage<PlayerMainCharacterController>("Relax",
                                                                               &PlayerMainCharacterController::Relax);
    using Character = PlayerMainCharacterController;
    platform::ComponentRegistry::RegisterMessage<Character>("Hit", &Character::Hit);
    platform::ComponentRegistry::RegisterMessage<Character>("Shoot", &Character::Shoot);
    platform::ComponentRegistry::RegisterMessage<Character>("HitMiss", &Character::HitMiss);
    platform::ComponentRegistry::RegisterMessage<Character>("AttackCompleted", &Character::AttackCompleted);
    platform::ComponentRegistry::RegisterMessage<Character>("PlayInstrumentEffect", &Character::PlayInstrumentEffect);
}

} // namespace game
