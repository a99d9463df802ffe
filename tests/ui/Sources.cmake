# Test sources of the UI foundation (paths relative to tests/).
set(HF_TEST_ui_SOURCES
  ui/audio/AudioManagerTest.cpp
  ui/audio/BootedAudioTest.cpp
  ui/audio/VolumeRestartTest.cpp
  ui/audio/VolumeTest.cpp
  ui/pointer/PointerRelaysTest.cpp
  ui/windows/BackPressAndRegistrarTest.cpp
  ui/windows/UIWindowTest.cpp
  ui/windows/WindowHelpersTest.cpp
  ui/events/UiEventRecordsTest.cpp
  ui/general/GeneralSettingsTest.cpp
  ui/general/InputManagerTest.cpp
  ui/general/ManagerBaseTest.cpp
  ui/general/ManagersBootTest.cpp
  ui/general/PlayerManagerTest.cpp
  ui/general/TriggerPromptTest.cpp
  ui/general/TriggerTest.cpp
  ui/general/ReflectionUtilityTest.cpp
  ui/general/localization/LocalizationTest.cpp
  ui/general/pools/ObjectPoolTest.cpp
  ui/general/serialization/JsonSerializerTest.cpp
  ui/general/timers/TimerHelperTest.cpp
  ui/general/utility/UtilityTest.cpp
  ui/cloud/CloudViewsTest.cpp
  ui/startup/CloudStartSceneTest.cpp
  ui/startup/StartSceneLoadersTest.cpp
)
# The inventory screens.
list(APPEND HF_TEST_ui_SOURCES
  ui/inventory/ItemCollectionSlotUITest.cpp
  ui/inventory/InventoryUIDragUtilityTest.cpp
  ui/inventory/DialogsTest.cpp
  ui/inventory/NoticesTest.cpp
  ui/inventory/ValueBarUITest.cpp
  ui/inventory/StatsWindowUITest.cpp
  ui/inventory/PlayerStatBarUITest.cpp
  ui/inventory/KeyHoldTriggerTest.cpp
  ui/inventory/DragListenersTest.cpp
  ui/inventory/InventoryConservationTest.cpp
  ui/inventory/InventoryHudContentTest.cpp
  ui/inventory/GameSlotRoutingTest.cpp
  ui/inventory/InventoryWindowTest.cpp
  ui/inventory/HomeStorageInventoryTest.cpp
  ui/inventory/BuffRestartTest.cpp
)
# The HUD.
list(APPEND HF_TEST_ui_SOURCES
  ui/hud/MovementStickTest.cpp
  ui/hud/NotificationViewTest.cpp
)
# The crafting windows.
list(APPEND HF_TEST_ui_SOURCES
  ui/crafting/CraftingWindowTest.cpp
)
