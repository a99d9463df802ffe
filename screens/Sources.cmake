# The screens above the game, one folder each. Paths are relative to this folder.
set(HF_screens_SOURCES
  ScreenTypes.cpp
)
# The HUD.
list(APPEND HF_screens_SOURCES
  hud/BuildButton.cpp
  hud/popups/HudPopupTypes.cpp
  hud/popups/NameChangeView.cpp
  hud/popups/EnergyShopView.cpp
  hud/popups/EnergyRefillTimer.cpp
  hud/popups/JumpPopupAnimator.cpp
  hud/popups/PlayerNameClickArea.cpp
  hud/popups/PlayerNameLabel.cpp
  hud/popups/PlayerNameButton.cpp
  hud/HUDEnemyTrackingUIController.cpp
  hud/HideAfterAnimation.cpp
  hud/HudMovementStick.cpp
  hud/LvlUpPopupUIController.cpp
  hud/HudTypes.cpp
  hud/MapExitButton.cpp
  hud/NotificationView.cpp
  hud/MovementJoystick.cpp
  hud/DragStick.cpp
  hud/enemy/EnemyHealthBarView.cpp
  hud/enemy/EnemyTargetUIController.cpp
  hud/OnScreenStickControl.cpp
  hud/ShopLotButton.cpp
  hud/placements/PlacementButtonView.cpp
  hud/placements/PlacementUIController.cpp
  hud/placements/AdvertisementNotifyUIController.cpp
  hud/StickDirectionArrow.cpp
  hud/TripButton.cpp
  hud/TimerText.cpp
  hud/widgets/ClickRelay.cpp
  hud/widgets/SimplePopup.cpp
  hud/widgets/HoldPressButton.cpp
  hud/widgets/TextWidthFitter.cpp
  hud/widgets/ClickSound.cpp
  hud/widgets/PulseScale.cpp
  hud/widgets/SwapSliderSetting.cpp
  hud/counters/CountCoins.cpp
  hud/counters/CountDrones.cpp
  hud/back/ClosablePopup.cpp
  hud/back/BackPressCloser.cpp
  hud/back/ExitConfirmPopup.cpp
  hud/back/NestedCanvasOrder.cpp
  hud/back/SlotClickRelay.cpp
  hud/back/SystemMessageLabel.cpp
  hud/rewards/RewardIconCatalog.cpp
  hud/player/AutoCollectButton.cpp
  hud/player/DeathPopupView.cpp
  hud/player/ReanimationDroneView.cpp
  hud/rewards/RewardIconKinds.cpp
  hud/stats/StatBarView.cpp
  hud/stats/PlayerStatsHud.cpp
  hud/stats/ExperienceBarHud.cpp
  hud/stats/EquipmentDurabilityIndicator.cpp
  hud/enemy/EnemyHealthBar.cpp
  hud/toasts/ToastPool.cpp
  hud/toasts/ExperienceToastHud.cpp
  hud/toasts/FloatingTextsUIController.cpp
  hud/toasts/ShowTrigger.cpp
  hud/toasts/InnerMonologueHud.cpp
  hud/effects/DurationText.cpp
  hud/effects/TimedEffectIcon.cpp
  hud/effects/DateEffectIcon.cpp
  hud/effects/ItemEffectIcon.cpp
  hud/effects/TextEffectIcon.cpp
  hud/effects/BuffEffectIcon.cpp
  hud/effects/ExperienceBoostIcon.cpp
  hud/effects/InfiniteEnergyIcon.cpp
  hud/effects/RadiationEffectIcon.cpp
  hud/effects/CompanionDroneIcon.cpp
  hud/effects/TimedInfoPopup.cpp
  hud/effects/TimedIconPopupRelay.cpp
  hud/press/LongPressEventTrigger.cpp
  hud/press/ItemInfoBox.cpp
  hud/press/OrientationSwitch.cpp
  hud/press/HideReanimatorIcon.cpp
)
# The cloud popups and controllers.
list(APPEND HF_screens_SOURCES
  cloud/CloudCodeConfirmPopup.cpp
  cloud/CloudConnectUIController.cpp
  cloud/CloudLocalizedText.cpp
  cloud/CloudMessagePopup.cpp
  cloud/CloudRestoreUIController.cpp
  cloud/CloudViewComponents.cpp
)
# The start scene's loaders.
list(APPEND HF_screens_SOURCES
  startup/AppUpdateViews.cpp
  startup/CloudInitialSceneLoader.cpp
  startup/InitialSceneLoader.cpp
  startup/StartupGateControllers.cpp
  startup/StartupStageControllers.cpp
  startup/ServiceStatusViews.cpp
  startup/StartupGateView.cpp
  startup/StartupGateViews.cpp
)
# The inventory screens.
list(APPEND HF_screens_SOURCES
  inventory/dialogs/AmountFieldControls.cpp
  inventory/slots/AmountText.cpp
  inventory/dialogs/ConfirmationDialog.cpp
  inventory/drag/DragHandlers.cpp
  inventory/drag/DraggingOutline.cpp
  inventory/stats/ExperienceStatUI.cpp
  inventory/stats/HudVitalStats.cpp
  # Press-and-hold tips.
  inventory/tips/TipHoldHandler.cpp
  inventory/tips/TipPlacementUIController.cpp
  inventory/tips/TipView.cpp
  inventory/dialogs/IntValDialog.cpp
  inventory/InventoryActionInput.cpp
  inventory/drag/InventoryDragAccepter.cpp
  inventory/InventoryMessages.cpp
  inventory/InventorySettingsDatabase.cpp
  inventory/InventorySettingsManager.cpp
  inventory/dialogs/InventoryUIDialogBase.cpp
  inventory/drag/InventoryUIDragUtility.cpp
  inventory/InventoryUIManager.cpp
  inventory/InventoryUiTypes.cpp
  inventory/slots/ItemCollectionSlotUI.cpp
  inventory/slots/ItemCollectionSlotUIBase.cpp
  inventory/slots/ItemCollectionView.cpp
  inventory/slots/CollectionSlotReparenting.cpp
  inventory/description/DescriptionPanels.cpp
  inventory/description/DescriptionRowViews.cpp
  inventory/slots/GameSlotUse.cpp
  inventory/slots/GameWindows.cpp
  inventory/windows/InventoryBuffTimers.cpp
  inventory/windows/InventoryWindow.cpp
  inventory/windows/InventoryWindowActions.cpp
  inventory/slots/ItemCollectionSlot.cpp
  inventory/slots/SlotDropRouter.cpp
  inventory/slots/SlotStackMerge.cpp
  inventory/dialogs/ItemIntValDialog.cpp
  inventory/KeyHoldTrigger.cpp
  inventory/dialogs/NoticeMessageUI.cpp
  inventory/dialogs/NoticeUI.cpp
  inventory/stats/PlayerStatBarUI.cpp
  inventory/stats/PlayerStatIconBarUI.cpp
  inventory/stats/PlayerStatLevelBarUI.cpp
  inventory/stats/StatCategoryUI.cpp
  inventory/stats/StatsWindowUI.cpp
  inventory/drag/UIPointer.cpp
  inventory/stats/ValueBarUI.cpp
)
# The crafting windows.
list(APPEND HF_screens_SOURCES
  crafting/CraftingWindowBase.cpp
  crafting/CraftingWindowLayoutUI.cpp
  # The production stations' window.
  crafting/stations/CraftingWindowLayout.cpp
  crafting/stations/BlueprintLayoutCollection.cpp
  crafting/InventoryCraftHints.cpp
  # The workbench window: its recipe list and upgrade panel.
  crafting/workbench/WorkbenchCraftingWindow.cpp
  crafting/workbench/WorkbenchIngredientSlot.cpp
  crafting/workbench/WorkbenchRecipeList.cpp
  crafting/workbench/WorkbenchRecipeTab.cpp
  crafting/workbench/WorkbenchResultSlot.cpp
  crafting/workbench/WorkbenchTimeText.cpp
  crafting/workbench/WorkbenchUpgradeLevelTab.cpp
  crafting/workbench/WorkbenchUpgradePanel.cpp
  crafting/workbench/WorkbenchWindowTypes.cpp
  crafting/workbench/WorkbenchHeaderView.cpp
  # The hero's own crafting list and the standard crafting window.
  crafting/standard/CraftingWindowStandardUI.cpp
  crafting/standard/InventoryCraftingBlueprintUI.cpp
  crafting/standard/StandardWindowTypes.cpp
  crafting/blueprints/BlueprintsWindow.cpp
  crafting/rewardpopup/BlueprintRewardPopupController.cpp
  crafting/rewardpopup/BlueprintRewardPopupView.cpp
)
# The loot box window, list and contents popup.
list(APPEND HF_screens_SOURCES
  lootbox/LootboxAssetView.cpp
  lootbox/LootboxAvailabilityView.cpp
  lootbox/LootboxContentsPopup.cpp
  lootbox/LootboxListView.cpp
  lootbox/LootboxLotView.cpp
  lootbox/LootboxOpenView.cpp
  lootbox/LootboxRareChancesView.cpp
  lootbox/LootboxRewardsView.cpp
  lootbox/LootboxRouletteStrip.cpp
  lootbox/LootboxScreenTypes.cpp
  lootbox/LootboxShelf.cpp
  lootbox/LootboxTitleView.cpp
  lootbox/LootboxWindow.cpp
)
# The mailbox window, its rows, button and loot box shelf.
list(APPEND HF_screens_SOURCES
  mail/MailButtonView.cpp
  mail/MailItemView.cpp
  mail/MailScreenTypes.cpp
  mail/MailboxLootboxShelf.cpp
  mail/MailboxWindow.cpp
)
# The world map's views: indicators, wave lines, the location label, the
# interface bar and the map popups.
list(APPEND HF_screens_SOURCES
  worldmap/BuyEnergyUIController.cpp
  worldmap/RatePopupUIController.cpp
  worldmap/CurrentLocationUIController.cpp
  worldmap/EventPopupView.cpp
  worldmap/FuelView.cpp
  worldmap/InterfaceUIController.cpp
  worldmap/LocationIndicatorUIController.cpp
  worldmap/LocationWaveUIController.cpp
  worldmap/LocationWaveView.cpp
  worldmap/LocationsEventPopupUIController.cpp
  worldmap/LocationsIndicatorView.cpp
  worldmap/NeighborAttackUIController.cpp
  worldmap/WorldMapTypes.cpp
  worldmap/locations/LocationMap2DView.cpp
  worldmap/locations/LocationMap3DView.cpp
  worldmap/locations/LocationScrollUIController.cpp
  worldmap/locations/LocationsUIController.cpp
  worldmap/popup/InfoIconPopupView.cpp
  worldmap/popup/LocationWindowPopupUIController.cpp
  worldmap/popup/LocationWindowPopupView.cpp
  worldmap/popup/LocationWindowSpawnView.cpp
  worldmap/popup/RadioLocationPopupView.cpp
  worldmap/popup/RadioLocationView.cpp
  worldmap/popup/VehiclePanelView.cpp
  worldmap/popup/WayButtonView.cpp
  worldmap/popup/WayPanelButtonsView.cpp
  worldmap/popup/WindowTypeTextPanelView.cpp
  inventory/slots/KeyLabelSlot.cpp
  inventory/slots/ReferenceSumSlot.cpp
  inventory/slots/LootBoxSlot.cpp
  inventory/slots/DisplayOnlySlot.cpp
  inventory/slots/InventorySlotView.cpp
  inventory/rows/InventoryContextMenuRowUI.cpp
  inventory/windows/InventoryContextMenu.cpp
  inventory/rows/PooledRowUI.cpp
  inventory/slots/InventoryActionHelper.cpp
  inventory/windows/CurrencyUIElement.cpp
  # The location HUD's action buttons: craft, shop, auto play, stealth and bag.
  hud/actions/HudActionButton.cpp
  hud/actions/CraftHudButton.cpp
  hud/actions/ShopHudButton.cpp
  hud/actions/AutoPlayHudButton.cpp
  hud/actions/StealthHudButton.cpp
  hud/actions/InventoryHudButton.cpp
  # The hunger, thirst and radiation icons over the character.
  hud/statuses/StatusController.cpp
  hud/statuses/HUDStatusesView.cpp
)
# The profile panel: sign-in, avatar and the player's name.
list(APPEND HF_screens_SOURCES
  profile/AuthenticationController.cpp
  profile/AuthenticationView.cpp
  profile/PlayerAvatarView.cpp
  profile/PlayerNameInputView.cpp
  profile/ProfileTypes.cpp
# The shop's badges, premium account and first-purchase views.
  shop/NotificationUIController.cpp
  shop/ShopScreenTypes.cpp
  shop/PurchaseRewardButtonUIController.cpp
  shop/HUDPremiumButtonUIController.cpp
  shop/PurchaseRewardUIView.cpp
  shop/PurchaseBonusRewardUIController.cpp
  shop/PurchaseRewardUIController.cpp
  shop/HUDFullScreenShowRewardUIView.cpp
  shop/HUDButtonRewardUIController.cpp
  shop/HUDFullScreenShowPremiumUIView.cpp
  shop/PremiumActivateUIController.cpp
  shop/PremiumStartUIController.cpp
  shop/PromoUIController.cpp
  shop/LotPlacementRewardElement.cpp
  shop/SuccessPurchaserView.cpp
  shop/FailPurchaserView.cpp
  shop/PurchaserCallbackUIController.cpp
  shop/ShopLotList.cpp
  shop/LotPurchase.cpp
)
# The meta screens: daily quests, battle pass, small meta views.
list(APPEND HF_screens_SOURCES
  hud/meta/MetaViewTypes.cpp
  hud/meta/RarityStyleCatalog.cpp
  hud/meta/PremiumStatusBadge.cpp
  hud/meta/RewardsView.cpp
  hud/meta/NextDayRewardHost.cpp
  hud/meta/RaiderAttackCancelPopup.cpp
  hud/meta/MailTutorialMarkerPlacer.cpp
  hud/meta/ItemRarityFrame.cpp
  hud/battlepass/BattlePassViewBases.cpp
  hud/battlepass/BattlePassHudButton.cpp
  hud/battlepass/BattlePassWidgets.cpp
  hud/battlepass/BattlePassRewardStateCell.cpp
  hud/battlepass/RewardResultScreen.cpp
  hud/dailyquests/DailyQuestItemView.cpp
  hud/dailyquests/DailyQuestListView.cpp
  hud/dailyquests/DailyQuestRewardMark.cpp
  hud/dailyquests/DailyQuestPointsBar.cpp
  hud/dailyquests/DailyQuestRewardTrack.cpp
  hud/dailyquests/DailyQuestPopups.cpp
  hud/dailyquests/DailyQuestWindow.cpp
  hud/battlepass/BattlePassLevelUpPresenter.cpp
  hud/battlepass/BattlePassNoticeToast.cpp
  hud/battlepass/BattlePassNoticeView.cpp
  inventory/scavenger/ItemScavenger.cpp
  inventory/scavenger/ScavengerWindow.cpp
  inventory/npc/NpcItemListUI.cpp
  inventory/npc/QuestTaskView.cpp
  inventory/scavenger/ScavengerTrigger.cpp
  inventory/scavenger/ScavengerFlyLabel.cpp
)
# The tutorial's highlight mask and window.
list(APPEND HF_screens_SOURCES
  hud/tutorial/TutorialHighlight.cpp
  hud/tutorial/TutorialHighlightWindow.cpp
  hud/tutorial/TutorialScenario.cpp
  hud/tutorial/TutorialEnemy.cpp
  hud/tutorial/TutorialCar.cpp
)

