set(HF_TEST_device_SOURCES
  platform/device/LocalNotificationCentreTest.cpp
  platform/device/SnapshotFolderTest.cpp
  platform/device/ScriptedMediationSdkTest.cpp
  platform/device/SdkCallLogTest.cpp
  platform/device/StoreBillingStandInTest.cpp
  platform/device/DesktopAchievementsClientTest.cpp
)
# The desktop notifications on a private session bus, where libdbus-1 is found.
if(HF_HAVE_DBUS)
  list(APPEND HF_TEST_device_SOURCES
    platform/device/DesktopNotificationsTest.cpp
    platform/device/PrivateSessionBus.cpp
  )
endif()
