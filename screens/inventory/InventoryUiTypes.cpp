/*
 * Enters the inventory and crafting screens' classes in the engine's two registries.
 * RegisterInventoryUiTypes fills the type registry it is given; RegisterInventoryUiComponents
 * fills the global component registry, binds message names to methods and registers the loaders of
 * the two data assets. Each component listed directly in the second function has a type entry in
 * the first, but not the other way round: bases, events and assets have a type entry alone. The
 * workbench, standard crafting and storage picker screens keep their own lists, which are called
 * from both functions.
 */
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/required/RequiredItemsPanel.h"
#include "screens/inventory/storage/StoragePickerTypes.h"

#include "game/items/equipment/CharacterWindow.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/inventory/dialogs/AmountFieldControls.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/drag/DraggingOutline.h"
#include "screens/inventory/tips/TipHoldHandler.h"
#include "screens/inventory/tips/TipPlacementUIController.h"
#include "screens/inventory/tips/TipView.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/HudVitalStats.h"
#include "screens/inventory/drag/IInventoryDragAccepter.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "screens/inventory/drag/InventoryDragAccepter.h"
#include "screens/inventory/InventoryMessages.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/CollectionSlotReparenting.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "screens/inventory/description/EffectDescriptorView.h"
#include "screens/inventory/description/ItemDescriptorStatsAndEffectsUIController.h"
#include "screens/inventory/description/ItemDescriptorWhereFindUIController.h"
#include "screens/inventory/description/StatsBigDescriptorView.h"
#include "screens/inventory/description/WhereToFindView.h"
#include "screens/inventory/rows/InventoryContextMenuRowUI.h"
#include "screens/inventory/windows/InventoryContextMenu.h"
#include "screens/inventory/windows/ItemInfoTooltip.h"
#include "screens/inventory/rows/PooledRowUI.h"
#include "screens/inventory/slots/InventoryActionHelper.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/KeyLabelSlot.h"
#include "screens/inventory/slots/ReferenceSumSlot.h"
#include "screens/inventory/slots/LootBoxSlot.h"
#include "screens/inventory/slots/HackLootSlot.h"
#include "screens/inventory/cardreader/CardReaderCollection.h"
#include "screens/inventory/slots/DisplayOnlySlot.h"
#include "screens/inventory/slots/InventorySlotView.h"
#include "screens/inventory/windows/SelectableObjectInfoUI.h"
#include "screens/inventory/currency/CurrencyAmountButtonUI.h"
#include "screens/inventory/currency/CurrencyGroupUI.h"
#include "screens/inventory/currency/CurrencyUI.h"
#include "screens/inventory/windows/WorldSpacePositioner.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "screens/inventory/scavenger/ItemScavenger.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "screens/inventory/raiders/RaiderAttackDialog.h"
#include "screens/inventory/raiders/RaiderDialogWindow.h"
#include "screens/inventory/raiders/RaiderTraderWindow.h"
#include "screens/inventory/raiders/RaiderShopWindow.h"
#include "screens/inventory/scavenger/ScavengerTrigger.h"
#include "screens/inventory/received/BoxTriggerAutoplayUI.h"
#include "screens/inventory/scavenger/ScavengerFlyLabel.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/mechanisms/MechanismTrigger.h"
#include "screens/inventory/mechanisms/TransportWindow.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"
#include "screens/inventory/mechanisms/RepairTrigger.h"
#include "screens/inventory/mechanisms/RepairWindow.h"
#include "screens/inventory/windows/ResetPointsWindow.h"
#include "screens/inventory/windows/InventoryMainView.h"
#include "screens/inventory/slots/ItemCollectionSlotStatic.h"
#include "screens/inventory/windows/InventoryCraftingCategory.h"
#include "screens/inventory/slots/ItemCollectionSlotTrader.h"
#include "screens/inventory/mechanisms/RepairableStation.h"
#include "screens/inventory/npc/NpcItemListUI.h"
#include "screens/inventory/npc/QuestDialog.h"
#include "screens/inventory/npc/QuestTaskView.h"
#include "game/building/HomeStorageCountsLink.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "screens/inventory/windows/InventoryWindowEvents.h"
#include "screens/inventory/dialogs/ItemIntValDialog.h"
#include "screens/inventory/KeyHoldTrigger.h"
#include "screens/inventory/dialogs/NoticeMessageUI.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/inventory/stats/PlayerStatBarUI.h"
#include "screens/inventory/stats/PlayerStatIconBarUI.h"
#include "screens/inventory/stats/PlayerStatLevelBarUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "ui/windows/UIWindow.h"
#include "screens/crafting/CraftingWindowBase.h"
#include "game/crafting/CraftingLayoutTrigger.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "screens/crafting/stations/BlueprintLayoutCollection.h"
#include "screens/inventory/slots/CollectionScrollView.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "screens/crafting/standard/StandardWindowTypes.h"
#include "screens/crafting/workbench/WorkbenchWindowTypes.h"

