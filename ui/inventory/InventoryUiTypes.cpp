#include "ui/inventory/InventoryUiTypes.h"

#include "platform/animation/AnimationClip.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/inventory/AmountFieldControls.h"
#include "ui/inventory/ConfirmationDialog.h"
#include "ui/inventory/ExperienceStatUI.h"
#include "ui/inventory/IntValDialog.h"
#include "ui/inventory/InventoryMessages.h"
#include "ui/inventory/InventorySettingsManager.h"
#include "ui/inventory/InventoryUIManager.h"
#include "ui/inventory/ItemCollectionSlotUI.h"
#include "ui/inventory/ItemCollectionView.h"
#include "ui/inventory/ItemIntValDialog.h"
#include "ui/inventory/NoticeMessageUI.h"
#include "ui/inventory/NoticeUI.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void RegisterInventoryUiTypes(platform::TypeRegistry& registry) {
    registry.Register<InventorySettingsDatabase>();
    registry.Register<InventoryMessages>();
    registry.Register<InventorySettingsManager>();
    registry.Register<InventoryUIManager>();
    registry.Register<ItemCollectionSlotUIBase>();
    registry.Register<ItemCollectionSlotUI>();
    registry.Register<ItemCollectionView>();
    registry.Register<InventoryUIDialogBase>();
    registry.Register<ConfirmationDialog>();
    registry.Register<IntValDialog>();
    registry.Register<ItemIntValDialog>();
    registry.Register<AmountFieldControls>();
    registry.Register<NoticeUI>();
    registry.Register<NoticeMessageUI>();
    registry.Register<ExperienceStatUI>();
}

void RegisterInventoryUiComponents() {
    platform::ComponentRegistry::Register<InventorySettingsManager>();
    platform::ComponentRegistry::Register<InventoryUIManager>();
    // Messages add up with every registration: add it once per engine.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIManager>(), "ToggleInventoryWindow").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIManager>("ToggleInventoryWindow",
                                                                         &InventoryUIManager::ToggleInventoryWindow);
    platform::ComponentRegistry::Register<ItemCollectionSlotUI>();
    platform::ComponentRegistry::Register<ItemCollectionView>();
    platform::ComponentRegistry::Register<ConfirmationDialog>();
    platform::ComponentRegistry::Register<IntValDialog>();
    platform::ComponentRegistry::Register<ItemIntValDialog>();
    platform::ComponentRegistry::Register<AmountFieldControls>();
    platform::ComponentRegistry::Register<NoticeUI>();
    platform::ComponentRegistry::Register<NoticeMessageUI>();
    platform::ComponentRegistry::Register<ExperienceStatUI>();
    InventorySettingsDatabase::RegisterAssetType();
    InventoryMessages::RegisterAssetType();
}

}  // namespace game::inventory
