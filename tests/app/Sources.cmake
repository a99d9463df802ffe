set(HF_TEST_app_SOURCES
  app/GameRunTest.cpp
  app/LaunchCountTest.cpp
)
