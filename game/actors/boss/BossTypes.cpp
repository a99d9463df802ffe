/*
 * Registers the boss components with the runtime in two separate calls, one for the type registry
 * and one for the components with their messages. Both expand the same macro list, so the two sets
 * of types cannot drift apart.
 */
#include "game/actors/boss/BossTypes.h"

#include "game/actors/character/Kill.h"
#include "game/actors/boss/TempoAnimationEventResiver.h"
#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/actors/boss/TurretBossEventTransfer.h"
#include "game/actors/boss/AttackDamageTrigger.h"
#include "game/actors/boss/BossFight.h"
#include "game/actors/boss/Mutant_Bunker01_Fight.h"
#include "game/actors/boss/TurretBossEncounter.h"
#include "game/locations/hazards/LaserTrap.h"
#include "game/actors/boss/ShootAreaSet.h"
#include "game/actors/boss/ShootAreaSettings.h"
#include "platform/animation/Animator.h"
#include "game/core/RegisterAll.h"
// Field types the registration copies and reads.
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace game {

// A new component of this kind is added here once and reaches both functions below. The macro is
// undefined again at the end of the file.
#define HF_BOSS_COMPONENTS TurretBossCharacterController, TurretBossEventTransfer, TempoAnimationEventResiver, Kill, \
    ShootAreaSet, ShootAreaSettings, AttackDamageTrigger, BossFight, Mutant_Bunker01_Fight, TurretBossEncounter

void RegisterBossTypes(platform::TypeRegistry& registry) { RegisterAll<HF_BOSS_COMPONENTS>(registry); }

void RegisterBossComponents() {
    RegisterAllComponents<HF_BOSS_COMPONENTS>();
    // The list does not bind message names to methods, so the relays do that themselves.
    TurretBossEventTransfer::RegisterMessages();
    TempoAnimationEventResiver::RegisterMessages();
}

#undef HF_BOSS_COMPONENTS

} // namespace game