# The home mechanisms' repair window and its triggers.
list(APPEND HF_screens_SOURCES
  inventory/mechanisms/MechanismCollection.cpp
  inventory/mechanisms/MechanismTrigger.cpp
  inventory/mechanisms/TransportWindow.cpp
)
# The store purchase busy mark.
list(APPEND HF_screens_SOURCES
  startup/BillingProcessViewController.cpp
)
# The placement buttons' stand-ins and the windows they open.
list(APPEND HF_screens_SOURCES
  hud/placements/DummyPlaceUIController.cpp
  hud/placements/PlacementProviderController.cpp
  inventory/windows/SelectableObjectInfoUI.cpp
)
# The item info box that follows the pointer.
list(APPEND HF_screens_SOURCES
  inventory/windows/ItemInfoTooltip.cpp
)
# Broken stations and the window that repairs them.
list(APPEND HF_screens_SOURCES
  inventory/mechanisms/ObjectRepairWindow.cpp
  inventory/mechanisms/RepairTrigger.cpp
  inventory/mechanisms/RepairableStation.cpp
)
list(APPEND HF_screens_SOURCES
  inventory/currency/CurrencyUI.cpp
  inventory/currency/CurrencyGroupUI.cpp
  inventory/currency/CurrencyAmountButtonUI.cpp
)
list(APPEND HF_screens_SOURCES inventory/windows/WorldSpacePositioner.cpp)
# The radio window and the quest pointer.
list(APPEND HF_screens_SOURCES
  hud/QuestTargetView.cpp
  radio/RadioTrigger.cpp
  radio/RadioTypes.cpp
  radio/RadioUI.cpp
  radio/TraderItemUI.cpp
)
list(APPEND HF_screens_SOURCES
  inventory/raiders/RaiderTraderWindow.cpp
  inventory/raiders/RaiderDialogWindow.cpp
  inventory/raiders/RaiderAttackDialog.cpp
  inventory/raiders/RaiderShopWindow.cpp
  inventory/slots/HackLootSlot.cpp
  inventory/cardreader/CardReaderCollection.cpp
)
# The NPC dialog line of the quest slots.
list(APPEND HF_screens_SOURCES
  inventory/npc/QuestDialog.cpp
)
# The shop window: the category strip and its tabs, and the buttons that open the shop.
list(APPEND HF_screens_SOURCES
  shop/CategoryElement.cpp
  shop/CategoryLayoutElement.cpp
  shop/CategoryLotUIElement.cpp
  shop/CategoryUIController.cpp
  shop/ShopUIController.cpp
  shop/ShopButton.cpp
  shop/OpenShopButton.cpp
  inventory/mechanisms/KitRepairMaths.cpp
  inventory/mechanisms/RepairWindow.cpp
)
# The premium bonus lists of the premium popups.
list(APPEND HF_screens_SOURCES
  shop/PremiumBonusView.cpp
  shop/PremiumAccountViewMiniUIController.cpp
)
# The store pack label the loot box lists show each box on.
list(APPEND HF_screens_SOURCES
  shop/StorePackLabel.cpp
)

