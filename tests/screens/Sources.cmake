# Test sources of the screens (paths relative to tests/).
set(HF_TEST_screens_SOURCES
  screens/cloud/CloudViewsTest.cpp
  screens/startup/CloudStartSceneTest.cpp
  screens/startup/StartSceneLoadersTest.cpp
  screens/startup/StartupGatesSceneTest.cpp
  screens/startup/AppUpdateSceneTest.cpp
  screens/startup/StartupProgressTest.cpp
  screens/startup/BillingBusyMarkTest.cpp
  screens/hud/AdvertisementNoticeTest.cpp
  screens/profile/ProfileViewsTest.cpp
  screens/inventory/ItemCollectionSlotUITest.cpp
  screens/inventory/InventoryUIDragUtilityTest.cpp
  screens/inventory/DialogsTest.cpp
  screens/inventory/HomeBagRunTest.cpp
  screens/inventory/ForestBagRunTest.cpp
  screens/inventory/NoticesTest.cpp
  screens/inventory/ValueBarUITest.cpp
  screens/inventory/StatsWindowUITest.cpp
  screens/inventory/PlayerStatBarUITest.cpp
  screens/inventory/KeyHoldTriggerTest.cpp
  screens/inventory/DragListenersTest.cpp
  screens/inventory/InventoryConservationTest.cpp
  screens/inventory/InventoryHudContentTest.cpp
  screens/inventory/GameSlotRoutingTest.cpp
  screens/inventory/InventoryWindowTest.cpp
  screens/inventory/BuffRestartTest.cpp
  screens/inventory/BuffClockTest.cpp
  screens/hud/MovementStickTest.cpp
  screens/lootbox/LootboxScreenTest.cpp
  screens/shop/ShopLotsSceneTest.cpp
  screens/mail/MailboxScreenTest.cpp
  screens/hud/NotificationViewTest.cpp
  screens/hud/TimerTextTest.cpp
  screens/hud/HudWidgetsTest.cpp
  screens/hud/BackPressTest.cpp
  screens/hud/RewardIconCatalogTest.cpp
  screens/hud/HudContentTest.cpp
  screens/hud/HudActionButtonsTest.cpp
  screens/hud/StatusesTest.cpp
  screens/crafting/CraftingWindowTest.cpp
  screens/crafting/CraftingStationTest.cpp
  screens/crafting/BlueprintsWindowTest.cpp
  screens/crafting/BlueprintRewardPopupTest.cpp
  screens/hud/StatBarsTest.cpp
  screens/hud/EffectIconsTest.cpp
  screens/hud/GameHudSceneTest.cpp
  screens/hud/HudPressAndToastsTest.cpp
  screens/hud/LoadingScreenOrientationTest.cpp
  screens/inventory/SlotVariantsTest.cpp
  screens/inventory/InventoryRowsTest.cpp
  screens/inventory/InventoryActionHelperTest.cpp
)
list(APPEND HF_TEST_screens_SOURCES
  screens/hud/dailyquests/DailyQuestViewsTest.cpp
  screens/hud/battlepass/BattlePassNoticesTest.cpp
  screens/hud/dailyquests/DailyQuestHomeTest.cpp
  screens/hud/battlepass/BattlePassWidgetsTest.cpp
  screens/hud/meta/MetaViewsTest.cpp
  screens/inventory/ScavengerToggleTest.cpp
  screens/inventory/ScavengerSaleTest.cpp
  screens/hud/TutorialHighlightTest.cpp
)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/MechanismWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/ScavengerTriggerTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/TransportWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/ItemContextMenuTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/ItemInfoTooltipTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/crafting/BlueprintRowPressTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/MechanismConservationTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/RepairableStationTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/HangGliderTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/BagBeansUseTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/CurrencyViewsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/WorldSpacePositionerTest.cpp)
# The radio window and the quest pointer.
list(APPEND HF_TEST_screens_SOURCES
  screens/radio/RadioWindowTest.cpp
  screens/hud/QuestPointerTest.cpp
)
list(APPEND HF_TEST_screens_SOURCES
  screens/raiders/RaiderCampTest.cpp
  screens/raiders/RaiderAttackDialogTest.cpp
  screens/raiders/RaiderShareKillTest.cpp
  screens/raiders/RaiderShareConservationTest.cpp
  screens/raiders/RaiderShopTest.cpp
  screens/crafting/InventoryCraftHintsTest.cpp
)
list(APPEND HF_TEST_screens_SOURCES screens/shop/ShopWindowSceneTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/CategoryStripTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/raiders/ReputationTradeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/KitRepairTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/MapShopWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/ResetPointsWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/Level02ConservationTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/CraftAndCardConservationTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/ObjectRepairWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/InventoryMainViewTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/InventoryCraftingCategoryTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/TooltipsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/NextDayTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/DailyRewardWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/HomeShortcutsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/MechanismTraderSlotTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/crafting/BlueprintsWindowLayoutTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/storage/StoragePickerTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/required/RequiredItemsPanelTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/InventoryServicesTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/BoxTriggerAutoplayUITest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/offers/OfferPlacementsHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/dialogue/HomeDialogueTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/HomeMiniTutorialTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/meta/NextDayRewardViewTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/offers/RewardBadgeListTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/WindowMiniTutorialTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/HudMiniTutorialTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/offers/ShowHideAnimationTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/quests/QuestWindowHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/NextDayMiniTutorialTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/LocalMiniTutorialTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/home/HomeTutorialMetaControllerTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/tutorial/home/HomeTutorialUIControllerTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/battlepass/BattlePassWindowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/dailyreward/RewardDayPopupTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/battlepass/BattlePassPopupsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/dailyreward/DailyRewardServicesTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/CrossPromoTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/shop/LegacyOfferPopupTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/analytics/AnalyticsComponentsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/questbar/QuestBarHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/questbar/QuestBarItemTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/allquests/AllQuestWindowHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/allquests/NotesCounterTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/dailytasks/DailyTaskHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/dailytasks/DailyTaskPropertyTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/TutorialServicesTableTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/hud/journal/JournalHomeTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/radio/RadioListShadowTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/loading/ShowRandomUsefulHintTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/developer/DebugMainUIControllerTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/HudServicesTableTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/loading/ScreenComponentsTest.cpp)
list(APPEND HF_TEST_screens_SOURCES screens/inventory/BagScrollTest.cpp)
