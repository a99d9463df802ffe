#include "screens/hud/HudTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/BuildButton.h"
#include "screens/hud/NotificationView.h"
#include "screens/hud/HudMovementStick.h"
#include "screens/hud/MapExitButton.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "screens/hud/ShopLotButton.h"
#include "screens/hud/StickDirectionArrow.h"
#include "screens/hud/TripButton.h"

namespace game::hud {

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