# The blueprint points reset popup.
list(APPEND HF_screens_SOURCES
  inventory/windows/ResetPointsWindow.cpp
)

# The bag's view kept for the whole game.
list(APPEND HF_screens_SOURCES
  inventory/windows/InventoryMainView.cpp
)

# The repair windows' rows.
list(APPEND HF_screens_SOURCES
  inventory/slots/ItemCollectionSlotStatic.cpp
)

# The crafting list's category header.
list(APPEND HF_screens_SOURCES
  inventory/windows/InventoryCraftingCategory.cpp
)

# The anchored tooltips and the event reward popup.
list(APPEND HF_screens_SOURCES
  hud/tooltips/TooltipPopup.cpp
  hud/tooltips/ItemTooltipView.cpp
  hud/tooltips/ItemIconCountView.cpp
  hud/tooltips/EventRewardPopup.cpp
  hud/tooltips/TooltipHost.cpp
  hud/tooltips/TooltipTypes.cpp
)
# The Next Day button, reward panel and window.
list(APPEND HF_screens_SOURCES
  hud/nextday/NextDayViews.cpp
  hud/nextday/NextDayTimerButton.cpp
  hud/nextday/NextDayRewardButton.cpp
  hud/nextday/NextDayWindow.cpp
  hud/nextday/NextDayTypes.cpp
)
# The daily reward window, its day cells and popups.
list(APPEND HF_screens_SOURCES
  hud/dailyreward/StatusStyles.cpp
  hud/dailyreward/DailyRewardDayCell.cpp
  hud/dailyreward/DailyRewardWindow.cpp
  hud/dailyreward/UpgradeRewardController.cpp
  hud/dailyreward/RewardDayPopup.cpp
  hud/dailyreward/DailyRewardTutorial.cpp
  hud/dailyreward/DailyRewardRestorePopup.cpp
  hud/dailyreward/DailyRewardViewTypes.cpp
)
# The home HUD's shortcut panel and threat-of-attack popup.
list(APPEND HF_screens_SOURCES
  hud/home/AttackThreatTimer.cpp
  hud/home/HudShortcutPanel.cpp
  hud/home/HomeHudTypes.cpp
)

