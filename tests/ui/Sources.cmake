# Test sources of the UI foundation (paths relative to tests/).
set(HF_TEST_ui_SOURCES
  ui/general/GeneralSettingsTest.cpp
  ui/general/InputManagerTest.cpp
  ui/general/ManagerBaseTest.cpp
  ui/general/PlayerManagerTest.cpp
)
