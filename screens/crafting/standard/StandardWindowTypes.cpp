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
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/CraftingWindowStandardUI.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"

namespace game {

void RegisterStandardWindowTypes(platform::TypeRegistry& registry) {
    registry.Register<InventoryCraftingBlueprintUI>();
    registry.Register<CraftingWindowStandardUI>();
    registry.Register<BlueprintsWindow>();
}

void RegisterStandardWindowComponents() {
    platform::ComponentRegistry::Register<InventoryCraftingBlueprintUI>();
    platform::ComponentRegistry::Register<CraftingWindowStandardUI>();
    platform::ComponentRegistry::Register<BlueprintsWindow>();
    // The close button lets a station that has the window go, or just hides it.
    platform::ComponentRegistry::RegisterMessage<CraftingWindowStandardUI>("CloseWindow",
                                                                          &CraftingWindowStandardUI::CloseWindow);
}

} // namespace game
