/*
 * Names the same nine classes in two lists, one for a type registry the caller passes in and one
 * for the component registry reached through static calls. The two functions don't call each
 * other, so a caller that wants both registrations makes both calls. A class added to one list
 * usually needs its line in the other as well.
 */
#include "screens/crafting/workbench/WorkbenchWindowTypes.h"

#include "game/crafting/speedup/CraftingSpeedUpPopup.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "game/crafting/CraftingStandardTrigger.h"
#include "screens/crafting/workbench/WorkbenchHeaderView.h"
#include "screens/crafting/workbench/WorkbenchIngredientSlot.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "screens/crafting/workbench/WorkbenchRecipeTab.h"
#include "screens/crafting/workbench/WorkbenchResultSlot.h"
#include "screens/crafting/workbench/WorkbenchUpgradeLevelTab.h"
#include "screens/crafting/workbench/WorkbenchUpgradePanel.h"

namespace game {

// The registry is borrowed for the length of the call; no reference to it is kept here.
void RegisterWorkbenchWindowTypes(platform::TypeRegistry& registry) {
    registry.Register<WorkbenchCraftingWindow>();
    registry.Register<WorkbenchRecipeList>();
    registry.Register<WorkbenchRecipeTab>();
    registry.Register<WorkbenchUpgradePanel>();
    registry.Register<WorkbenchUpgradeLevelTab>();
    registry.Register<WorkbenchIngredientSlot>();
    registry.Register<WorkbenchResultSlot>();
    registry.Register<WorkbenchHeaderView>();
    // This class comes from the crafting folder, not the window's own, yet it is registered with
    // the window's classes here and in the component list below.
    registry.Register<CraftingStandardTrigger>();
}

// Takes no registry argument, so the entries land in shared state and not in an object the caller
// owns.
void RegisterWorkbenchWindowComponents() {
    platform::ComponentRegistry::Register<WorkbenchCraftingWindow>();
    // Its close button's "CloseClicked" is the layout window's message, found through the base.
    platform::ComponentRegistry::Register<WorkbenchRecipeList>();
    platform::ComponentRegistry::Register<WorkbenchRecipeTab>();
    platform::ComponentRegistry::Register<WorkbenchUpgradePanel>();
    platform::ComponentRegistry::Register<WorkbenchUpgradeLevelTab>();
    platform::ComponentRegistry::Register<WorkbenchIngredientSlot>();
    platform::ComponentRegistry::Register<WorkbenchResultSlot>();
    platform::ComponentRegistry::Register<WorkbenchHeaderView>();
    platform::ComponentRegistry::Register<CraftingStandardTrigger>();
}

} // namespace game
