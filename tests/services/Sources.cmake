# The service layer's tests, relative to tests/.
set(HF_TEST_SERVICES_SOURCES
  services/ServicesTypesTest.cpp
  services/controllers/ServiceControllersTest.cpp
  services/controllers/TypeReferenceTest.cpp
  services/core/GameEngineEventListenerTest.cpp
  services/core/OutsideClassNameLibraryTest.cpp
  services/core/ResultTest.cpp
  services/core/ServiceSettingsTest.cpp
  services/core/ServiceTest.cpp
  services/core/ServiceUtilitiesTest.cpp
  services/core/ServicesManagerTest.cpp
  services/core/SmartPathTest.cpp
  services/internet/InternetServiceTest.cpp
  services/StartupTest.cpp
  services/time/TimeServiceTest.cpp
)
