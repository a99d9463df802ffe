set(HF_TEST_ui_SOURCES
  platform/ui/EventSystemTest.cpp
  platform/ui/LayoutTest.cpp
  platform/ui/RectTransformTest.cpp
  platform/ui/UiSceneTest.cpp
  platform/ui/WidgetTest.cpp
)
