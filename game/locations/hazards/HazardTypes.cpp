/*
 * Registers the hazards in two passes, one for their types and one for their components, both fed
 * by the same list so that the two cannot drift apart. The lasers also get their show and hide
 * methods registered as messages under fixed names.
 */
#include "game/locations/hazards/HazardTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/hazards/BreakWiringInLocation.h"
#include "game/locations/hazards/DeleteOnTime.h"
#include "game/locations/hazards/ElectricDamage.h"
#include "game/locations/hazards/Fan_Bunker.h"
#include "game/locations/hazards/LaserTrap.h"
#include "game/locations/hazards/LazerHandler.h"
#include "game/locations/hazards/SmokeDamage.h"
#include "game/locations/hazards/SmokeEmissionTrigger.h"
#include "game/locations/hazards/SmokeHarm.h"
#include "game/locations/hazards/SmokePipeEffect.h"
#include "game/locations/hazards/StakesDamage.h"
// Field types the registration copies and reads.
#include "game/locations/doors/DoorObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

// A new hazard component added here reaches both passes. The list expands to bare template
// arguments, so it needs commas between names and none at the end.
#define HF_HAZARD_COMPONENTS                                                                                       \
    LaserTrap, LazerHandler, ElectricDamage, SmokeDamage, SmokeHarm, SmokeEmissionTrigger, StakesDamage,           \
        SmokePipeEffect, BreakWiringInLocation, DeleteOnTime, Fan_Bunker

void RegisterHazardTypes(platform::TypeRegistry& registry) {
    // The two bases are named only here: their derived classes are in the list, but they are not
    // registered as components themselves.
    RegisterAll<LaserBeam, PeriodicDamage, HF_HAZARD_COMPONENTS>(registry);
}

namespace {

// A template, so that each laser class registers the two handlers under its own type; the strings
// are the names a sender must use.
template <class Laser>
void RegisterBeamEvents() {
    platform::ComponentRegistry::RegisterMessage<Laser>("SetLazerShown", &Laser::SetLazerShown);
    platform::ComponentRegistry::RegisterMessage<Laser>("SetLazerHidden", &Laser::SetLazerHidden);
}

} // namespace

void RegisterHazardComponents() {
    RegisterAllComponents<HF_HAZARD_COMPONENTS>();
    RegisterBeamEvents<LaserTrap>();
    RegisterBeamEvents<LazerHandler>();
}

#undef HF_HAZARD_COMPONENTS

} // namespace game
