/*
 * Feeds one list of component classes to two separate registrations, so that both cover the same
 * set.
 */
#include "game/locations/objects/ObjectTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/objects/CodeLock.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/locations/objects/CraftObject.h"
#include "game/locations/objects/ContactWindows.h"
#include "game/locations/objects/GlassConainerSaver.h"
#include "game/locations/objects/LockedDoorObject.h"
#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/locations/objects/RadioStationObject.h"
#include "game/locations/objects/RepairableDoorObject.h"
#include "game/locations/objects/WoodenBoxObject.h"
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

// A new component of this folder is added here once and reaches both functions below. The names
// become template arguments, so the header defining each class belongs among the includes above.
// The macro is undefined again at the end and stays private to this code.
#define HF_OBJECT_COMPONENTS                                                                                   \
    WoodenBoxObject, CodeLock, LockedDoorObject, AdventurerBench, RaiderObject, TalkRaiderObject, TraderObject, \
        RaiderProposal, RadioStationObject, RepairableDoorObject, \
        PickupCarrierCharacter, GlassConainerSaver, CraftObject

void RegisterObjectTypes(platform::TypeRegistry& registry) { RegisterAll<HF_OBJECT_COMPONENTS>(registry); }

// Neither function calls the other, so a caller that needs both registrations has to make both
// calls.
void RegisterObjectComponents() { RegisterAllComponents<HF_OBJECT_COMPONENTS>(); }

#undef HF_OBJECT_COMPONENTS

} // namespace game
