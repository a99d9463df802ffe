set(HF_TEST_app_SOURCES
  app/FrontEndModuleTest.cpp
  app/GameRunTest.cpp
  app/LaunchCountTest.cpp
)