# The slot of a required-items list (the mechanism window's requirements).
list(APPEND HF_screens_SOURCES
  inventory/slots/ItemCollectionSlotTrader.cpp
)

# The home storage picker: a crafting slot filled from all the player owns.
list(APPEND HF_screens_SOURCES
  inventory/storage/StorageCraftData.cpp
  inventory/storage/StorageItemCell.cpp
  inventory/storage/StorageItemStrip.cpp
  inventory/storage/AmountStepper.cpp
  inventory/storage/StoragePickerPanel.cpp
  inventory/storage/StoragePickerTypes.cpp
)

# The item window of the doors and machines opened by handing over items.
list(APPEND HF_screens_SOURCES
  inventory/required/RequiredItemsPanel.cpp
)

# The pop-up of the items auto-collection takes.
list(APPEND HF_screens_SOURCES
  inventory/received/BoxTriggerAutoplayUI.cpp
)

# The next-day reward's preview window.
list(APPEND HF_screens_SOURCES
  hud/nextday/NextDayUIController.cpp
)

# The offer placements on screen: popups, the general placement, the HUD icons and the overlay.
list(APPEND HF_screens_SOURCES
  shop/offers/OfferPopupView.cpp
  shop/offers/OfferPlacementController.cpp
  shop/offers/OfferIconView.cpp
  shop/offers/OfferPopupScrollPlacementView.cpp
  shop/offers/HudOfferIconPlacementView.cpp
  shop/offers/ShopPlacementView.cpp
)

