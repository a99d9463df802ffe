/*
 * Makes the classes of the inventory screens, with their dialogs, stats, storage and crafting
 * parts, known to the engine in two passes. RegisterInventoryUiTypes puts 38 types into the
 * registry it is given; RegisterInventoryUiComponents goes through static calls and adds 25
 * components, three named messages and two asset types. Every class in the second pass is also in
 * the first, so a new component needs a line in both. The first pass holds 11 types more, which
 * are not registered as components.
 */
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
#include "platform/ui/Toggle.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/inventory/dialogs/AmountFieldControls.h"
#include "ui/inventory/dialogs/ConfirmationDialog.h"
#include "ui/inventory/drag/DraggingOutline.h"
#include "ui/inventory/stats/ExperienceStatUI.h"
#include "ui/inventory/stats/HudVitalStats.h"
#include "ui/inventory/drag/IInventoryDragAccepter.h"
#include "ui/inventory/dialogs/IntValDialog.h"
#include "ui/inventory/drag/InventoryDragAccepter.h"
#include "ui/inventory/InventoryMessages.h"
#include "ui/inventory/InventorySettingsManager.h"
#include "ui/inventory/InventoryUIManager.h"
#include "ui/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/inventory/slots/ItemCollectionView.h"
#include "ui/inventory/slots/ItemCollectionSlot.h"
#include "ui/inventory/windows/InventoryWindow.h"
#include "ui/inventory/storage/HomeStorageCountsLink.h"
#include "ui/inventory/storage/HomeStorageInventory.h"
#include "ui/inventory/windows/InventoryWindowEvents.h"
#include "ui/inventory/dialogs/ItemIntValDialog.h"
#include "ui/inventory/KeyHoldTrigger.h"
#include "ui/inventory/dialogs/NoticeMessageUI.h"
#include "ui/inventory/dialogs/NoticeUI.h"
#include "ui/inventory/stats/PlayerStatBarUI.h"
#include "ui/inventory/stats/PlayerStatIconBarUI.h"
#include "ui/inventory/stats/PlayerStatLevelBarUI.h"
#include "ui/inventory/stats/StatCategoryUI.h"
#include "ui/inventory/stats/StatsWindowUI.h"
#include "ui/windows/UIWindow.h"
#include "ui/crafting/CraftingWindowBase.h"
#include "ui/crafting/CraftingLayoutTrigger.h"
#include "ui/crafting/CraftingWindowLayoutUI.h"

