#include "ui/hud/HudTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HudMovementStick.h"
#include "ui/hud/MovementJoystick.h"
#include "ui/hud/OnScreenStickControl.h"
#include "ui/hud/StickDirectionArrow.h"

namespace game::hud {

void RegisterHudTypes(platform::TypeRegistry& registry) {
    registry.Register<MovementJoystick>();
    registry.Register<HudMovementStick>();
    registry.Register<OnScreenStickControl>();
    registry.Register<StickDirectionArrow>();
}

void RegisterHudComponents() {
    platform::ComponentRegistry::Register<MovementJoystick>();
    platform::ComponentRegistry::Register<HudMovementStick>();
    platform::ComponentRegistry::Register<OnScreenStickControl>();
    platform::ComponentRegistry::Register<StickDirectionArrow>();
}

}  // namespace game::hud
