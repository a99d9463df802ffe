/*
 * Makes the crafting windows, their rows and their popups known to the platform through two
 * separate tables. One function fills the type registry the caller passes in, the other the global
 * component registry, where it also ties a message name to a window method. The type list is the
 * longer one: the pack request and the two blueprint events appear there and are not components.
 */
#include "screens/crafting/standard/StandardWindowTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/windows/UIWindow.h"
#include "platform/runtime/TypeInfo.h"
#include "game/crafting/BlueprintPackRecords.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/rewardpopup/BlueprintRewardPopupController.h"
#include "screens/crafting/rewardpopup/BlueprintRewardPopupView.h"
#include "screens/crafting/standard/CraftingWindowStandardUI.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"

namespace game {

// A further window or row of this group needs a line here and another in the component function
// below; a plain request or event record needs only this one.
void RegisterStandardWindowTypes(platform::TypeRegistry& registry) {
    registry.Register<InventoryCraftingBlueprintUI>();
    registry.Register<CraftingWindowStandardUI>();
    registry.Register<BlueprintsWindow>();
    registry.Register<DynamicPackRequest>();
    registry.Register<BlueprintRewardEvent>();
    registry.Register<BlueprintCraftStartedEvent>();
    registry.Register<BlueprintRewardPopupController>();
    registry.Register<BlueprintRewardPopupView>();
}

// The message is bound by its text, so renaming the method does not rename "CloseWindow": whatever
// sends that string still has to match it.
void RegisterStandardWindowComponents() {
    platform::ComponentRegistry::Register<InventoryCraftingBlueprintUI>();
    platform::ComponentRegistry::Register<CraftingWindowStandardUI>();
    platform::ComponentRegistry::Register<BlueprintsWindow>();
    platform::ComponentRegistry::Register<BlueprintRewardPopupController>();
    platform::ComponentRegistry::Register<BlueprintRewardPopupView>();
    // The close button lets a station that has the window go, or just hides it.
    platform::ComponentRegistry::RegisterMessage<CraftingWindowStandardUI>("CloseWindow",
                                                                          &CraftingWindowStandardUI::CloseWindow);
}

} // namespace game
