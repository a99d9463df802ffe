set(HF_TEST_input_SOURCES
  platform/input/CursorTest.cpp
  platform/input/InputActionTest.cpp
  platform/input/InputScriptFileTest.cpp
  platform/input/PollingTest.cpp
)
