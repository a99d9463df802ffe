/*
 * Hands one list of component classes to both registrations, the type registry's and the
 * components', so the two cannot drift apart.
 */
#include "game/actors/turrets/TurretTypes.h"

#include "game/actors/turrets/StationaryMovementController.h"
#include "game/actors/turrets/TurretController.h"
#include "game/actors/turrets/TurretDefenseController.h"
#include "game/core/RegisterAll.h"
// Field types the registration copies and reads.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace game {

// A class added here reaches both functions; its header must be included above.
#define HF_TURRET_COMPONENTS StationaryMovementController, TurretController, TurretDefenseController

void RegisterTurretTypes(platform::TypeRegistry& registry) { RegisterAll<HF_TURRET_COMPONENTS>(registry); }

void RegisterTurretComponents() { RegisterAllComponents<HF_TURRET_COMPONENTS>(); }

#undef HF_TURRET_COMPONENTS

} // namespace game
