set(HF_game_crafting_SOURCES
  crafting/CraftEventRecords.cpp
  crafting/BlueprintCatalog.cpp
  crafting/ConstantsController.cpp
  crafting/BlueprintEntity.cpp
  crafting/BlueprintItemMatcher.cpp
  crafting/BlueprintModel.cpp
  crafting/ContainerStorage.cpp
  crafting/ContainerStorageOwn.cpp
  crafting/CraftInfo.cpp
  crafting/CraftingContentCheck.cpp
  crafting/CraftingLayoutTrigger.cpp
  crafting/CraftingLayoutMatcher.cpp
  crafting/CraftingProgressContainer.cpp
  crafting/CraftingRegistration.cpp
  crafting/CraftingRows.cpp
  crafting/CraftingTriggerBase.cpp
  crafting/RewardEntity.cpp
  crafting/RewardProvider.cpp
  crafting/WorkbenchController.cpp
  crafting/WorkbenchSaveData.cpp
  # The item descriptions: the hub controller, the small panel and the big window.
  crafting/description/DescriptorTabCatalog.cpp
  crafting/RewardViewCollectionAsset.cpp
  crafting/description/DescriptorTabView.cpp
  crafting/description/ItemDescriptionBigView.cpp
  crafting/description/ItemDescriptionController.cpp
  crafting/description/ItemDescriptionMiniUIController.cpp
  crafting/description/ItemStatsView.cpp
  # The stations' production markers.
  crafting/production/WorkbenchNotificationsController.cpp
  crafting/production/ProductionStateMarker.cpp
  crafting/production/ProductionStateMarkerConfig.cpp
  crafting/production/ProductionStateView.cpp
  crafting/production/ProductionTypes.cpp
  # The stations' crafting effects.
  crafting/effects/AudioCraftingEffect.cpp
  crafting/effects/CraftingEffect.cpp
  crafting/effects/CraftingEffectCarpentryTable.cpp
  crafting/effects/CraftingEffectController.cpp
  crafting/effects/CraftingEffectFire.cpp
  crafting/effects/CraftingEffectGarden.cpp
  crafting/effects/CraftingEffectMeatDryer.cpp
  crafting/effects/CraftingEffectMill.cpp
  crafting/effects/CraftingEffectSkinDryer.cpp
  crafting/effects/CraftingEffectState.cpp
  crafting/effects/TurningObject.cpp
  # The offer to finish a running round for gold.
  crafting/speedup/CraftingSpeedUpPopup.cpp
  crafting/CraftingStandardTrigger.cpp
  # The production stations: rounds on their own clock, catch-up, speed-up and boosts.
  crafting/stations/CraftingLayout.cpp
  crafting/stations/StationTimeText.cpp
  crafting/stations/StationLayoutRules.cpp
  # What an item is for and where it comes from.
  crafting/uses/CraftingSourcesController.cpp
  crafting/uses/CraftingSourcesModel.cpp
  crafting/uses/ItemUsageDescriptor.cpp
  crafting/uses/ItemUsageLineView.cpp
  crafting/uses/ItemUsageTabView.cpp
)
list(APPEND HF_game_crafting_SOURCES crafting/startitems/StationStartItems.cpp crafting/startitems/StationStartItemsTable.cpp)
list(APPEND HF_game_crafting_SOURCES crafting/startitems/WorkbenchSettingsAsset.cpp)
list(APPEND HF_game_crafting_SOURCES crafting/sheet/BlueprintSheetRow.cpp crafting/sheet/BlueprintDataContainer.cpp)
