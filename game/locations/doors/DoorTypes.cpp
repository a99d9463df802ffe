#include "game/locations/doors/DoorTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/DoorObjectTriggerOpen.h"
#include "game/locations/doors/DoorOpenListener.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/doors/DoorPowerGenerator.h"
// Field types the registration copies and reads.
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

#define HF_DOOR_COMPONENTS                                                                                     \
    DoorObject, BunkerDoorObject, CardAccessObject, BunkerCardAccessDoor, DoorObject_TriggerOpen,              \
        DoorPowerGenerator, DoorPCLock, DoorOpenListener

void RegisterDoorTypes(platform::TypeRegistry& registry) { RegisterAll<HF_DOOR_COMPONENTS>(registry); }

void RegisterDoorComponents() { RegisterAllComponents<HF_DOOR_COMPONENTS>(); }

#undef HF_DOOR_COMPONENTS

} // namespace game
