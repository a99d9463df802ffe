/*
 * Registers the trap and portal components twice, with the type registry and with the engine's
 * component registration, by expanding one list into both calls.
 */
#include "game/locations/traps/TrapTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/traps/ElectricTrap.h"
#include "game/locations/traps/ElectricTrapObject.h"
#include "game/locations/traps/FanGenerator.h"
#include "game/locations/traps/PortalEnter.h"
#include "game/locations/traps/PortalRepare.h"
#include "game/locations/traps/TrapObject.h"
// Field types the registration copies and reads.
#include "game/locations/doors/DoorObject.h"
#include "game/locations/hazards/Fan_Bunker.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A component added here reaches both functions below. The names are expanded as template
// arguments, so the header that declares each of them has to be included above.
#define HF_TRAP_COMPONENTS TrapObject, ElectricTrap, ElectricTrapObject, FanGenerator, PortalEnter, PortalRepare

void RegisterTrapTypes(platform::TypeRegistry& registry) { RegisterAll<HF_TRAP_COMPONENTS>(registry); }

void RegisterTrapComponents() { RegisterAllComponents<HF_TRAP_COMPONENTS>(); }

#undef HF_TRAP_COMPONENTS

} // namespace game
