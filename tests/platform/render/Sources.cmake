set(HF_TEST_render_SOURCES
  platform/render/CanvasDrawingTest.cpp
  platform/render/FrameRendererTest.cpp
  platform/render/WorldLightingTest.cpp
  platform/render/SdlAudioOutputTest.cpp
  platform/render/SdlInputTest.cpp
  platform/render/WidgetDrawingTest.cpp
)