# The home's mini-tutorial runner, its highlights and bubble, and the dialogue window.
list(APPEND HF_screens_SOURCES
  hud/tutorial/TutorialBubble.cpp
  hud/tutorial/MiniTutorialController.cpp
  hud/tutorial/GlobalMiniTutorialController.cpp
  hud/dialogue/DialogueController.cpp
  hud/tutorial/MiniTutorialTypes.cpp
)

# Reward badge lists: icons with quantities and an overflow badge.
list(APPEND HF_screens_SOURCES
  shop/offers/RewardBadgeCell.cpp
  shop/offers/RewardBadgeList.cpp
)

# The windows' own mini-tutorials.
list(APPEND HF_screens_SOURCES
  hud/tutorial/OpenWindowMiniTutorialExecutor.cpp
  hud/tutorial/WindowMiniTutorialExecutors.cpp
  hud/tutorial/HudMiniTutorialExecutors.cpp
  hud/tutorial/LocalMiniTutorialController.cpp
)

# The offer placement a window gets from the scene, the show and hide animations, the
# placement activity switch and the reward contents popup.
list(APPEND HF_screens_SOURCES
  shop/offers/OfferPlacementMount.cpp
  shop/offers/FadeShowHideAnimation.cpp
  shop/offers/ScaleShowHideAnimation.cpp
  shop/offers/ShowHideAnimationGroup.cpp
  shop/offers/OfferPlacementActivitySwitch.cpp
  shop/offers/RewardContentsPopup.cpp
)

