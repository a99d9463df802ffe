set(HF_device_SOURCES
  device/GameServicesPlatform.cpp
  device/SavedGamesStandIn.cpp
  device/SnapshotFolder.cpp
  device/StandInClock.cpp
  device/ScriptedMediationSdk.cpp
  device/StoreBillingStandIn.cpp
)
