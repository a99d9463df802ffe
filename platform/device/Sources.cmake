set(HF_device_SOURCES
  device/ScriptedMediationSdk.cpp
)
