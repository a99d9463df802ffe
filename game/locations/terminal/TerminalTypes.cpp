/*
 * Registers the terminal popup's controllers and warning view twice over, once with a type
 * registry handed in by the caller and once as engine components.
 */
#include "game/locations/terminal/TerminalTypes.h"

#include "game/core/RegisterAll.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/terminal/PCController.h"
#include "game/locations/terminal/PCLockController.h"
#include "game/locations/terminal/WarningWindowView.h"
// Field types the registration copies and reads.
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void RegisterTerminalTypes(platform::TypeRegistry& registry) {
    RegisterAll<PCLockController, PCController, WarningWindowView>(registry);
}

void RegisterTerminalComponents() {
    // Names the same three types as the type registration above, so a type added to one list
    // belongs in the other too.
    RegisterAllComponents<PCLockController, PCController, WarningWindowView>();
}

} // namespace game
