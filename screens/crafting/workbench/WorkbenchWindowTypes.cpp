#include "screens/crafting/workbench/WorkbenchWindowTypes.h"

#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

#include "platform/engine/ComponentRegistration.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "screens/crafting/workbench/WorkbenchRecipeTab.h"
#include "screens/crafting/workbench/WorkbenchUpgradeLevelTab.h"
#include "screens/crafting/workbench/WorkbenchUpgradePanel.h"

namespace game {

void RegisterWorkbenchWindowTypes(platform::TypeRegistry& registry) {
    registry.Register<WorkbenchCraftingWindow>();
    registry.Register<WorkbenchRecipeList>();
    registry.Register<WorkbenchRecipeTab>();
    registry.Register<WorkbenchUpgradePanel>();
    registry.Register<WorkbenchUpgradeLevelTab>();
}

void RegisterWorkbenchWindowComponents() {
    platform::ComponentRegistry::Register<WorkbenchCraftingWindow>();
    // Its close button's "CloseClicked" is the layout window's message, found through the base.
    platform::ComponentRegistry::Register<WorkbenchRecipeList>();
    platform::ComponentRegistry::Register<WorkbenchRecipeTab>();
    platform::ComponentRegistry::Register<WorkbenchUpgradePanel>();
    platform::ComponentRegistry::Register<WorkbenchUpgradeLevelTab>();
}

} // namespace game