# The quest window: its tabs, list, details, buttons and mini-tutorial, and the HUD's quest button.
list(APPEND HF_screens_SOURCES
  hud/quests/QuestGoalIcon.cpp
  hud/quests/QuestWindowGoalInfoController.cpp
  hud/quests/QuestWindowDetailViews.cpp
  hud/quests/QuestWindowRewardsController.cpp
  hud/quests/QuestWindowInfoController.cpp
  hud/quests/QuestWindowTabs.cpp
  hud/quests/QuestItemView.cpp
  hud/quests/QuestWindowQuestSelector.cpp
  hud/quests/QuestWindowButtons.cpp
  hud/quests/QuestWindowController.cpp
  hud/quests/QuestWindowMiniTutorialExecutor.cpp
  hud/quests/QuestScreenTypes.cpp
)

# The home tutorial's script and its HUD parts.
list(APPEND HF_screens_SOURCES
  hud/tutorial/home/HomeTutorialMetaController.cpp
  hud/tutorial/home/HomeTutorialUIController.cpp
)

# The stick reset view and the battle pass and daily hint views.
list(APPEND HF_screens_SOURCES
  hud/StickResetView.cpp
  hud/battlepass/BattlePassLevelWidgets.cpp
  hud/battlepass/BattlePassRewardWidgets.cpp
  hud/battlepass/BattlePassWindowViews.cpp
  hud/dailyreward/DailyHintPanel.cpp
  hud/battlepass/BattlePassPopups.cpp
)

