/*
 * Makes the building part of the game known to the engine layer in two separate steps.
 * RegisterBuildingTypes fills the type registry its caller passes in, while
 * RegisterBuildingComponents goes through static calls on the component registry and takes no
 * argument. Neither function calls the other, so a caller that wants both registrations has to
 * call both. Each also hands over to a matching function for the HUD types, which are listed
 * elsewhere.
 */
#include "game/building/BuildingTypes.h"

#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/HomeBaseLayout.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CameraController.h"
#include "game/building/camera/CameraDragPad.h"
#include "game/building/camera/CellController.h"
#include "game/building/camera/SelectionFrame.h"
#include "game/building/hud/FPSDisplay.h"
#include "game/building/hud/TimedProgressBar.h"
#include "game/building/objects/BuildingDestroyedController.h"
#include "game/building/objects/BuildingDestroyingController.h"
#include "game/building/objects/CarpetHeroRelocate.h"
#include "game/building/objects/ObstacleCellController.h"
#include "game/building/objects/RotateExample.h"
#include "game/building/roof/RoofShingleController.h"
#include "game/building/hud/BuildingHudTypes.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDoorTriggers.h"
#include "game/building/objects/BuildingHintController.h"
#include "game/building/objects/BuildingUIRaycastHelper.h"
#include "game/building/window/BuildingBlueprintToggle.h"
#include "game/building/window/BuildingWindow.h"
#include "game/building/window/QuestPlayerTip.h"
#include "game/building/debug/CleanerTestController.h"
#include "game/building/debug/DebugPanelFold.h"
#include "game/building/debug/DebugWndController.h"
#include "game/building/debug/EnemyTestController.h"
#include "game/building/debug/RobotTestController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Most classes here need a second entry in RegisterBuildingComponents, so a new component normally
// means a line in both functions. Three types appear in this list only: BuildingItemsModel,
// BuildingDoorTrigger and BasicLocationSettings, the last of which is registered as an asset type
// instead.
void RegisterBuildingTypes(platform::TypeRegistry& registry) {
    registry.Register<BuildingItemsModel>();
    registry.Register<HomeBaseLayout>();
    registry.Register<BasicLocationSettings>();
    registry.Register<WindowEventBroadcaster>();
    registry.Register<BuildingController>();
    registry.Register<BuildingDoorTrigger>();
    registry.Register<BuildingDoorBackwardWayController>();
    registry.Register<BuildingDoorForwardWayController>();
    registry.Register<BuildingDoorController>();
    registry.Register<BuildingHintController>();
    registry.Register<BuildingAssistant>();
    registry.Register<BuildingUIRaycastHelper>();
    registry.Register<CameraController>();
    registry.Register<CellController>();
    registry.Register<CameraDragPad>();
    // The HUD types enter the same registry at this point, between the camera types and the window
    // types. A new HUD type belongs in that function, not in this list.
    RegisterBuildingHudTypes(registry);
    registry.Register<BuildingWindow>();
    registry.Register<QuestPlayerTip>();
    // The debug and test controllers are registered unconditionally, with no build switch around
    // them, so their headers and classes must be present in every build that compiles this code.
    registry.Register<DebugWndController>();
    registry.Register<DebugPanelFold>();
    registry.Register<EnemyTestController>();
    registry.Register<CleanerTestController>();
    registry.Register<RobotTestController>();
    registry.Register<BuildingBlueprintToggle>();
    registry.Register<SelectionFrame>();
    registry.Register<TimedProgressBar>();
    registry.Register<FPSDisplay>();
    registry.Register<BuildingDestroyingController>();
    registry.Register<BuildingDestroyedController>();
    registry.Register<CarpetHeroRelocate>();
    registry.Register<ObstacleCellController>();
    registry.Register<RotateExample>();
    registry.Register<RoofShingleController>();
}

// Works only through static calls, so the entries land in state shared by the whole program and
// not in an object the caller owns.
void RegisterBuildingComponents() {
    platform::ComponentRegistry::Register<HomeBaseLayout>();
    platform::ComponentRegistry::Register<WindowEventBroadcaster>();
    platform::ComponentRegistry::Register<BuildingController>();
    platform::ComponentRegistry::Register<BuildingDoorBackwardWayController>();
    platform::ComponentRegistry::Register<BuildingDoorForwardWayController>();
    platform::ComponentRegistry::Register<BuildingDoorController>();
    platform::ComponentRegistry::Register<BuildingHintController>();
    platform::ComponentRegistry::Register<BuildingAssistant>();
    platform::ComponentRegistry::Register<BuildingUIRaycastHelper>();
    platform::ComponentRegistry::Register<CameraController>();
    platform::ComponentRegistry::Register<CellController>();
    platform::ComponentRegistry::Register<CameraDragPad>();
    platform::ComponentRegistry::Register<BuildingWindow>();
    platform::ComponentRegistry::Register<QuestPlayerTip>();
    platform::ComponentRegistry::Register<DebugWndController>();
    platform::ComponentRegistry::Register<DebugPanelFold>();
    platform::ComponentRegistry::Register<EnemyTestController>();
    platform::ComponentRegistry::Register<CleanerTestController>();
    platform::ComponentRegistry::Register<RobotTestController>();
    platform::ComponentRegistry::Register<BuildingBlueprintToggle>();
    platform::ComponentRegistry::Register<SelectionFrame>();
    platform::ComponentRegistry::Register<TimedProgressBar>();
    platform::ComponentRegistry::Register<FPSDisplay>();
    platform::ComponentRegistry::Register<BuildingDestroyingController>();
    // Binds a method to a text name, the only such binding in this function. The compiler checks
    // that the member pointer names a real method, but nothing ties the string to it: renaming the
    // method forces a change to the pointer, while the string would silently keep the old name.
    platform::ComponentRegistry::RegisterMessage<BuildingDestroyingController>(
        "ShowDestroyedModel", &BuildingDestroyingController::ShowDestroyedModel);
    platform::ComponentRegistry::Register<BuildingDestroyedController>();
    platform::ComponentRegistry::Register<CarpetHeroRelocate>();
    platform::ComponentRegistry::Register<ObstacleCellController>();
    platform::ComponentRegistry::Register<RotateExample>();
    platform::ComponentRegistry::Register<RoofShingleController>();
    // BasicLocationSettings takes its own route as an asset type, which is why it has no Register
    // line among the components above.
    BasicLocationSettings::RegisterAssetType();
    // Counterpart of the RegisterBuildingHudTypes call in the type list; dropping either one would
    // leave the HUD registered on one side only.
    RegisterBuildingHudComponents();
}

} // namespace game
