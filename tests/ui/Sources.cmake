# Test sources of the UI foundation (paths relative to tests/).
set(HF_TEST_ui_SOURCES
  ui/audio/AudioManagerTest.cpp
  ui/layout/LayoutGroupsTest.cpp
  ui/layout/RouletteStripTest.cpp
  ui/layout/WindowCheckLayoutsTest.cpp
  ui/utility/UtilitiesTest.cpp
  ui/audio/BackgroundMusicTest.cpp
  ui/audio/SoundOnClickTest.cpp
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
  ui/general/serialization/DirectConvertersTest.cpp
  ui/general/serialization/JsonSerializerTest.cpp
  ui/general/timers/TimerHelperTest.cpp
  ui/general/utility/UtilityTest.cpp
  ui/views/InventoryFullTest.cpp
  ui/views/ScreenMarkerLayerTest.cpp
  ui/views/ScrollingCompanionsTest.cpp
  ui/views/VisualPartsTest.cpp
  ui/views/WindowCheckCompanionsTest.cpp
  ui/settings/LanguageSettingTest.cpp
  ui/settings/LinkToSocialTest.cpp
  ui/inventory/LayoutGroupUITest.cpp
  ui/inventory/InventoryAnimatorHelperTest.cpp
  ui/inventory/InventoryUIUtilityTest.cpp
  ui/settings/SettingsWindowTest.cpp
)
list(APPEND HF_TEST_ui_SOURCES ui/scrolling/HorizontalElementScrollingTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/inventory/SmallComponentsTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/layout/FormationAndOffsetGridTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/layout/FlowAndGridCellsTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/screenshape/ScreenShapeTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/scrolling/ScrollSnapViewTest.cpp)
list(APPEND HF_TEST_ui_SOURCES ui/general/UiControllersLocatorTest.cpp)