# The cross-promotion popup of the home HUD.
list(APPEND HF_screens_SOURCES
  hud/crosspromo/CrossPromoUIController.cpp
  shop/legacy/LegacyOfferPopup.cpp
)

# The scene components that send analytics events without code.
list(APPEND HF_screens_SOURCES
  analytics/AnalyticsEventData.cpp
  analytics/ButtonEventAnalytics.cpp
  analytics/LifecycleEventAnalytics.cpp
  analytics/AnalyticsComponentTypes.cpp
)

# The HUD quest bar and its panel helpers.
list(APPEND HF_screens_SOURCES
  hud/questbar/QuestBarController.cpp
  hud/questbar/ShowController.cpp
  hud/questbar/ShadowController.cpp
  hud/questbar/QuestBarTypes.cpp
  hud/questbar/QuestProcessView.cpp
  hud/questbar/QuestMarkViews.cpp
  hud/questbar/QuestBarItemController.cpp
  hud/dailytasks/DailyTaskUIController.cpp
  hud/dailytasks/DailyTaskHudBarItem.cpp
  hud/dailytasks/DailyTaskHUDBarUIController.cpp
  hud/dailytasks/DailyTaskTypes.cpp
)

# The world map's gathering from afar: the gather button, the result panel and the list of what a site gives.
list(APPEND HF_screens_SOURCES
  worldmap/autogather/AutoGatherButtonUIController.cpp
  worldmap/autogather/AutoGatherItemView.cpp
  worldmap/autogather/AutoGatherResultUIController.cpp
  worldmap/autogather/AutoGatherAllItemView.cpp
  worldmap/autogather/AutoGatherAllItemsButtonsUIController.cpp
  worldmap/autogather/AutoGatherAllItemsUIController.cpp
)

# The all-quest window: its tabs, the HUD's quest button and the quest-complete popup.
list(APPEND HF_screens_SOURCES
  hud/allquests/MainToggleView.cpp
  hud/allquests/ToggleQuestUIController.cpp
  hud/allquests/ToggleTaskUIController.cpp
  hud/allquests/ToggleNoteUIController.cpp
  hud/allquests/AllQuestWindowUIController.cpp
  hud/allquests/OpenAllQuestUIController.cpp
  hud/allquests/QuestCompleteUIController.cpp
  hud/allquests/TaskTabView.cpp
  hud/allquests/AllQuestScreenTypes.cpp
)

# The journal: its entries and the view that pages through them.
list(APPEND HF_screens_SOURCES
  hud/journal/JournalEntryView.cpp
  hud/journal/JournalView.cpp
  hud/journal/JournalTypes.cpp
)

# The loading screens' small components: the useful hint.
list(APPEND HF_screens_SOURCES
  loading/ShowRandomUsefulHint.cpp
  loading/LoadingScreenTypes.cpp
)

# The tabbed developer panel, its save indicator and its tools.
list(APPEND HF_screens_SOURCES
  developer/DebugLanguageSwitch.cpp
  developer/DebugTimeButton.cpp
  developer/DebugMainUIController.cpp
  developer/DeveloperScreenTypes.cpp
)

# The exit and popup screens' small components.
list(APPEND HF_screens_SOURCES
  loading/QuitButton.cpp
  loading/NoInternetConnectionPopup.cpp
  loading/FadeInPreparer.cpp
  loading/SelfDestroyAfterClip.cpp
)

# The developer panel's daily-quest and windows pages.
list(APPEND HF_screens_SOURCES
  developer/DebugDailyQuestTimerPanel.cpp
  developer/DebugWindowsPanel.cpp
)
# The bag grid's scroll view.
list(APPEND HF_screens_SOURCES
  inventory/slots/CollectionScrollView.cpp
)
