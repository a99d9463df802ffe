/*
 * Keeps a single list of location scene components and feeds it to two registrations: one fills
 * the type registry it is given, the other registers the same classes as components. The component
 * step also ties a message name to a door method.
 */
#include "game/locations/scene/LocationSceneTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/doors/DoorObjectUnableToFix.h"
#include "game/locations/doors/DoorObjectUnableToFixAfterPassing.h"
#include "game/locations/doors/EmergencyExit.h"
#include "game/locations/doors/GeneratorObject.h"
#include "game/locations/scene/LocationBounds.h"
#include "game/locations/scene/PoliceStationTrap.h"
#include "game/locations/scene/PortalArrivalPoint.h"
#include "game/locations/scene/PortalTrapDoor.h"
#include "game/locations/scene/SpawnPointController.h"
#include "game/locations/scene/SpawnZoneTrigger.h"
#include "game/locations/traps/ElectricTrap.h"
// Field types the registration copies and reads.
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "game/locations/spawn/SpawnController.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"

namespace game {

// The list expands into template arguments, so a class added here reaches both registrations and
// they can't drift apart. Each class named needs its header included above.
#define HF_LOCATION_SCENE_COMPONENTS                                                                  \
    LocationBounds, SpawnZoneTrigger, DoorObjectUnableToFix, DoorObjectUnableToFixAfterPassing, \
        EmergencyExit, GeneratorObject, SpawnPointController, PoliceStationTrap, PortalTrapDoor, PortalArrivalPoint

void RegisterLocationSceneTypes(platform::TypeRegistry& registry) {
    RegisterAll<HF_LOCATION_SCENE_COMPONENTS>(registry);
}

void RegisterLocationSceneComponents() {
    RegisterAllComponents<HF_LOCATION_SCENE_COMPONENTS>();
    // The message is bound by its text, not by the method's name: renaming the method leaves the
    // text as it is, and changing the text cuts off whoever sends the old one.
    platform::ComponentRegistry::RegisterMessage<DoorObjectUnableToFix>("OneHitElectro",
                                                                        &DoorObjectUnableToFix::OneHitElectro);
}

#undef HF_LOCATION_SCENE_COMPONENTS

} // namespace game
