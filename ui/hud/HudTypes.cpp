/*
 * Registers nine HUD classes in two places: the type registry passed in, and the component
 * registry reached through static calls. Both functions name the same classes in the same order,
 * so a class added to one list belongs in the other too.
 */
#include "ui/hud/HudTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/BuildButton.h"
#include "ui/hud/NotificationView.h"
#include "ui/hud/HudMovementStick.h"
#include "ui/hud/MapExitButton.h"
#include "ui/hud/MovementJoystick.h"
#include "ui/hud/OnScreenStickControl.h"
#include "ui/hud/ShopLotButton.h"
#include "ui/hud/StickDirectionArrow.h"
#include "ui/hud/TripButton.h"

namespace game::hud {

// Fills only the registry it is given, so every further registry needs its own call.
void RegisterHudTypes(platform::TypeRegistry& registry) {
    registry.Register<MovementJoystick>();
    registry.Register<HudMovementStick>();
    registry.Register<OnScreenStickControl>();
    registry.Register<StickDirectionArrow>();
    registry.Register<MapExitButton>();
    registry.Register<TripButton>();
    registry.Register<ShopLotButton>();
    registry.Register<BuildButton>();
    registry.Register<NotificationView>();
}

// Takes no argument because component registration is static; RegisterHudTypes does not make these
// entries.
void RegisterHudComponents() {
    platform::ComponentRegistry::Register<MovementJoystick>();
    platform::ComponentRegistry::Register<HudMovementStick>();
    platform::ComponentRegistry::Register<OnScreenStickControl>();
    platform::ComponentRegistry::Register<StickDirectionArrow>();
    platform::ComponentRegistry::Register<MapExitButton>();
    platform::ComponentRegistry::Register<TripButton>();
    platform::ComponentRegistry::Register<ShopLotButton>();
    platform::ComponentRegistry::Register<BuildButton>();
    platform::ComponentRegistry::Register<NotificationView>();
}

}  // namespace game::hud
