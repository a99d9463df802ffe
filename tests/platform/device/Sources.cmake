set(HF_TEST_device_SOURCES
  platform/device/ScriptedMediationSdkTest.cpp
)
