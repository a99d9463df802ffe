set(HF_TEST_app_SOURCES
  app/LaunchCountTest.cpp
)
