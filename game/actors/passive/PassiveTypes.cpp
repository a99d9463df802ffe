#include "game/actors/passive/PassiveTypes.h"

#include "game/actors/character/RagdollDie.h"
#include "game/actors/passive/FleeMovementController.h"
#include "game/actors/passive/PassiveCreature.h"
// Field types the registrations copy and read.
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterPassiveTypes(platform::TypeRegistry& registry) {
    registry.Register<FleeMovementController>();
    registry.Register<PassiveCreature>();
}

void RegisterPassiveComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<FleeMovementController>();
    ComponentRegistry::Register<PassiveCreature>();
    // The shared animations send attack events; an animal answers them with nothing.
    ComponentRegistry::RegisterMessage<PassiveCreature>("Hit", &PassiveCreature::Hit);
    ComponentRegistry::RegisterMessage<PassiveCreature>("Shoot", &PassiveCreature::Shoot);
}

} // namespace game