namespace game::inventory {

// Writes to the registry passed in and to nothing else here, so a second registry needs its own
// call. A new class is not picked up by including its header; it needs a line here and, if it is a
// component, another in RegisterInventoryUiComponents.
void RegisterInventoryUiTypes(platform::TypeRegistry& registry) {
    registry.Register<StatsBigDescriptorView>();
    registry.Register<EffectDescriptorView>();
    registry.Register<WhereToFindView>();
    registry.Register<ItemDescriptorStatsAndEffectsUIController>();
    registry.Register<ItemDescriptorWhereFindUIController>();
    // This type and InventoryMessages are data assets, not components. Their counterpart in the
    // second function is RegisterAssetType, which installs the code that reads their files.
    registry.Register<InventorySettingsDatabase>();
    registry.Register<InventoryMessages>();
    // Both managers are behaviours and so appear in both functions. Their asset and dialog
    // references are the fields listed in HF_RECORD in their headers; registering the class here
    // does not add a field to that list.
    registry.Register<InventorySettingsManager>();
    registry.Register<InventoryUIManager>();
    registry.Register<SelectableObjectInfoUI>();
    registry.Register<CurrencyUI>();
    registry.Register<CurrencyGroupUI>();
    registry.Register<CurrencyAmountButtonUI>();
    registry.Register<WorldSpacePositioner>();
    // Has a type entry but no component entry, unlike ItemCollectionSlotUI on the next line, which
    // has both.
    registry.Register<ItemCollectionSlotUIBase>();
    registry.Register<ItemCollectionSlotUI>();
    registry.Register<ItemCollectionView>();
    registry.Register<CollectionSlotReparenting>();
    registry.Register<ItemCollectionSlot>();
    registry.Register<InventoryActionHelper>();
    registry.Register<InventoryContextMenuRowUI>();
    registry.Register<InventoryContextMenu>();
    registry.Register<ItemInfoTooltip>();
    registry.Register<PooledRowUI>();
    // No include above is named after this class, so look for it by symbol and not by file name;
    // it is registered as a component as well.
    registry.Register<PooledIconUI>();
    registry.Register<KeyLabelSlot>();
    registry.Register<ReferenceSumSlot>();
    registry.Register<LootBoxSlot>();
    registry.Register<HackLootSlot>();
    registry.Register<CardReaderCollection>();
    registry.Register<DisplayOnlySlot>();
    registry.Register<InventorySlotView>();
    registry.Register<InventoryWindow>();
    // Its header lies with the item model's equipment code and not with the screens, yet both of
    // its registrations are made here.
    registry.Register<CharacterWindow>();
    registry.Register<ItemScavenger>();
    registry.Register<ScavengerWindow>();
    registry.Register<RaiderTraderWindow>();
    registry.Register<RaiderDialogWindow>();
    registry.Register<RaiderAttackDialog>();
    registry.Register<RaiderShopWindow>();
    // Like PooledIconUI, this class has no include named after it. It needs its component entry in
    // the second function too.
    registry.Register<ReputationShopTrigger>();
    registry.Register<ScavengerTrigger>();
    registry.Register<ScavengerFlyLabel>();
    registry.Register<BoxTriggerAutoplayUI>();
    registry.Register<MechanismCollection>();
    registry.Register<MechanismTrigger>();
    registry.Register<TransportWindow>();
    registry.Register<ObjectRepairWindow>();
    registry.Register<RepairTrigger>();
    registry.Register<RepairWindow>();
    registry.Register<ResetPointsWindow>();
    registry.Register<InventoryMainView>();
    registry.Register<ItemCollectionSlotStatic>();
    registry.Register<InventoryCraftingCategory>();
    registry.Register<ItemCollectionSlotTrader>();
    registry.Register<RepairableStation>();
    registry.Register<NpcItemListUI>();
    registry.Register<QuestTaskView>();
    registry.Register<QuestDialog>();
    // Of the two home storage classes, this one is entered as a type alone, while
    // HomeStorageCountsLink also has a component entry. Both headers come from outside the
    // screens' folder.
    registry.Register<HomeStorageInventory>();
    registry.Register<HomeStorageCountsLink>();
    // These five types, down to SpeedAcceleratorBuffChanged, have no component entry in the second
    // function. They also have no includes named after them, so a search by file name will not
    // find them.
    registry.Register<DamageColdWeaponsBuffChanged>();
    registry.Register<ResistanceDamageBuffChanged>();
    registry.Register<InvisibleGenomBuffChanged>();
    registry.Register<HealthRegeneratorBuffChanged>();
    registry.Register<SpeedAcceleratorBuffChanged>();
    // Not entered as a component, but its type is still used in the second function: the
    // OnYesButtonClicked message is bound to it instead of to each dialog.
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
    // Press-and-hold tips.
    registry.Register<TipView>();
    registry.Register<TipPlacementUIController>();
    // Type entry alone: the second function registers TipHandler and StatTipHandler as components,
    // but not this class.
    registry.Register<TipHoldHandler>();
    registry.Register<TipHandler>();
    registry.Register<StatTipHandler>();
    registry.Register<KeyHoldTrigger>();
    // Entered as a type without a component entry; InventoryDragAccepter, two lines down, is the
    // one that has both.
    registry.Register<IInventoryDragAccepter>();
    registry.Register<DraggingOutline>();
    registry.Register<InventoryDragAccepter>();
    registry.Register<HudVitalStats>();
    // No component entry is made directly for this class, whereas the two layout classes that
    // follow have one each.
    registry.Register<CraftingWindowBase>();
    registry.Register<CraftingWindowLayoutUI>();
    registry.Register<CraftingWindowLayout>();
    registry.Register<BlueprintLayoutCollection>();
    // The same split as for CraftingWindowBase: a type entry here, with CraftingLayoutTrigger as
    // the class that is also a component.
    registry.Register<CraftingTriggerBase>();
    registry.Register<CraftingLayoutTrigger>();
    // These three calls add to the same registry. Each has a twin ending in Components in the
    // second function, so a new class of one of these groups belongs in the group's own lists and
    // not in this one.
    RegisterWorkbenchWindowTypes(registry);
    RegisterStandardWindowTypes(registry);
    RegisterStoragePickerTypes(registry);
    registry.Register<RequiredItemsPanel>();
    registry.Register<CollectionScrollView>();
}

// Takes no argument because the component registry is reached through static functions. The plain
// Register calls and the asset loaders run again on a repeated call, while each message binding
// first asks whether it already has a receiver. A new message needs the same guard, or its method
// would be bound once more with every call.
void RegisterInventoryUiComponents() {
    platform::ComponentRegistry::Register<SelectableObjectInfoUI>();
    platform::ComponentRegistry::Register<CurrencyUI>();
    platform::ComponentRegistry::Register<CurrencyGroupUI>();
    platform::ComponentRegistry::Register<CurrencyAmountButtonUI>();
    platform::ComponentRegistry::Register<WorldSpacePositioner>();
    platform::ComponentRegistry::Register<StatsBigDescriptorView>();
    platform::ComponentRegistry::Register<EffectDescriptorView>();
    platform::ComponentRegistry::Register<WhereToFindView>();
    platform::ComponentRegistry::Register<ItemDescriptorStatsAndEffectsUIController>();
    platform::ComponentRegistry::Register<ItemDescriptorWhereFindUIController>();
    // Without this entry and the next, the registry would have the managers' types but not the
    // components themselves. InventorySettingsManager::Current() then has no manager to find and
    // gives defaults, and the getters of InventoryUIManager give null.
    platform::ComponentRegistry::Register<InventorySettingsManager>();
    platform::ComponentRegistry::Register<InventoryUIManager>();
    // Messages add up with every registration: add it once per engine.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIManager>(), "ToggleInventoryWindow").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIManager>("ToggleInventoryWindow",
                                                                         &InventoryUIManager::ToggleInventoryWindow);
    // Receivers is asked for a type and a name together, so the binding of "ToggleInventoryWindow"
    // just above does not count here. On a first call the list is empty and the method is bound;
    // on a second call it holds that entry and the step is skipped.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIManager>(), "ToggleStatsWindow").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIManager>("ToggleStatsWindow",
                                                                         &InventoryUIManager::ToggleStatsWindow);
    // ItemCollectionSlotUIBase, which precedes this class in the type list, is left out here.
    platform::ComponentRegistry::Register<ItemCollectionSlotUI>();
    platform::ComponentRegistry::Register<ItemCollectionView>();
    platform::ComponentRegistry::Register<CollectionSlotReparenting>();
    // The quoted name is what a sender has to use, and it must be the same in the guard and in the
    // registration. If the two differed, the guard would look up a name that is not being bound
    // and would add the method again on every call. The compiler checks the method pointer but not
    // the strings.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<ItemCollectionView>(), "SortCollection").empty())
        platform::ComponentRegistry::RegisterMessage<ItemCollectionView>("SortCollection",
                                                                         &ItemCollectionView::SortCollection);
    platform::ComponentRegistry::Register<ItemCollectionSlot>();
    platform::ComponentRegistry::Register<InventoryActionHelper>();
    platform::ComponentRegistry::Register<InventoryContextMenuRowUI>();
    platform::ComponentRegistry::Register<InventoryContextMenu>();
    platform::ComponentRegistry::Register<ItemInfoTooltip>();
    platform::ComponentRegistry::Register<PooledRowUI>();
    // PooledRowUI and PooledIconUI are separate components and need one entry each; registering
    // the first does not cover the second.
    platform::ComponentRegistry::Register<PooledIconUI>();
    platform::ComponentRegistry::Register<KeyLabelSlot>();
    platform::ComponentRegistry::Register<ReferenceSumSlot>();
    platform::ComponentRegistry::Register<LootBoxSlot>();
    platform::ComponentRegistry::Register<HackLootSlot>();
    platform::ComponentRegistry::Register<CardReaderCollection>();
    platform::ComponentRegistry::Register<DisplayOnlySlot>();
    platform::ComponentRegistry::Register<InventorySlotView>();
    platform::ComponentRegistry::Register<InventoryWindow>();
    platform::ComponentRegistry::Register<CharacterWindow>();
    platform::ComponentRegistry::Register<ItemScavenger>();
    platform::ComponentRegistry::Register<ScavengerWindow>();
    platform::ComponentRegistry::Register<RaiderTraderWindow>();
    platform::ComponentRegistry::Register<RaiderDialogWindow>();
    platform::ComponentRegistry::Register<RaiderAttackDialog>();
    platform::ComponentRegistry::Register<RaiderShopWindow>();
    platform::ComponentRegistry::Register<ReputationShopTrigger>();
    platform::ComponentRegistry::Register<ScavengerTrigger>();
    platform::ComponentRegistry::Register<ScavengerFlyLabel>();
    platform::ComponentRegistry::Register<BoxTriggerAutoplayUI>();
    platform::ComponentRegistry::Register<MechanismCollection>();
    platform::ComponentRegistry::Register<MechanismTrigger>();
    platform::ComponentRegistry::Register<TransportWindow>();
    platform::ComponentRegistry::Register<ObjectRepairWindow>();
    platform::ComponentRegistry::Register<RepairTrigger>();
    platform::ComponentRegistry::Register<RepairWindow>();
    platform::ComponentRegistry::Register<ResetPointsWindow>();
    platform::ComponentRegistry::Register<InventoryMainView>();
    platform::ComponentRegistry::Register<ItemCollectionSlotStatic>();
    platform::ComponentRegistry::Register<InventoryCraftingCategory>();
    platform::ComponentRegistry::Register<ItemCollectionSlotTrader>();
    platform::ComponentRegistry::Register<RepairableStation>();
    platform::ComponentRegistry::Register<NpcItemListUI>();
    // The guard follows the component's own registration, as with SortCollection, which keeps a
    // class and its messages together in the list.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<NpcItemListUI>(), "PlaceNotices").empty())
        platform::ComponentRegistry::RegisterMessage<NpcItemListUI>("PlaceNotices", &NpcItemListUI::PlaceNotices);
    platform::ComponentRegistry::Register<QuestTaskView>();
    platform::ComponentRegistry::Register<QuestDialog>();
    // HomeStorageInventory has a type entry next to this class's but is not registered as a
    // component.
    platform::ComponentRegistry::Register<HomeStorageCountsLink>();
    platform::ComponentRegistry::Register<CraftingWindowLayoutUI>();
    platform::ComponentRegistry::Register<CraftingWindowLayout>();
    platform::ComponentRegistry::Register<BlueprintLayoutCollection>();
    // "Open" is a general word, but the lookup names BlueprintLayoutCollection as well, so the
    // binding belongs to this class and not to every class with a method of that name.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<BlueprintLayoutCollection>(), "Open").empty())
        platform::ComponentRegistry::RegisterMessage<BlueprintLayoutCollection>("Open", &BlueprintLayoutCollection::Open);
    // Bound to CraftingWindowLayoutUI, not to CraftingWindowLayout; the two names are easily
    // confused, and both are components in their own right.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<CraftingWindowLayoutUI>(), "CloseClicked").empty())
        platform::ComponentRegistry::RegisterMessage<CraftingWindowLayoutUI>("CloseClicked",
                                                                             &CraftingWindowLayoutUI::CloseClicked);
    // CraftingTriggerBase is entered as a type alone, so this is the trigger class that gets a
    // component entry here.
    platform::ComponentRegistry::Register<CraftingLayoutTrigger>();
    // This call and the next are the component halves of the workbench and standard groups. The
    // storage picker's half comes further down, after the asset loaders.
    RegisterWorkbenchWindowComponents();
    RegisterStandardWindowComponents();
    // A dialog's confirm key answers as its yes button does.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<InventoryUIDialogBase>(), "OnYesButtonClicked").empty())
        platform::ComponentRegistry::RegisterMessage<InventoryUIDialogBase>("OnYesButtonClicked",
                                                                            &InventoryUIDialogBase::OnYesButtonClicked);
    // The dialogs from here on get no message binding of their own; the one for the yes button is
    // made above on InventoryUIDialogBase. Adding it again for a single dialog would make a second
    // registration under another type, which the guard above does not look for.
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
    platform::ComponentRegistry::Register<TipView>();
    platform::ComponentRegistry::Register<TipPlacementUIController>();
    // TipHoldHandler stands before this class in the type list but has no component entry.
    platform::ComponentRegistry::Register<TipHandler>();
    platform::ComponentRegistry::Register<StatTipHandler>();
    platform::ComponentRegistry::Register<KeyHoldTrigger>();
    platform::ComponentRegistry::Register<DraggingOutline>();
    // The interface type IInventoryDragAccepter is not registered as a component; this class is.
    platform::ComponentRegistry::Register<InventoryDragAccepter>();
    platform::ComponentRegistry::Register<HudVitalStats>();
    // This and the next call register asset loaders, not components. Each hands ResourceLoaders a
    // function under the asset's full type name, so they have to run before a file of either type
    // is loaded through it. They carry no guard, and since the functions hold no state, a repeated
    // call passes on the same reading code.
    InventorySettingsDatabase::RegisterAssetType();
    InventoryMessages::RegisterAssetType();
    // The component half of the storage picker group, whose types the first function adds through
    // RegisterStoragePickerTypes.
    RegisterStoragePickerComponents();
    platform::ComponentRegistry::Register<RequiredItemsPanel>();
    // The last two entries mirror the end of the type list; a class added there as a component
    // needs its line here as well.
    platform::ComponentRegistry::Register<CollectionScrollView>();
}

}  // namespace game::inventory