namespace game::inventory {

// Writes only to the registry passed in, so each registry that must know these types needs its own
// call. No line here tests for an earlier registration, unlike the message lines of the second
// pass.
void RegisterInventoryUiTypes(platform::TypeRegistry& registry) {
    registry.Register<InventorySettingsDatabase>();
    registry.Register<InventoryMessages>();
    registry.Register<InventorySettingsManager>();
    registry.Register<InventoryUIManager>();
    // Listed as a type but not as a component; ItemCollectionSlotUI on the next line is in both
    // passes.
    registry.Register<ItemCollectionSlotUIBase>();
    registry.Register<ItemCollectionSlotUI>();
    registry.Register<ItemCollectionView>();
    registry.Register<ItemCollectionSlot>();
    registry.Register<InventoryWindow>();
    // Has no line in the component pass, while HomeStorageCountsLink, registered next, does.
    registry.Register<HomeStorageInventory>();
    registry.Register<HomeStorageCountsLink>();
    // This and the next four are known as types only; the component pass leaves them out.
    registry.Register<DamageColdWeaponsBuffChanged>();
    registry.Register<ResistanceDamageBuffChanged>();
    registry.Register<InvisibleGenomBuffChanged>();
    registry.Register<HealthRegeneratorBuffChanged>();
    registry.Register<SpeedAcceleratorBuffChanged>();
    // Type only as well; the three dialog classes after it are registered as components one by
    // one.
    registry.Register<InventoryUIDialogBase>();
    registry.Register<ConfirmationDialog>();
    registry.Register<IntValDialog>();
    registry.Register<ItemIntValDialog>();
    registry.Register<AmountFieldControls>();
    registry.Register<NoticeUI>();
    registry.Register<NoticeMessageUI>();
    registry.Register<ExperienceStatUI>();
    registry.Register<StatCategoryUI>();
    registry.Register<StatsWindowUI>();
    registry.Register<PlayerStatBarUI>();
    registry.Register<PlayerStatIconBarUI>();
    registry.Register<PlayerStatLevelBarUI>();
    registry.Register<KeyHoldTrigger>();
    // Type only, while InventoryDragAccepter two lines on appears in both passes.
    registry.Register<IInventoryDragAccepter>();
    registry.Register<DraggingOutline>();
    registry.Register<InventoryDragAccepter>();
    registry.Register<HudVitalStats>();
    // Like CraftingTriggerBase below, this one stays out of the component pass;
    // CraftingWindowLayoutUI and CraftingLayoutTrigger are in it.
    registry.Register<CraftingWindowBase>();
    registry.Register<CraftingWindowLayoutUI>();
    registry.Register<CraftingTriggerBase>();
    registry.Register<CraftingLayoutTrigger>();
}

// Takes no argument because what it fills is reached through static functions. A repeated call
// adds none of the three messages again, as each is preceded by a test for existing receivers; the
// Register and RegisterAssetType lines run every time.
void RegisterInventoryUiComponents() {
    platform::ComponentRegistry::Register<InventorySettingsManager>();
    platform::ComponentRegistry::Register<InventoryUIManager>();
    // Messages add up with every registration: add it once per engine.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIManager>(), "ToggleInventoryWindow").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIManager>("ToggleInventoryWindow",
                                                                         &InventoryUIManager::ToggleInventoryWindow);
    // Each message name has its own test: if ToggleInventoryWindow already has a receiver and this
    // one has none, only this one is added.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIManager>(), "ToggleStatsWindow").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIManager>("ToggleStatsWindow",
                                                                         &InventoryUIManager::ToggleStatsWindow);
    platform::ComponentRegistry::Register<ItemCollectionSlotUI>();
    platform::ComponentRegistry::Register<ItemCollectionView>();
    platform::ComponentRegistry::Register<ItemCollectionSlot>();
    platform::ComponentRegistry::Register<InventoryWindow>();
    platform::ComponentRegistry::Register<HomeStorageCountsLink>();
    platform::ComponentRegistry::Register<CraftingWindowLayoutUI>();
    // The test asks for this type and this name together, so the two manager messages above have
    // no bearing on it.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<CraftingWindowLayoutUI>(), "CloseClicked").empty())
        platform::ComponentRegistry::RegisterMessage<CraftingWindowLayoutUI>("CloseClicked",
                                                                             &CraftingWindowLayoutUI::CloseClicked);
    platform::ComponentRegistry::Register<CraftingLayoutTrigger>();
    platform::ComponentRegistry::Register<ConfirmationDialog>();
    platform::ComponentRegistry::Register<IntValDialog>();
    platform::ComponentRegistry::Register<ItemIntValDialog>();
    platform::ComponentRegistry::Register<AmountFieldControls>();
    platform::ComponentRegistry::Register<NoticeUI>();
    platform::ComponentRegistry::Register<NoticeMessageUI>();
    platform::ComponentRegistry::Register<ExperienceStatUI>();
    platform::ComponentRegistry::Register<StatCategoryUI>();
    platform::ComponentRegistry::Register<StatsWindowUI>();
    platform::ComponentRegistry::Register<PlayerStatBarUI>();
    platform::ComponentRegistry::Register<PlayerStatIconBarUI>();
    platform::ComponentRegistry::Register<PlayerStatLevelBarUI>();
    platform::ComponentRegistry::Register<KeyHoldTrigger>();
    platform::ComponentRegistry::Register<DraggingOutline>();
    platform::ComponentRegistry::Register<InventoryDragAccepter>();
    platform::ComponentRegistry::Register<HudVitalStats>();
    // The two asset classes register through a static function of their own instead of
    // ComponentRegistry; the first pass enters both as types too.
    InventorySettingsDatabase::RegisterAssetType();
    InventoryMessages::RegisterAssetType();
}

}  // namespace game::inventory
