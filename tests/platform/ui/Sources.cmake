set(HF_TEST_ui_SOURCES
  platform/ui/RectTransformTest.cpp
)
