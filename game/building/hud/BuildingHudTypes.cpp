/*
 * Enters the building HUD's types in two registries: the type registry takes the two window events
 * and the seven behaviours, the component registry the behaviours alone. The events stay out of
 * the second list because they are bus messages and do not sit on a game object. Neither function
 * keeps state of its own.
 */
#include "game/building/hud/BuildingHudTypes.h"

#include "game/building/hud/BuildingHud.h"
#include "game/building/hud/BuildingWindowBusEvents.h"
#include "game/building/hud/ConfirmBuildingWndController.h"
#include "game/building/hud/InventoryTypeToggleController.h"
#include "game/building/hud/ManageBuildingWndController.h"
#include "game/building/hud/ManageFurnitureWndController.h"
#include "game/building/hud/RequireResourceItemController.h"
#include "game/building/hud/UIEnableController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterBuildingHudTypes(platform::TypeRegistry& registry) {
    registry.Register<BuildingWindowOpenedEvent>();
    registry.Register<BuildingWindowClosedEvent>();
    registry.Register<BuildingHud>();
    registry.Register<InventoryTypeToggleController>();
    registry.Register<ConfirmBuildingWndController>();
    registry.Register<ManageBuildingWndController>();
    registry.Register<ManageFurnitureWndController>();
    registry.Register<RequireResourceItemController>();
    registry.Register<UIEnableController>();
}

void RegisterBuildingHudComponents() {
    // The same seven behaviours as in the type registry, in the same order. The two lists are kept
    // by hand, so a new HUD component needs a line in both.
    platform::ComponentRegistry::Register<BuildingHud>();
    platform::ComponentRegistry::Register<InventoryTypeToggleController>();
    platform::ComponentRegistry::Register<ConfirmBuildingWndController>();
    platform::ComponentRegistry::Register<ManageBuildingWndController>();
    platform::ComponentRegistry::Register<ManageFurnitureWndController>();
    platform::ComponentRegistry::Register<RequireResourceItemController>();
    platform::ComponentRegistry::Register<UIEnableController>();
}

} // namespace game
